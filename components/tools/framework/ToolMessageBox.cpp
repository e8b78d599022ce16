/*
 * Turns the platform's message box flags into a Qt message box and its pressed button back into a
 * platform id. One button table serves both directions: the same list adds the buttons and later
 * maps the clicked one to its id.
 */
#include "ToolMessageBox.h"

#include "WindowHandles.h"
#include "platform/CodePage.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>
#include <vector>

namespace td {

namespace {

std::vector<std::pair<QMessageBox::StandardButton, int>> buttonsOf(uint32_t type)
{
    // The low four bits choose the buttons and the next four the icon, so 0x24 is Yes and No (4)
    // with the question icon (0x20). A button value without a case, such as 6, gives OK alone.
    switch (type & 0xF) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon iconOf(uint32_t type)
{
    switch (type & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

int ShowToolMessageBox(int32_t owner, const char* text, const char* caption, uint32_t type)
{
    // A QCoreApplication without widget support cannot show a box, hence the cast rather than a
    // null test alone.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    QMessageBox box(iconOf(type), QString::fromStdString(AnsiToUtf8(caption ? caption : "")),
                    QString::fromStdString(AnsiToUtf8(text ? text : "")), QMessageBox::NoButton,
                    WindowHandles::Window(owner));
    const auto buttons = buttonsOf(type);
    for (const auto& [button, id] : buttons)
        box.addButton(button);
    box.exec();
    for (const auto& [button, id] : buttons)
        if (box.clickedButton() == box.button(button))
            return id;
    return IDCANCEL;
}

} // namespace td
