#pragma once
// Answers what comes up while an action of a host test runs, as a user would: the message
// boxes (their texts kept), the next file dialog (with file), the popup menus (one key each,
// in order).

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

namespace td::testing {

struct UserAnswers {
    QStringList boxes;
    QString file;
    std::vector<Qt::Key> popupKeys;

    void run(const std::function<void()>& act)
    {
        QWidget* lastPopup = nullptr;
        size_t key = 0;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                if (popup != lastPopup && key < popupKeys.size()) {
                    lastPopup = popup;
                    QTest::keyClick(popup, popupKeys[key++]);
                }
                return;
            }
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->text();
                box->accept();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !file.isEmpty()) {
                dialog->selectFile(std::exchange(file, {}));
                static_cast<QDialog*>(dialog)->accept();
            }
        });
        poll.start();
        act();
    }
};

} // namespace td::testing
