#include "ui/sheets/DiaGrText.h"

#include "core/FindField.h"
#include "core/fields/DFFont.h"
#include "core/fields/RefinementKinds.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/DiaFont.h"
#include "ui/sheets/DiaGrTextGeneral.h"
#include "ui/sheets/SharedPages.h"

#include <QComboBox>

namespace td {

DiaGrText::DiaGrText(DGrStaticText& object)
    : ConverterCheckedSheet(kTitle, object, TextSharing::Always), m_general(new DiaGrTextGeneral(kGeneralPageCaption))
{
    AddPage(m_general);
    m_font = AddFontPage(*this, Copy());
    m_dynamics = AddDynamicsPage(*this, Copy());
}

bool DiaGrText::DescribeItem(int n, FieldBinding& record)
{
    if (n == kFontItem)
        return describeFont(record);
    const bool text = n == 0;
    if (n > kFontItem)
        --n;
    if (!DescribePageRows(n, record, m_general, Copy()))
        return false;
    // A fixed font holds only so many characters across the screen.
    if (text)
        record.SetTextLimit(Copy().GetMaxLineLength());
    return true;
}

bool DiaGrText::describeFont(FieldBinding& record)
{
    record.Clear();
    auto* font = dynamic_cast<DFFont*>(FindFieldOfKind(Copy(), FieldKind::Font));
    if (!m_font || !font)
        return true;
    // The font page stores the size itself when it is left; the item lets the sheet check the
    // size and show the combo where the size, or the object's check of it, is refused.
    record.SetDialog(m_font);
    record.SetControl(m_font->SizeCombo());
    record.BindFieldKind7(*font);
    record.BindVariable(m_font->sizeText);
    return true;
}

} // namespace td
