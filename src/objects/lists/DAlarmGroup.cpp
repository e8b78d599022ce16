/*
 * Holds an alarm group's name, signals and colours and runs copying, comparing, storing, import,
 * export and terminal changes over one indexed field list, EnumerateFields. Validity is decided by
 * the current terminal or its alarm group converter, looked up again at each call, so the answers
 * follow the terminal selected. To test a candidate value, a temporary field is filled and
 * submitted, which leaves the real field untouched. Without a converter the group counts as
 * unsupported and its check fails.
 */
#include "objects/lists/DAlarmGroup.h"

#include "compiler/blocks/TOAlarmGroup.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ReportCheckResult.h"
#include "core/TerminalChangeFields.h"
#include "core/VerifySeam.h"
#include "core/ChildSections.h"
#include "core/DContainer.h"
#include "core/ProjectAccessors.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "terminal/Terminal.h"

namespace td {

TOAlarmGroup* GetTOAlarmGroupForCurrentTerminal()
{
    return GetFamilyConverter<TOAlarmGroup>(DAlarmGroup::kTypeId);
}

size_t DAlarmGroup::GroupNameField::GetMaxLength() const
{
    TOAlarmGroup* converter = GetTOAlarmGroupForCurrentTerminal();
    // With no converter the length is 0, so no name fits.
    return converter ? static_cast<size_t>(converter->GetMaxNameLength()) : 0;
}

bool DAlarmGroup::GroupNameField::IsValidText(std::string_view value) const
{
    GroupNameField candidate;
    candidate.GetValue().SetStoredText(value);
    return IsValueAcceptedBy<TOAlarmGroup>(kTypeId, &TOAlarmGroup::CheckGroupName, candidate);
}

bool DAlarmGroup::GroupNameField::IsValid() const
{
    // The converter's check takes a non-const field, hence the cast; here the field itself is
    // submitted instead of a candidate.
    return IsValueAcceptedBy<TOAlarmGroup>(kTypeId, &TOAlarmGroup::CheckGroupName, const_cast<GroupNameField&>(*this));
}

bool DAlarmGroup::IOActiveField::IsValidText(std::string_view value) const
{
    // The candidate has the field's own class: all three signals share CheckGroupIO, and the
    // keyword of the object passed in still tells which signal it is.
    IOActiveField candidate;
    candidate.SetCandidateText(*this, value);
    return IsValueAcceptedBy<TOAlarmGroup>(kTypeId, &TOAlarmGroup::CheckGroupIO, candidate);
}

bool DAlarmGroup::IOUnAckField::IsValidText(std::string_view value) const
{
    IOUnAckField candidate;
    candidate.SetCandidateText(*this, value);
    return IsValueAcceptedBy<TOAlarmGroup>(kTypeId, &TOAlarmGroup::CheckGroupIO, candidate);
}

bool DAlarmGroup::IOGrpAckField::IsValidText(std::string_view value) const
{
    IOGrpAckField candidate;
    candidate.SetCandidateText(*this, value);
    return IsValueAcceptedBy<TOAlarmGroup>(kTypeId, &TOAlarmGroup::CheckGroupIO, candidate);
}

bool DAlarmGroup::GroupColorField::IsSupported() const
{
    Terminal* terminal = GetCurrentTerminal();
    // Colours need all three: a current terminal, a group converter and a colour display.
    return terminal && GetTOAlarmGroupForCurrentTerminal() && terminal->IsColorDisplay();
}

bool DAlarmGroup::GroupColorField::IsInRange(uint32_t value) const
{
    Terminal* terminal = GetCurrentTerminal();
    GroupColorField candidate;
    candidate.SetValue(value);
    // The qualified call reaches the base's range test; unqualified, it would call this method
    // again without end. The terminal is asked only when that test passes and a terminal exists.
    return DFColor::IsInRange(value) && terminal && CheckValidationCode(terminal->CheckColor(candidate));
}

DAlarmGroup::DAlarmGroup()
{
    // The name and colours get fixed values first, so they are set even when no converter is there
    // to supply defaults.
    groupName.GetValue().SetStoredText("DEFAULT");
    // The casts bring eight distinct field classes to one pointer type, which the braced list
    // needs for its element type to be deduced.
    for (DFColor* color : {static_cast<DFColor*>(&activeBgColor), static_cast<DFColor*>(&activeFgColor),
                           static_cast<DFColor*>(&ackBgColor), static_cast<DFColor*>(&ackFgColor),
                           static_cast<DFColor*>(&inactiveBgColor), static_cast<DFColor*>(&inactiveFgColor),
                           static_cast<DFColor*>(&normalBgColor), static_cast<DFColor*>(&normalFgColor)})
        color->SetValue(65535);
    // Comes last, so that the converter's defaults win over the fixed values above.
    if (TOAlarmGroup* converter = GetTOAlarmGroupForCurrentTerminal())
        converter->SetDefaults(*this);
}

// Delegating runs the full default setup before CopyFrom replaces the fields with those of the
// other group.
DAlarmGroup::DAlarmGroup(const DAlarmGroup& other) : DAlarmGroup()
{
    CopyFrom(other);
}

bool DAlarmGroup::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    // The cast is unchecked, so callers must pass a DAlarmGroup.
    auto& group = static_cast<DAlarmGroup&>(object);
    // A field's place here is its index in every walk, Serialize's included, so reordering the
    // entries changes the order in which fields are stored.
    DDataField* const fields[] = {&group.groupName,       &group.ioActive,        &group.ioUnAck,
                                  &group.ioGrpAck,        &group.activeBgColor,   &group.activeFgColor,
                                  &group.ackBgColor,      &group.ackFgColor,      &group.inactiveBgColor,
                                  &group.inactiveFgColor, &group.normalBgColor,   &group.normalFgColor};
    // Valid indexes are 0 to 11; 12 returns false with an empty ref, which marks the end of the
    // list.
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

void DAlarmGroup::Init()
{
    DBase::Init();
    // Unlike the constructor, this sets no fixed name or colours: without a converter only the
    // base's Init takes effect.
    if (TOAlarmGroup* converter = GetTOAlarmGroupForCurrentTerminal())
        converter->SetDefaults(*this);
}

bool DAlarmGroup::IsSupportedByTerminal() const
{
    return GetTOAlarmGroupForCurrentTerminal() != nullptr;
}

void DAlarmGroup::CopyFrom(const DBase& other)
{
    // An object of another type is ignored silently, and this group stays as it was.
    if (!dynamic_cast<const DAlarmGroup*>(&other))
        return;
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DAlarmGroup::EnumerateFields);
    // Done last, when the fields already hold their new contents.
    ComputeSize();
}

bool DAlarmGroup::IsEqualTo(const DBase& other) const
{
    // The type test must come first, because EnumerateFields casts the other object without
    // checking.
    const bool result = IsSameType(other) && CompareFieldList(*this, other, &DAlarmGroup::EnumerateFields);
    return AddVerifyPointIfFailed(*this, result, std::string());
}

void DAlarmGroup::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DAlarmGroup::EnumerateFields);
}

bool DAlarmGroup::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DAlarmGroup::EnumerateFields);
}

bool DAlarmGroup::ImportField(TextArchive& archive)
{
    // The group's own fields are tried first, and the base is asked only if none of them took the
    // entry.
    const bool imported = ImportFieldList(archive, *this, &DAlarmGroup::EnumerateFields) || DBase::ImportField(archive);
    // Runs after every call, whichever field was read and even if none was.
    groupName.MakeUpperOem();
    return imported;
}

FieldEnumerator DAlarmGroup::GetFieldEnumerator(int32_t level) const
{
    // A class's own level yields its list and a level below yields none; anything higher goes to
    // the base, less one, so that the base counts from its own level.
    if (IsOwnFieldLevel(level))
        return &DAlarmGroup::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DBase::GetFieldEnumerator(level - 1);
}

bool DAlarmGroup::Check(DBase*)
{
    TOAlarmGroup* converter = GetTOAlarmGroupForCurrentTerminal();
    // A missing converter is reported as a failed check, not skipped.
    return ReportCheckResult(*this, converter && CheckValidationCode(converter->CheckAll(*this, nullptr)));
}

void DAlarmGroup::GetTypeDisplayName(std::string& name) const
{
    DBase::GetTypeDisplayName(name);
    // "Alarm Group MOTORS", parted by a blank as an alarm from its text.
    if (const std::string group = groupName.GetCurrentText(); !group.empty())
        name += " " + group;
}

bool DAlarmGroup::OnTerminalChange(bool apply)
{
    return TerminalChangeFields(apply, *this, &DAlarmGroup::EnumerateFields);
}

bool DAlarmGroup::PrintKeepsTogether(PrintContext&, const PrintRange&)
{
    return true;
}

bool DAlarmGroup::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // The printed number counts from 1: the third group has index 2 and prints as 3. A group whose
    // parent is not a container keeps 1.
    int32_t n = 1;
    if (auto* list = dynamic_cast<DContainer*>(GetParent())) {
        DContainer::Position at;
        n = list->IndexOf(this, at) + 1;
    }
    const int32_t width = page.GetPrintableWidth();
    // Table mode puts the group on one line, with the number padded to four places: group 3 named
    // MOTORS starts as "   3 MOTORS", followed by the three signals parted by tabs.
    if (page.IsTableMode())
        return page.PrintLine(FormatC("%4d", n) + " " + groupName.GetCurrentText() + "\t" +
                                  FormatIOForPrint(page, ioActive, std::string(), width) + "\t" +
                                  FormatIOForPrint(page, ioUnAck, std::string(), width) + "\t" +
                                  FormatIOForPrint(page, ioGrpAck, std::string(), width) + "\t",
                              PrintContext::kLineMode);
    // Otherwise each value gets its own labelled entry below a separator, and the first failure
    // ends the printing.
    return page.PrintSeparator() &&
           page.PrintLabelValue(LoadResString(15237) + FormatC("%4d", n), groupName.GetCurrentText()) &&
           page.PrintField(15121, ioActive) && page.PrintField(15238, ioUnAck) && page.PrintField(15239, ioGrpAck);
}

} // namespace td
