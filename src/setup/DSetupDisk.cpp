/*
 * Answers which disk settings the model has and which values it accepts, and lists and prints
 * them. Support questions pass the field itself to a converter predicate, and value questions pass
 * a temporary field holding the candidate. Both end in false when there is no converter, so none
 * of the fields is then supported or accepts a value.
 */
#include "setup/DSetupDisk.h"

#include "setup/SetupPage.h"

#include <iterator>

namespace td {

namespace {

constexpr uint32_t kDiskHeading = 15170;
constexpr uint32_t kDiskSizeCaption = 15171;
constexpr uint32_t kExtensionCaption = 15172;
constexpr uint32_t kSeparatorCaption = 15173;

// Takes the converter from Converter(), since the terminal's type table has none for this type.
// The predicates want a modifiable field, hence the const_cast.
bool supportedByDisk(bool (TOSetupDisk::*predicate)(DDataField&), const DDataField& field)
{
    TOSetupDisk* rules = DSetupDisk::Converter();
    return rules && (rules->*predicate)(const_cast<DDataField&>(field));
}

// The converter's check of a field of class Field holding the value.
template <class Field>
bool acceptedNumber(uint32_t value, int32_t (TOSetupDisk::*check)(DUnsigned&))
{
    TOSetupDisk* rules = DSetupDisk::Converter();
    Field probe;
    probe.SetValue(value);
    // The null test stands first so that the check is not called through a missing converter.
    return rules && CheckValidationCode((rules->*check)(probe));
}

} // namespace

bool DSetupDisk::SizeField::IsSupported() const { return supportedByDisk(&TOSetupDisk::IsSizeSupported, *this); }

bool DSetupDisk::SizeField::IsInRange(uint32_t value) const
{
    return acceptedNumber<SizeField>(value, &TOSetupDisk::CheckSize);
}

bool DSetupDisk::ExtensionField::IsSupported() const
{
    return supportedByDisk(&TOSetupDisk::IsExtensionSupported, *this);
}

bool DSetupDisk::ExtensionField::IsValidText(std::string_view text) const
{
    TOSetupDisk* rules = Converter();
    ExtensionField probe;
    probe.SetText(text);
    return rules && CheckValidationCode(rules->CheckExtension(probe));
}

bool DSetupDisk::SeparatorField::IsSupported() const
{
    return supportedByDisk(&TOSetupDisk::IsSeparatorSupported, *this);
}

bool DSetupDisk::SeparatorField::IsInRange(uint32_t value) const
{
    return acceptedNumber<SeparatorField>(value, &TOSetupDisk::CheckSeparator);
}

DSetupDisk::DSetupDisk()
{
    ApplyDefaults();
}

bool DSetupDisk::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupDisk&>(object);
    DDataField* const fields[] = {&self.size, &self.extension, &self.separator};
    *ref = FieldRef();
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DSetupDisk::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // An unsupported field counts as printed, so the && chain goes on: without an extension, size
    // and separator still get their lines.
    auto line = [&](uint32_t caption, const DDataField& field) {
        return !field.IsSupported() || PrintSetupLine(page, caption, field.GetTextValue());
    };
    return PrintHeadingRes(page, kDiskHeading) && line(kDiskSizeCaption, size) &&
           line(kExtensionCaption, extension) && line(kSeparatorCaption, separator);
}

} // namespace td
