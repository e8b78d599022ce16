#pragma once
// Plays the user of the symbol selection dialog: while started, each time the dialog comes
// up it notes the name it opened with (the chosen name then) and either clicks the row of
// the answer (switching to the list that holds it) and OK, or Cancel without an answer.

#include "ui/symbol/CSymbolSelect.h"
#include "widgets/CJQListCtrl.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <optional>
#include <string>
#include <vector>

namespace td::test {

class SymbolSelectUser {
public:
    SymbolSelectUser()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    }
    void Start() { m_timer.start(); }

    std::optional<std::string> answer;
    std::vector<std::string> opened;

    // The row with the shown name in the dialog's list, switching lists when the one shown
    // lacks it; -1 when neither has it.
    static int FindRow(CSymbolSelect& dialog, const std::string& name)
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            CJQListCtrl* list = dialog.GetListCtrl();
            for (int row = 0; row < list->CountItems(); ++row)
                if (list->topLevelItem(row)->text(0).toStdString() == name)
                    return row;
            const int other = dialog.GetShowMode() == CSymbolSelect::kShowUser ? CSymbolSelect::kBuiltIn
                                                                                 : CSymbolSelect::kUserCreated;
            QTest::mouseClick(dialog.findChild<QRadioButton*>(QString::number(other)), Qt::LeftButton, {},
                              QPoint(4, 4));
        }
        return -1;
    }
    static void ClickRow(CJQListCtrl* list, int row)
    {
        QTreeWidgetItem* item = list->topLevelItem(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

private:
    void poll()
    {
        auto* dialog = qobject_cast<CSymbolSelect*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == m_handled)
            return;
        m_handled = dialog;
        opened.push_back(dialog->GetSelectedName());
        if (!answer) {
            QTest::mouseClick(dialog->findChild<QPushButton*>("2"), Qt::LeftButton);
            return;
        }
        const int row = FindRow(*dialog, *answer);
        if (row >= 0)
            ClickRow(dialog->GetListCtrl(), row);
        QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
    }

    QTimer m_timer;
    QPointer<CSymbolSelect> m_handled;
};

} // namespace td::test
