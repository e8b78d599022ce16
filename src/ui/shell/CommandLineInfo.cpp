/*
 * Turns the program's argument list into a request: start empty, open a file, print it, or print
 * it on a named printer. Parse walks the arguments once, and the switch seen last decides how the
 * plain texts after it are read. The other functions ask single questions of the same list and
 * keep no state, so they can be called in any order and before Parse.
 */
#include "ui/shell/CommandLineInfo.h"

#include <algorithm>
#include <iterator>

namespace td {

CommandLineInfo CommandLineInfo::Parse(const QStringList& arguments)
{
    CommandLineInfo info;
    // The texts that follow "-pt": file, printer, driver, port, in that order.
    std::string* printToParts[] = {&info.fileName, &info.printerName, &info.driverName, &info.portName};
    // Index of the next part to fill: "-pt a P" sets file and printer and leaves driver and port
    // empty.
    size_t printToNext = 0;
    bool fileTaken = false;
    for (const QString& argument : arguments) {
        if (argument == "-p") {
            // Only the mode changes here; the file name is picked up by the general branch below,
            // so it may also stand before the switch.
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
            // A fifth text and those after it are dropped. A file given before "-pt" is replaced
            // by the first text after it.
            if (printToNext < std::size(printToParts))
                *printToParts[printToNext++] = argument.toStdString();
            continue;
        }
        // The first plain text wins; later ones are ignored.
        if (!fileTaken) {
            info.fileName = argument.toStdString();
            fileTaken = true;
        }
    }
    // Runs after the loop so that a print switch behind the file name still counts: "a -p" prints,
    // "a" alone opens.
    if (info.shellCommand == ShellCommand::FileNew && fileTaken)
        info.shellCommand = ShellCommand::FileOpen;
    return info;
}

QString CommandLineInfo::FindUnknownSwitch(const QStringList& arguments)
{
    // A new switch has to be entered here as well as in HelpText, otherwise it is reported as
    // unknown.
    static const char* const known[] = {"-p",          "-pt",           "-savesplash", "-syncalarms",
                                        "-syncalarmsman", "-savedemodir", "--help"};
    for (const QString& argument : arguments) {
        // A lone "-" counts as an unknown switch too, and so does a file name that begins with a
        // dash.
        if (argument.startsWith('-') &&
            std::none_of(std::begin(known), std::end(known), [&](const char* name) { return argument == name; }))
            return argument;
    }
    return {};
}

bool CommandLineInfo::RunsUnattended(const QStringList& arguments)
{
    return Parse(arguments).IsPrint() || HasSwitch(arguments, "-savedemodir");
}

const char* CommandLineInfo::HelpText()
{
    return "Usage: terminal_designer [<file> | -p <file> | -pt <file> <printer> [<driver> <port>]]\n"
           "                         [-savedemodir <folder>] [-savesplash] [-syncalarms | -syncalarmsman]\n"
           "\n"
           "  <file>                 opens the project file\n"
           "  -p <file>              prints the project's documentation with the stored print choices\n"
           "                         on the default printer, with the window hidden, then ends\n"
           "  -pt <file> <printer> [<driver> <port>]\n"
           "                         as -p, on the named printer (driver and port are not needed)\n"
           "  -savedemodir <folder>  opens every file of the folder as a project, saves it again in place\n"
           "                         and ends\n"
           "  -savesplash            writes the splash picture to SETUP.BMP (8 bits a pixel) in the\n"
           "                         current folder\n"
           "  -syncalarms, -syncalarmsman\n"
           "                         alarm synchronisation with the tag server (automatic, or after a\n"
           "                         question)\n"
           "  --help                 prints this table and ends\n"
           "\n"
           "Switches count only as whole arguments. The forms that end by themselves (-p, -pt,\n"
           "-savedemodir) report errors on standard error and end with status 1 when they could not\n"
           "do their work (a file that does not open, a printer that is not known). SIGTERM and SIGINT close the main window without any question (modified\n"
           "projects are not saved) and the program ends with status 0.\n";
}

bool CommandLineInfo::HasSwitch(const QStringList& arguments, const char* name)
{
    // The whole argument must match, with case: "-SaveSplash" is not "-savesplash".
    return arguments.contains(QString::fromLatin1(name));
}

} // namespace td
