// The Qt side of a driver library's messages and help: message boxes owned by the
// application's active window and the desktop's viewer for the help file. Installed when
// the library is loaded.

#include "LdMessageBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include <cstdio>

namespace {

void showMessage(const std::string& text, const std::string& caption, LdMessageIcon icon)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return;
    }
    QMessageBox box(icon == LdMessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Warning,
                    QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

// The desktop's viewer opens the file as a whole: it knows no context numbers.
bool openHelp(const std::string& file, int)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file)));
}

constexpr LdUserInterface kQtUserInterface = {showMessage, openHelp};

[[maybe_unused]] const bool installed = (LdSetUserInterface(&kQtUserInterface), true);

} // namespace
