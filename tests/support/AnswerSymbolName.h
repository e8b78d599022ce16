#pragma once
// Answers the symbol name dialog as a user does.

#include "support/WhenModal.h"
#include "ui/dialogs/CSymbolNameDlg.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace td::test {

// Checks the dialog's caption, types the name and presses OK; an empty name presses Cancel.
inline ModalAction AnswerName(const std::string& caption, const QString& name)
{
    return [caption, name](QWidget* modal) {
        auto* dialog = qobject_cast<CSymbolNameDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle().toStdString(), caption);
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        auto* edit = dialog->findChild<QLineEdit*>("1452");
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, name);
        dialog->accept();
    };
}

} // namespace td::test
