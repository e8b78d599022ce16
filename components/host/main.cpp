// td_component_host: the window in which the tool components and controls run. The
// settings file may be named as the only argument; by default it is component_host.ini in
// the user's configuration folder.

#include "HostWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const std::filesystem::path settings =
        argc > 1 ? std::filesystem::path(argv[1]) : td::host::HostSettings::DefaultFile();
    td::host::HostWindow window(settings);
    window.Start();
    return application.exec();
}
