#pragma once
// The root of the converters: one object per project object type and terminal, which
// writes objects of its type into the terminal's format, reads them back, checks them and
// gives their compiled size. A converter keeps nothing but the terminal that created it,
// so one object serves download, upload, checks and painting in any order. A terminal
// creates its converters on first request and deletes them when it goes.
//
// A family whose record writer and reader are not built yet keeps failing: its put and
// get answer 0, it supports no field and accepts no value, so that no download or upload
// reports success while writing or reading nothing. A family with its record answers
// IsRecordBuilt with true.

#include "core/ObjectConverter.h"
#include "core/Validation.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace td {

class DBase;
class DBoolean;
class DDataField;
class DIOValue;
class Terminal;
class TransferMessage;

// Data type of the driver interface that inverts a bit: the terminal's reset flag of a
// signal travels as this type of its address.
inline constexpr uint32_t kInvertedBitDatatype = 0x40000;

class TObject : public ObjectConverter {
public:
    explicit TObject(Terminal* terminal);
    ~TObject() override;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    // The terminal that created the converter and owns it.
    Terminal* GetTerminal() const { return m_terminal; }
    // The name of the converter's class, as the terminal models bind it ("TOGrTrend_Q600").
    std::string GetClassName() const;

    // Download: writes the object into the message; non-zero on success. Every family
    // writes its own record; the root writes nothing and fails.
    int32_t Put(TransferMessage& message, DBase& object) override;
    // Upload: reads the object back from the message; non-zero on success.
    int32_t Get(TransferMessage& message, DBase& object) override;
    // Validation code of a field's value: 0 (valid) for every field of a built family.
    virtual int32_t CheckField(DDataField& field);
    // 0 for an empty IO or one the driver of its controller accepts, else 1009.
    virtual int32_t CheckIO(DIOValue& io);
    // True for every field of a built family.
    virtual bool IsFieldSupported(DDataField& field);
    // Bytes the object occupies in the terminal; 0 unless the family reports a size.
    int32_t GetCompiledSize(DBase& object) override;
    // The record tag written before an embedded object: the type's tag.
    virtual const char* GetObjectCode(DBase& object);
    // The record tag of the type; "??" for a type that is not sent as a tagged record.
    virtual const char* GetTypeCode();

    bool IsAnalogIO(const DIOValue& io) const;
    bool IsDigitalIO(const DIOValue& io) const;
    // True when the IO has an address.
    bool IsIOSet(const DIOValue& io) const;

    // The IO reference record: the address in the terminal's notation and the companion
    // flag (the reset of a completion signal), which the terminal keeps as the inverted-bit
    // data type of the address. Non-zero when every field fitted; a field that does not
    // fit writes nothing of itself and answers 0.
    int32_t PutIO(TransferMessage& message, DIOValue& io, DBoolean& flag);
    // Reads the record of PutIO back. An empty field leaves its part unchanged; a record
    // whose field is missing changes nothing and answers 0.
    int32_t GetIO(TransferMessage& message, DIOValue& io, DBoolean& flag);
    // The reference in the driver's own address text only, without the trailing number.
    int32_t PutIOText(TransferMessage& message, DIOValue& io, DBoolean& flag);
    // Reads the text of PutIOText back through the project's notation of received texts.
    int32_t GetIOText(TransferMessage& message, DIOValue& io, DBoolean& flag);

protected:
    // Whether the family writes and reads its record; see the header comment.
    virtual bool IsRecordBuilt() const { return false; }

private:
    // The driver's prefix of the inverted-bit data type; empty when it names none.
    static std::string invertedBitPrefix(const DIOValue& io);
    // The string of the driver's own address text: the terminal's text of the IO, with
    // "R" appended for a set flag when the driver has no inverted-bit prefix, else with
    // the inverted-bit type of a copy of the address. The IO stays as the user gave it.
    std::string driverAddressText(DIOValue& io, DBoolean& flag);
    // Sets the IO and the flag from a received address in the driver's own text, read by
    // the driver of the controller the text names.
    static void setFromDriverAddressText(const std::string& text, DIOValue& io, DBoolean& flag,
                                         bool translate);

    Terminal* m_terminal;
};

// The converter as its family's class; null when it is null or not of the family. Every
// field of every object read or saved asks its converter: the cast from a converter class
// to the family is made once, and its outcome (whether an object of that class is one of
// the family, and where the family lies within it) is kept for the next converter of the
// same class.
template <class Family>
Family* CastToFamily(ObjectConverter* converter)
{
    if (!converter)
        return nullptr;
    struct Cast {
        const std::type_info* type = nullptr;
        bool isFamily = false;
        std::ptrdiff_t offset = 0;
    };
    thread_local Cast last;
    const std::type_info& type = typeid(*converter);
    if (last.type != &type) {
        Family* family = dynamic_cast<Family*>(converter);
        last.type = &type;
        last.isFamily = family != nullptr;
        last.offset = family ? reinterpret_cast<char*>(family) - reinterpret_cast<char*>(converter) : 0;
    }
    return last.isFamily ? reinterpret_cast<Family*>(reinterpret_cast<char*>(converter) + last.offset) : nullptr;
}

// The converter of a type as its family's class; null when there is none.
template <class Family>
Family* GetFamilyConverter(int32_t typeId)
{
    return CastToFamily<Family>(GetConverterForType(typeId));
}

// The "supported" question of a nested field: the family's predicate for the field. A
// type without a converter supports no field.
template <class Family, class Predicate, class Field>
bool IsFieldSupportedBy(int32_t typeId, Predicate predicate, Field& field)
{
    Family* converter = GetFamilyConverter<Family>(typeId);
    return converter && (converter->*predicate)(field) != 0;
}

// The value check of a nested field: the family's check of a candidate field holding the
// value, turned into the validation message. A type without a converter accepts nothing.
template <class Family, class Check, class Field>
bool IsValueAcceptedBy(int32_t typeId, Check check, Field& candidate)
{
    Family* converter = GetFamilyConverter<Family>(typeId);
    return converter && CheckValidationCode((converter->*check)(candidate));
}

} // namespace td
