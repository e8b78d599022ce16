#pragma once
// The base of the converters of terminal settings. Settings travel in records of their
// own, never as tagged records inside another object: the type code stays "??" in every
// family. A family answers, field by field, whether the model has a field and whether a
// value is valid, checks the whole object, gives the model's defaults and translates
// single values to and from the codes of the settings record.

#include "compiler/TObject.h"

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace td {

class DEnumerated;

// The validation codes the settings families answer (0 valid, 1001 nothing to check).
inline constexpr int32_t kSetupOutOfRange = 1002;
inline constexpr int32_t kSetupTooSmall = 1003;
inline constexpr int32_t kSetupTooLarge = 1004;
inline constexpr int32_t kSetupEntryNotValid = 1005;
inline constexpr int32_t kSetupNotBitSignal = 1010;
inline constexpr int32_t kSetupNotWordSignal = 1012;
inline constexpr int32_t kSetupStringTooLong = 1015;
inline constexpr int32_t kSetupInvalidCharacter = 1043;

class TOSetupObject : public TObject {
public:
    using TObject::TObject;

    // Download and upload forward to the family's writer and reader; a family whose
    // record is not built yet fails both (see TObject).
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    // The family's writer: appends the object's fields to the message, 1 on success. A
    // family whose object is carried by another record writes nothing and answers 1.
    virtual int32_t WriteFields(TransferMessage& message, DBase& object);
    // The family's reader, in the writer's order; 1 on success.
    virtual int32_t ReadFields(TransferMessage& message, DBase& object);

    // "??" in every family: settings are no tagged records.
    const char* GetObjectCode(DBase& object) final;
    const char* GetTypeCode() final;

    // The IO checks of settings: the IO check, then an empty IO passes; a set IO must be
    // a bit signal (else 1010) or a word signal (else 1012).
    int32_t CheckBitSignal(DIOValue& io);
    int32_t CheckWordSignal(DIOValue& io);
    // The same checks asked of a converter of another base.
    static int32_t CheckBitSignalOf(TObject& rules, DIOValue& io);
    static int32_t CheckWordSignalOf(TObject& rules, DIOValue& io);
    // 0 when the choice's current value lies in first..last, else 1005.
    static int32_t CheckChoice(const DEnumerated& choice, int32_t first, int32_t last);
    // 0 when the value lies in min..max, 1003 below, 1004 above.
    static int32_t CheckLimits(int64_t value, int64_t min, int64_t max);

    // Reads the next number field: true when it was not empty and holds a 16-bit value
    // (0 to 65535), as every unsigned settings field does; a missing, empty or larger
    // number is passed over and answers false.
    static bool ReadWordField(TransferMessage& message, uint32_t& n);
    // Frames and sends the message and waits for the terminal's answer: 1 for an
    // acknowledgement; otherwise status 38 and 0.
    static int32_t SendAcknowledged(TransferMessage& message);
    // Hands an object of the record's class to one of the family's record operations; 0
    // for any other object.
    template <class Record, class Family>
    static int32_t ForwardRecord(Family& family, int32_t (Family::*operation)(TransferMessage&, Record&),
                                 TransferMessage& message, DBase& object)
    {
        auto* record = dynamic_cast<Record*>(&object);
        return record ? (family.*operation)(message, *record) : 0;
    }

    // One step of a check of all fields: the field, whether the model has it, its check.
    struct FieldCheck {
        DDataField* field;
        bool supported;
        std::function<int32_t()> check;
    };
    // Runs the checks of the supported fields in the given order and answers the first
    // code that fails, storing its field in `failed` (when given); 0 when all pass. With
    // `notCheckedPasses` the code 1001 counts as passed, else as a failure.
    static int32_t CheckFields(std::initializer_list<FieldCheck> steps, DDataField** failed,
                               bool notCheckedPasses = false);
};

} // namespace td
