#pragma once
// The program's command line: a project file to open, "-p <file>" to print it, "-pt <file>
// <printer> [<driver> <port>]" to print it on a printer, and the switches of the
// application ("-savesplash", "-syncalarms", "-syncalarmsman", "-savedemodir"). A switch
// counts only as a whole argument, so a path that contains a switch's text is a path.

#include <QStringList>

#include <string>

namespace td {

struct CommandLineInfo {
    enum class ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo };

    ShellCommand shellCommand = ShellCommand::FileNew;
    std::string fileName;
    std::string printerName;
    std::string driverName;
    std::string portName;

    static CommandLineInfo Parse(const QStringList& arguments);
    static bool HasSwitch(const QStringList& arguments, const char* name);

    bool IsPrint() const
    {
        return shellCommand == ShellCommand::FilePrint || shellCommand == ShellCommand::FilePrintTo;
    }
};

} // namespace td
