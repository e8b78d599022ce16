/*
 * Judges, enumerates, imports and prints the data buffer settings of the terminal. Validity is
 * decided by the model's converter: a candidate is put into a temporary field of the same class
 * and that probe goes to the converter's check, so the record keeps its current value while a new
 * one is judged. Callers reach the fields by index through EnumerateFields, while ImportLegacy
 * fills the same fields from the older format's keys.
 */
#include "setup/DSetupDataBuffert.h"

#include "core/ImportLineReader.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "setup/CKeywordTable.h"

#include <iterator>

namespace td {

namespace {

constexpr uint32_t kDataBufferHeading = 15180;
constexpr uint32_t kIOControlCaption = 15181;
constexpr uint32_t kIOReadCaption = 15182;
constexpr uint32_t kSizeCaption = 15183;

// The keys of the older format's data buffer section, by the id the reader acts on.
enum LegacyBufferKey : int32_t { kLegacySection = 0, kLegacyIOControl = 1, kLegacySize = 2, kLegacyIORead = 3 };
const CKeywordRow kLegacyBufferRows[] = {
    {"Datalog", kLegacySection},
    {"logCtrlIO", kLegacyIOControl},
    {"LogSize", kLegacySize},
    {"logRdMapIO", kLegacyIORead},
};

// The converter's check of a register field of class Field holding the address.
template <class Field>
bool acceptedBufferIO(const DIOValue& candidate, int32_t (TOSetupDataBuffert::*check)(DIOValue&))
{
    // The check takes a modifiable DIOValue, so the const candidate is copied into a probe and is
    // not handed over itself.
    Field probe;
    probe.AssignFrom(candidate);
    return IsValueAcceptedBy<TOSetupDataBuffert>(DSetupDataBuffert::kTypeId, check, static_cast<DIOValue&>(probe));
}

} // namespace

// A converter is enough for the control register to exist; the size follows the same rule, whereas
// the read register has a predicate of its own.
bool DSetupDataBuffert::IOControlField::IsSupported() const { return Converter() != nullptr; }

bool DSetupDataBuffert::IOControlField::IsValidIO(const DIOValue& candidate) const
{
    return acceptedBufferIO<IOControlField>(candidate, &TOSetupDataBuffert::CheckIOControl);
}

bool DSetupDataBuffert::IOReadField::IsSupported() const
{
    return IsFieldSupportedBy<TOSetupDataBuffert>(kTypeId, &TOSetupDataBuffert::IsIOReadSupported,
                                                  const_cast<DDataField&>(static_cast<const DDataField&>(*this)));
}

bool DSetupDataBuffert::IOReadField::IsValidIO(const DIOValue& candidate) const
{
    return acceptedBufferIO<IOReadField>(candidate, &TOSetupDataBuffert::CheckIORead);
}

bool DSetupDataBuffert::SizeField::IsSupported() const { return Converter() != nullptr; }

bool DSetupDataBuffert::SizeField::IsInRange(uint32_t value) const
{
    SizeField probe;
    probe.SetValue(value);
    return IsValueAcceptedBy<TOSetupDataBuffert>(kTypeId, &TOSetupDataBuffert::CheckSize,
                                                 static_cast<DUnsigned&>(probe));
}

DSetupDataBuffert::DSetupDataBuffert()
{
    ApplyDefaults();
}

bool DSetupDataBuffert::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupDataBuffert&>(object);
    // The index order is not the member order of the class: index 1 gives size and 2 gives ioRead.
    // An index of -1 or 3 leaves an empty reference and returns false.
    DDataField* const fields[] = {&self.ioControl, &self.size, &self.ioRead};
    *ref = FieldRef();
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DSetupDataBuffert::ImportLegacy(ImportLineReader& reader)
{
    CKeywordTable keys(kLegacyBufferRows);
    while (reader.IsBlank())
        if (!reader.ParseLine())
            return false;
    // ParseLine runs only when the current line is the "Datalog" header, because && stops at the
    // first false operand; any other header stays the current line. Input that ends right after
    // the "Datalog" header returns false here.
    if (reader.IsSection() && keys.Find(reader.GetSection().c_str()) == kLegacySection && !reader.ParseLine())
        return false;
    return ReadKeywordLines(reader, keys, [this](int32_t id, const std::string& value) {
        switch (id) {
        case kLegacyIOControl: ioControl.SetText(value); break;
        case kLegacySize: size.SetText(value); break;
        case kLegacyIORead: ioRead.SetText(value); break;
        default: break;
        }
    });
}

bool DSetupDataBuffert::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    return PrintHeadingRes(page, kDataBufferHeading) &&
           PrintIOFieldRes(page, kIOControlCaption, ioControl, std::string()) &&
           PrintIOFieldRes(page, kIOReadCaption, ioRead, std::string()) && page.PrintField(kSizeCaption, size);
}

} // namespace td
