// The Qt side of a driver library's messages and help: message boxes owned by the
// application's active window, and the help file shown by the program's help viewer (the
// application's property "td.helpViewer", which the designer publishes) or, without one,
// the desktop's viewer. Installed when the library is loaded.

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

// The program's viewer shows a Qt Help file at the context and an HTML page in its help
// window, and anything else with the desktop's viewer; the desktop's viewer alone opens
// the file as a whole, without context numbers.
bool openHelp(const std::string& file, int context)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    const QString path = QString::fromStdString(file);
    if (auto* viewer = qApp->property("td.helpViewer").value<QObject*>()) {
        bool shown = false;
        if (QMetaObject::invokeMethod(viewer, "OpenHelpFile", Qt::DirectConnection, Q_RETURN_ARG(bool, shown),
                                      Q_ARG(QString, path), Q_ARG(int, context)))
            return shown;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

constexpr LdUserInterface kQtUserInterface = {showMessage, openHelp};

[[maybe_unused]] const bool installed = (LdSetUserInterface(&kQtUserInterface), true);

} // namespace
