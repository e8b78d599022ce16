#pragma once
// Drives the modal loops of a dialog as a user does: each step runs on the first visible
// top-level window whose title it names, in order, as the loops show them. A message box
// step records its text. A step that never comes fails the test and closes the modal
// window in its way, so that no test stays in a modal loop.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace td::test {

class UiScript : public QObject {
public:
    using Action = std::function<void(QWidget*)>;
    struct Step {
        QString title;
        Action action;
    };

    explicit UiScript(std::deque<Step> steps) : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, &UiScript::poll);
        m_timer.start(20);
        m_clock.start();
    }
    void Append(Step step) { m_steps.push_back(std::move(step)); }
    bool Done() const { return m_steps.empty(); }
    std::vector<QString> messages;

private:
    void poll()
    {
        if (m_steps.empty())
            return;
        // A step that never comes fails the test instead of leaving it in a modal loop.
        if (m_clock.elapsed() > 30000) {
            ADD_FAILURE() << "no window " << m_steps.front().title.toStdString();
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->windowTitle() != m_steps.front().title)
                continue;
            if (auto* box = qobject_cast<QMessageBox*>(window))
                messages.push_back(box->windowTitle() + ": " + box->text());
            const Action action = m_steps.front().action;
            m_steps.pop_front();
            action(window);
            return;
        }
    }

    std::deque<Step> m_steps;
    QTimer m_timer;
    QElapsedTimer m_clock;
};

} // namespace td::test
