#pragma once
// DIOValue: the field of every value that refers to a PLC signal. The design tool knows
// no PLC's address syntax, so the field keeps the address as text in the notation of the
// driver of one of the project's controllers (1, 2, or 8 for the internal variables) and
// hands every question about it to that driver and to the controller's IO naming.
//
// Address texts as the user types them and as files hold them may end in a controller
// suffix: "@2" selects controller 2, "@8" controller 8, "@" and any other character
// controller 1. The suffix is never stored in the address.
//
// Operations that need a driver give safe answers when the field's controller has none
// (no project, or a driver that failed to load): nothing is valid, nothing splits,
// builds or converts, and the address stays as it was.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

class CPLCDriver;

// Data type masks of the driver interface that the IO field families tell apart.
namespace IODatatype {
inline constexpr uint32_t kSigned16 = 0x2;
inline constexpr uint32_t kPreset16 = 0x4;
inline constexpr uint32_t kUnsigned16 = 0x8;
inline constexpr uint32_t kSystemWord = 0x400;
// The last types a terminal learned; plain IO fields accept none of them.
inline constexpr uint32_t kLateTypes = 0x10000 | 0x20000 | 0x40000 | 0x80000 | 0x100000;
} // namespace IODatatype

class DIOValue : public DDataField {
public:
    DIOValue() = default;
    DIOValue(const DIOValue&) = default;
    DIOValue& operator=(const DIOValue&) = default;

    const char* GetKeyword() const override { return "IO"; }
    // Compare gives 0.
    bool IsEqual(const DDataField& other) const override;
    void CopyFrom(const DDataField& other) override;
    // The address, without controller suffix.
    void GetText(std::string& text) const override { text = m_address; }
    // A text equal to the stored address changes nothing (the controller stays). Any
    // other text is stored with its controller suffix parsed off; the IO name is
    // refreshed unless an upload is filling the current project.
    void SetText(std::string_view text) override;
    // Address, IO name, then the controller number as a 32-bit value.
    void Serialize(BinaryArchive& archive) override;
    // The text as SetText would store it, validated by the driver of this field's
    // controller as it stands now; an empty address is valid.
    bool IsValidText(std::string_view text) const override;
    bool IsValid() const override { return IsValidText(m_address); }
    // "K=address[@controller]" then "K_Name=name".
    bool Export(TextArchive& archive, int32_t index) const override;
    // Reads "K=..." (an empty value leaves the field) and "K_Name=...".
    bool Import(TextArchive& archive, int32_t index) override;
    bool IsFieldKind(int kind) const override;

    // " (I/O: <display text>, <IO name>)", or empty while no display text was formatted.
    virtual std::string GetDescription();
    // True when the candidate's address is empty or the driver of this field's
    // controller accepts it.
    virtual bool IsValidIO(const DIOValue& candidate) const;
    // Whether the driver, the current terminal and this field family accept a data type.
    virtual bool IsDatatypeSupported(uint32_t datatype) const;
    // Turns the address from the previous driver's notation into the notation of the
    // controller's present driver (a driver change). An empty address succeeds.
    virtual bool ConvertToNewDriver();
    virtual bool BelongsToTextObject() const { return false; }
    virtual bool PrintsDatatype() const { return false; }

    const std::string& GetAddress() const { return m_address; }
    const std::string& GetName() const { return m_name; }
    const std::string& GetDisplayText() const { return m_displayText; }
    // Sets the address as it is: no suffix parsing, no name lookup.
    void SetRawText(std::string_view text) { m_address = text; }
    // The text as the field's IsValidText weighs it, on a scratch field: the controller the
    // field has now (unresolved), then the text with any suffix it carries.
    void SetCandidateText(const DIOValue& field, std::string_view text);
    // Address, name and the other's unresolved controller number.
    void AssignFrom(const DIOValue& other);
    // SetText, then the stored address.
    std::string SetAndGetText(std::string_view text);
    // For display: "Internal variables: D100", "Controller2: D100" or "D100"; for export
    // "D100@2" or "D100". Empty for an empty address. Also kept as the display text.
    std::string FormatDisplayText(bool forExport);
    // The export form of FormatDisplayText, kept nowhere: the address with "@" and the
    // controller it belongs to when that is not controller 1, so that the text names its
    // controller wherever it is read.
    std::string GetExportText() const;
    // The driver's name of the address's data type; empty when it does not split.
    std::string GetDatatypeText() const;
    bool GetDatatypeString(uint32_t datatype, std::string& prefix, std::string& name, int16_t& typeId) const;

    // <0, 0 or >0: by controller first, then as the driver orders the addresses.
    int Compare(const DIOValue& other) const;
    bool IsLess(const DIOValue& other) const { return Compare(other) < 0; }
    bool IsLessOrEqual(const DIOValue& other) const { return Compare(other) <= 0; }
    bool IsGreater(const DIOValue& other) const { return Compare(other) > 0; }
    bool IsGreaterOrEqual(const DIOValue& other) const { return Compare(other) >= 0; }
    bool operator!=(const DIOValue& other) const { return Compare(other) != 0; }

    // The next address (the driver's address plus 1); the copy after the step. An empty
    // address, or one the driver cannot step, stays.
    DIOValue Increment();
    // As Increment, returning the copy taken before the step.
    DIOValue PostIncrement();
    // A copy whose address is this one plus n; this field is unchanged.
    DIOValue Add(int32_t n) const;
    // This address minus the other as the driver counts; 0 when it cannot tell. known,
    // when given, tells a distance the driver gave (or two equal addresses) from one it
    // could not.
    int32_t Distance(const DIOValue& other, bool* known = nullptr) const;

    // Splits the address into the driver's base part, second number and data type, and
    // gives the IO name. On failure the base is the whole address and the rest is 0.
    bool SplitIO(std::string& base, int16_t* second, uint32_t* datatype, std::string* name) const;
    // Builds the address from its parts and sets it; the name follows the base part.
    bool SetFromParts(const std::string& base, int16_t second, uint32_t datatype);
    // The IO entry of the property dialogs: a name or an address with optional suffix.
    // text receives the base part; second and datatype of 0 take the split's values;
    // name receives the IO name. False, address unchanged, when the text does not split.
    bool EnterText(std::string& text, int16_t& second, uint32_t& datatype, std::string& name);
    // 0 when the address does not split.
    uint32_t GetDatatype() const;
    // Rebuilds the address with a new data type; the code, or 0 when that fails.
    uint32_t SetDatatype(uint32_t datatype);
    // 0 when the address does not split.
    int16_t GetSecondPart() const;
    // Rebuilds the address with a new second number; the number, or 0 when that fails.
    int16_t SetSecondPart(int16_t second);
    // A 16-bit integer address.
    bool IsWordType() const;
    bool IsDigital() const;
    bool IsAnalog() const;
    int32_t GetAddressBase() const;
    bool IsEmpty() const { return m_address.empty(); }
    // Looks the IO name of the address up again in the controller's IO naming.
    void RefreshName();

    // 0 (the project's default controller), 1, 2 or 8. An address that now belongs to
    // another controller takes its IO name from that controller's naming.
    void SetDriverIndex(int32_t controller);
    // With resolve, 0 becomes the project's default controller. A controller other
    // than 1 whose driver the project lacks falls back to 1, in the field itself.
    int32_t GetDriverIndex(bool resolve) const;
    // The controller a field of this number belongs to: the project's default controller
    // for 0, and 1 for a controller whose driver the project lacks.
    static int32_t ResolveController(int32_t controller);

protected:
    // True when the driver and the current terminal accept the data type; each family
    // narrows this further.
    bool IsDatatypeAccepted(uint32_t datatype) const;
    // The driver of the field's resolved controller; null when there is none.
    CPLCDriver* GetDriver() const;

private:
    std::string m_address;
    std::string m_name;
    std::string m_displayText;
    // Resolving may correct the number of a controller that has no driver, also while
    // the field is only read (an export, a comparison).
    mutable int32_t m_driverIndex = 0;
};

// System signals and the selection signals of libraries, multiple choices and
// multi-symbols: only signed 16-bit and system words.
class DIOValueSystem : public DIOValue {
public:
    bool IsDatatypeSupported(uint32_t datatype) const override;
};

// The signal of an analog numeric: every type but arrays, strings and inverted bits, so
// also the 16-bit and 32-bit seconds values. Its print-outs show the data type.
class DIOValueAnaNum : public DIOValue {
public:
    bool IsDatatypeSupported(uint32_t datatype) const override;
    bool BelongsToTextObject() const override { return true; }
    bool PrintsDatatype() const override { return true; }
};

// Analog properties and events: every type but the last three.
class DIOValueAnaProp : public DIOValue {
public:
    bool IsDatatypeSupported(uint32_t datatype) const override;
};

// The start signal of numeric tables: no 32-bit, floating-point, text or late types.
class DIOValueNumTable : public DIOValue {
public:
    bool IsDatatypeSupported(uint32_t datatype) const override;
};

} // namespace td
