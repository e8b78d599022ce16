/*
 * Lets the model's online converter decide which of the four switches exist, and prints only
 * those. Each field's IsSupported passes its own converter predicate to one shared helper, and
 * PrintBody asks the same question before writing a line.
 */
#include "setup/DSetupOnline.h"

#include <iterator>

namespace td {

namespace {

constexpr uint32_t kOnlineHeading = 15020;
constexpr uint32_t kTimeChCaption = 15021;
constexpr uint32_t kFKeysCaption = 15022;
constexpr uint32_t kObjectsCaption = 15023;
constexpr uint32_t kLEDsCaption = 15024;

// The converter is looked up by the record's type id; the cast is needed because its predicates
// take a non-const field.
bool supportedByOnline(bool (TOSetupOnline::*predicate)(DDataField&), const DDataField& field)
{
    return IsFieldSupportedBy<TOSetupOnline>(DSetupOnline::kTypeId, predicate, const_cast<DDataField&>(field));
}

} // namespace

bool DSetupOnline::OnlineTimeChField::IsSupported() const
{
    return supportedByOnline(&TOSetupOnline::IsOnlineTimeChSupported, *this);
}

bool DSetupOnline::OnlineFKeysField::IsSupported() const
{
    return supportedByOnline(&TOSetupOnline::IsOnlineFKeysSupported, *this);
}

bool DSetupOnline::OnlineObjectsField::IsSupported() const
{
    return supportedByOnline(&TOSetupOnline::IsOnlineObjectsSupported, *this);
}

bool DSetupOnline::OnlineLEDsField::IsSupported() const
{
    return supportedByOnline(&TOSetupOnline::IsOnlineLEDsSupported, *this);
}

DSetupOnline::DSetupOnline()
{
    ApplyDefaults();
}

bool DSetupOnline::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupOnline&>(object);
    DDataField* const fields[] = {&self.onlineTimeCh, &self.onlineFKeys, &self.onlineObjects, &self.onlineLEDs};
    *ref = FieldRef();
    // Valid positions are 0 to 3; position 4 returns false and leaves the cleared reference, which
    // ends a walk over the fields.
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DSetupOnline::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    auto line = [&](uint32_t caption, const DBoolean& field) {
        // An unsupported switch counts as success, so it is left out without ending the chain
        // below; only a refused line gives false.
        return !field.IsSupported() || PrintLineRes(page, caption, field.GetValue());
    };
    return PrintHeadingRes(page, kOnlineHeading) && line(kTimeChCaption, onlineTimeCh) &&
           line(kFKeysCaption, onlineFKeys) && line(kObjectsCaption, onlineObjects) && line(kLEDsCaption, onlineLEDs);
}

} // namespace td
