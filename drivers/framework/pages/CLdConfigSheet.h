#pragma once
// The driver's configuration sheet ("Driver configuration" unless the driver names another
// caption): the driver's pages, each with its own help context, and the terminal ports
// offered to them.

#include "CLdPropertySheet.h"
#include "LdConfigure.h"

#include <functional>
#include <vector>

class CLdConfigSheet : public CLdPropertySheet {
public:
    CLdConfigSheet(std::vector<LdPort> ports, QWidget* parent,
                   const QString& caption = QStringLiteral("Driver configuration"));

    const std::vector<LdPort>& Ports() const { return m_ports; }
    // The active page's own help context.
    int HelpContext() const override;

    // The window the sheet belongs to: the application's active window. False when the
    // program runs no Qt widget application (-4 is then the last error).
    static bool ParentWindow(QWidget*& parent);

    // Shows a sheet with the pages that addPages adds, over the record. After OK every page
    // stores its values, in page order. 1 after OK and after Cancel; 0 with -4 when the
    // program runs no Qt application.
    static short Run(LdConfigBlock& config, const std::vector<LdPort>& ports,
                     const std::function<void(CLdConfigSheet&)>& addPages,
                     const QString& caption = QStringLiteral("Driver configuration"));

private:
    std::vector<LdPort> m_ports;
};
