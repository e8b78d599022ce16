// The configuration sheet of the S5 3964R/RK512 driver: the versions page only, as the
// driver has nothing to configure.
#include "CLdConfigSheet.h"
#include "CLdVersionsDlg.h"
#include "CRk512Driver.h"

namespace td {

short CRk512Driver::Configure(short portCount, short* portIds, const char** portNames)
{
    return CLdConfigSheet::Run(Config(), LdPortsOf(portCount, portIds, portNames),
                               [](CLdConfigSheet& sheet) { sheet.AddPage(new CLdVersionsDlg(LdVersionsForm::Short)); });
}

} // namespace td
