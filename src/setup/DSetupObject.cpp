/*
 * Supplies what the settings records share: initialisation that restores the parent, field
 * comparison with a verify point, and caption lines for their print-outs.
 */
#include "setup/DSetupObject.h"

#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "platform/StringTable.h"
#include "setup/SetupPage.h"

namespace td {

void DSetupObject::Init()
{
    DBase* parent = GetParent();
    DBase::Init();
    SetParent(parent);
}

bool DSetupObject::IsEqualWithOwnFields(const DBase& other, FieldEnumerator own) const
{
    // The type test must come first: enumerators cast the object to their own class unchecked, so
    // CompareFieldList may only see a matching type.
    return AddVerifyPointIfFailed(*this, IsSameType(other) && CompareFieldList(*this, other, own), std::string());
}

bool DSetupObject::PrintKeepsTogether(PrintContext&, const PrintRange&)
{
    return true;
}

bool DSetupObject::PrintLineRes(PrintContext& page, uint32_t captionId, bool value)
{
    return PrintYesNoLine(page, LoadResString(captionId), value);
}

bool DSetupObject::PrintHeadingRes(PrintContext& page, uint32_t headingId)
{
    return PrintSetupCaption(page, headingId);
}

} // namespace td
