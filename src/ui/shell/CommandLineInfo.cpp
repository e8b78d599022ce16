#include "ui/shell/CommandLineInfo.h"

namespace td {

CommandLineInfo CommandLineInfo::Parse(const QStringList& arguments)
{
    CommandLineInfo info;
    // The texts that follow "-pt": file, printer, driver, port, in that order.
    std::string* printToParts[] = {&info.fileName, &info.printerName, &info.driverName, &info.portName};
    size_t printToNext = 0;
    bool fileTaken = false;
    for (const QString& argument : arguments) {
        if (argument == "-p") {
            info.shellCommand = ShellCommand::FilePrint;
            continue;
        }
        if (argument == "-pt") {
            info.shellCommand = ShellCommand::FilePrintTo;
            continue;
        }
        // Other switches belong to the application.
        if (argument.startsWith('-'))
            continue;
        if (info.shellCommand == ShellCommand::FilePrintTo) {
            if (printToNext < std::size(printToParts))
                *printToParts[printToNext++] = argument.toStdString();
            continue;
        }
        if (!fileTaken) {
            info.fileName = argument.toStdString();
            fileTaken = true;
        }
    }
    if (info.shellCommand == ShellCommand::FileNew && fileTaken)
        info.shellCommand = ShellCommand::FileOpen;
    return info;
}

bool CommandLineInfo::HasSwitch(const QStringList& arguments, const char* name)
{
    return arguments.contains(QString::fromLatin1(name));
}

} // namespace td
