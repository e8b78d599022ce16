#pragma once
// Answers the modal dialogs a test's next step opens: an action runs once its dialog is up
// and gets the dialog, as a user would act in it.

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace td::test {

using ModalAction = std::function<void(QWidget*)>;

// Runs action once the next modal dialog is up (and gives it the dialog): one not shown
// yet when this is called, so that a dialog opened from another one is not taken for
// the one it opens from; the test fails when none comes.
inline void WhenModal(ModalAction action)
{
    auto shown = std::make_shared<std::vector<QPointer<QWidget>>>();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->isModal())
            shown->emplace_back(widget);
    auto* timer = new QTimer(QCoreApplication::instance());
    // A deadline on the clock, not a count of ticks: on a busy machine the dialog may take
    // a while to come up under the sanitizers.
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(timer, &QTimer::timeout, [timer, waited, action, shown] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && std::find(shown->begin(), shown->end(), modal) != shown->end())
            modal = nullptr;
        if (!modal && waited->elapsed() < 30000)
            return;
        timer->stop();
        timer->deleteLater();
        if (modal)
            action(modal);
        else
            ADD_FAILURE() << "no modal dialog came up";
    });
    timer->start(10);
}

// Runs each action once its modal dialog is up, in order: the dialogs come up one after
// the other.
inline void WhenModals(std::vector<ModalAction> actions)
{
    if (actions.empty())
        return;
    const ModalAction first = actions.front();
    actions.erase(actions.begin());
    WhenModal([first, actions](QWidget* modal) {
        WhenModals(actions);
        first(modal);
    });
}

} // namespace td::test
