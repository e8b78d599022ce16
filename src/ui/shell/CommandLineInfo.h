#pragma once
// The program's command line: a project file to open, "-p <file>" to print it, "-pt <file>
// <printer> [<driver> <port>]" to print it on a printer, and the switches of the
// application ("-savesplash", "-syncalarms", "-syncalarmsman", "-savedemodir"). A switch
// counts only as a whole argument, so a path that contains a switch's text is a path;
// "--help" asks for the table of these forms.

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
    // The first argument that reads as a switch but is none of the program's; empty when
    // there is none.
    static QString FindUnknownSwitch(const QStringList& arguments);
    // Whether the arguments ask for a run that ends by itself without a user: a print
    // request or the directory batch save.
    static bool RunsUnattended(const QStringList& arguments);
    // The table of the command line that "--help" prints.
    static const char* HelpText();

    bool IsPrint() const
    {
        return shellCommand == ShellCommand::FilePrint || shellCommand == ShellCommand::FilePrintTo;
    }
};

} // namespace td
