#pragma once
// Runs a driver's ld_Configure inside the offscreen application and lets a test act on the
// sheet as a user would; the library's messages are caught by its message hook.

#include "DriverSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

struct ShownMessage {
    std::string text;
    int icon;
};

inline std::vector<ShownMessage>& ShownMessages()
{
    static std::vector<ShownMessage> messages;
    return messages;
}

inline void recordMessage(const char* text, const char*, int icon)
{
    ShownMessages().push_back({text, icon});
}

class SheetTest : public ::testing::Test {
protected:
    // The session's library answers its messages into ShownMessages.
    static void HookMessages(const DriverSession& driver)
    {
        using Hook = void (*)(void (*)(const char*, const char*, int));
        auto hook = reinterpret_cast<Hook>(driver.Plugin().Symbol("LdSetMessageHook"));
        ASSERT_NE(hook, nullptr);
        hook(recordMessage);
        ShownMessages().clear();
    }

    // Runs ld_Configure; user acts on the sheet once it is shown and must close it.
    static short Configure(const DriverSession& driver, const std::function<void(QDialog*)>& user)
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
        short ids[] = {1, 11};
        const char* names[] = {"RS232", "Ethernet"};
        auto configure = reinterpret_cast<decltype(&ld_Configure)>(driver.Plugin().Symbol("ld_Configure"));
        const short result = configure(driver.Handle(), 2, ids, names);
        EXPECT_TRUE(acted);
        return result;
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
    static void Press(QDialog* sheet, QDialogButtonBox::StandardButton which)
    {
        auto* buttons = sheet->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        buttons->button(which)->click();
    }
    static QTabWidget* Tabs(QDialog* sheet) { return sheet->findChild<QTabWidget*>(); }
    static QStringList Captions(QDialog* sheet)
    {
        QStringList captions;
        for (int i = 0; i < Tabs(sheet)->count(); ++i)
            captions << Tabs(sheet)->tabText(i);
        return captions;
    }
    static std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const ShownMessage& message : ShownMessages())
            texts.push_back(message.text);
        return texts;
    }
};
