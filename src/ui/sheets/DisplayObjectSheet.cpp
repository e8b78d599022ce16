/*
 * Binds the operator input switch and the security level for sheets that use the plain access
 * page.
 */
#include "ui/sheets/DisplayObjectSheet.h"

#include "ui/controls/CZEVComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace td {

bool DescribeAccessRows(int& n, FieldBinding& record, DiaInputMini* access, DBoolean& man, DUnsigned& level)
{
    record.Clear();
    // Without the page n stays as it was, since no rows were passed over; with it, n = 3 goes on
    // as 1.
    if (!access)
        return false;
    switch (n) {
    case 0: BindCheckBox(record, access, man, access->check, access->EnableBox()); return true;
    case 1:
        BindSecurityLevel(record, access, level, access->levelText, access->LevelCombo(), access->LevelLabel(),
                          access->NameCombo());
        return true;
    default: n -= 2; return false;
    }
}

} // namespace td
