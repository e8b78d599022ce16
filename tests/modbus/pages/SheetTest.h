#pragma once
// Runs a driver's ld_Configure inside the offscreen application and lets a test act on the
// sheet as a user would; the library's messages are caught by its message hook.

#include "DriverSession.h"
#include "support/SheetUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <string>
#include <vector>

class SheetTest : public ::testing::Test {
protected:
    // The session's library answers its messages into ShownMessages.
    static void HookMessages(const DriverSession& driver) { td::test::HookMessages(driver.Plugin()); }

    // Runs ld_Configure; user acts on the sheet once it is shown and must close it.
    static short Configure(const DriverSession& driver, const std::function<void(QDialog*)>& user)
    {
        short ids[] = {1, 11};
        const char* names[] = {"RS232", "Ethernet"};
        auto configure = reinterpret_cast<decltype(&ld_Configure)>(driver.Plugin().Symbol("ld_Configure"));
        return td::test::WorkSheet([&] { return configure(driver.Handle(), 2, ids, names); }, user);
    }

    template <typename Widget = QLineEdit>
    static Widget* Control(QDialog* sheet, int id)
    {
        auto* widget = sheet->findChild<Widget*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    static void Enter(QDialog* sheet, int id, const QString& text)
    {
        if (QLineEdit* edit = Control(sheet, id))
            edit->setText(text);
    }
    static QString Text(QDialog* sheet, int id)
    {
        QLineEdit* edit = Control(sheet, id);
        return edit ? edit->text() : QString();
    }
    static void Press(QDialog* sheet, QDialogButtonBox::StandardButton which) { td::test::PressButton(sheet, which); }
    static QTabWidget* Tabs(QDialog* sheet) { return td::test::SheetTabs(sheet); }
    static QStringList Captions(QDialog* sheet) { return td::test::TabCaptions(sheet); }
    static std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const td::test::ShownMessage& message : td::test::ShownMessages())
            texts.push_back(message.text);
        return texts;
    }
};
