#pragma once
// Works a modal configuration sheet as a user would: shows it, lets the test act on it once
// it is up, and fails the test when the sheet never came up or was left open.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace td::test {

// Calls show (which runs the sheet modally and returns its result); user acts on the sheet
// once it is shown and must close it.
inline short WorkSheet(const std::function<short()>& show, const std::function<void(QDialog*)>& user)
{
    bool acted = false;
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        EXPECT_NE(sheet, nullptr);
        if (!sheet)
            return;
        acted = true;
        user(sheet);
        if (sheet->isVisible()) {
            ADD_FAILURE() << "the sheet is still open";
            sheet->reject();
        }
    });
    const short result = show();
    EXPECT_TRUE(acted);
    return result;
}

inline void PressButton(QDialog* sheet, QDialogButtonBox::StandardButton which)
{
    auto* buttons = sheet->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    buttons->button(which)->click();
}

inline QTabWidget* SheetTabs(QDialog* sheet)
{
    return sheet->findChild<QTabWidget*>();
}

inline QStringList TabCaptions(QDialog* sheet)
{
    QStringList captions;
    for (int i = 0; i < SheetTabs(sheet)->count(); ++i)
        captions << SheetTabs(sheet)->tabText(i);
    return captions;
}

} // namespace td::test
