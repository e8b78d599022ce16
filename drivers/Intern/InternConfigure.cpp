// The configuration sheet of the internal driver: its settings page and the about page.
#include "CInternSettingsPage.h"
#include "CLdConfigSheet.h"
#include "CLdDriverImpl.h"
#include "CLdVersionsDlg.h"

short CLdDriverImpl::Configure(short portCount, short* portIds, const char** portNames)
{
    QWidget* parent = nullptr;
    if (!CLdConfigSheet::ParentWindow(parent))
        return 0;
    CLdConfigSheet sheet(LdPortsOf(portCount, portIds, portNames), parent);
    auto* settings = new CInternSettingsPage(Areas());
    sheet.AddPage(settings);
    sheet.AddPage(new CLdVersionsDlg);
    if (sheet.exec() == QDialog::Accepted)
        SetInternAreas(Config(), settings->Areas());
    return 1;
}
