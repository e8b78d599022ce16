#pragma once
// Context menus read and used as a user uses them: the entries of the popup that opens,
// and a path of entries chosen with the keyboard (Right opens a submenu, Return runs the
// entry).

#include <QApplication>
#include <QMenu>
#include <QString>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace td::test {

// The entries of a menu, a submenu as "text>" followed by its entries in brackets, the
// checked entry with "*", the default one with "!".
inline std::string MenuText(const QMenu& menu)
{
    std::string out;
    for (const QAction* action : menu.actions()) {
        if (!out.empty())
            out += ", ";
        out += action->text().toStdString();
        if (action->isChecked())
            out += "*";
        if (action == menu.defaultAction())
            out += "!";
        if (action->menu())
            out += ">[" + MenuText(*action->menu()) + "]";
    }
    return out;
}

// Once the popup that the caller opens next is up: its entries go into text, then the
// entries of choose (a path of entry texts) are chosen; without any, the menu closes.
// text stays as it was when no popup opens.
inline void WhenPopup(std::string& text, const std::vector<QString>& choose)
{
    QTimer::singleShot(0, [&text, choose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        text = MenuText(*menu);
        for (const QString& entry : choose) {
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions())
                if (action->text() == entry)
                    chosen = action;
            if (!chosen) {
                ADD_FAILURE() << "no entry " << entry.toStdString();
                break;
            }
            menu->setActiveAction(chosen);
            if (chosen->menu()) {
                QTest::keyClick(menu, Qt::Key_Right);
                menu = chosen->menu();
            } else {
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        menu->close();
    });
}

} // namespace td::test
