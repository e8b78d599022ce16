/*
 * Puts together the alarm banner's sheet from its pages and lists the bindings between their
 * controls and the working copy. The constructor picks the pages by what the copy supports, and
 * DescribeItem then numbers the rows across the General and the access page.
 */
#include "ui/sheets/DiaGrAlarmBanner.h"

#include "ui/controls/CZEVComboBox.h"
#include "ui/sheets/DiaGrAlarmBannerGeneral.h"
#include "ui/sheets/DiaInputMini.h"
#include "ui/sheets/SharedPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace td {

namespace {

using Access = DiaInputMini;

const std::array<BindingRow<Access, DGrAlarmBanner>, 2> kAccessRows = {
    [](FieldBinding& record, Access& page, DGrAlarmBanner& copy) {
        BindCheckBox(record, &page, copy.ack, page.check, page.EnableBox());
    },
    [](FieldBinding& record, Access& page, DGrAlarmBanner& copy) {
        BindSecurityLevel(record, &page, copy.securityLevel, page.levelText, page.LevelCombo(), page.LevelLabel(),
                          page.NameCombo());
    },
};

} // namespace

DiaGrAlarmBanner::DiaGrAlarmBanner(DGrAlarmBanner& object)
    : ConverterCheckedSheet(kTitle, object, TextSharing::Always),
      m_general(new DiaGrAlarmBannerGeneral(kGeneralPageCaption))
{
    AddPage(m_general);
    m_font = AddFontPage(*this, Copy());
    m_access = AddAccessPage<DiaInputMini>(*this, Copy().securityLevel.IsSupported() || Copy().ack.IsSupported());
    m_dynamics = AddDynamicsPage(*this, Copy());
}

void DiaGrAlarmBanner::PrepareCopy()
{
    // The access page is null when neither the security level nor acknowledging is supported.
    if (m_access)
        m_access->SetRelabel(true);
}

bool DiaGrAlarmBanner::DescribeItem(int n, FieldBinding& record)
{
    // General's 11 rows come first, so 11 is the acknowledge box and 12 the security level.
    return DescribeRows(n, record, m_general, DiaGrAlarmBannerGeneral::kRows, Copy()) ||
           DescribeRows(n, record, m_access, kAccessRows, Copy());
}

} // namespace td
