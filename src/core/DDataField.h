#pragma once
// The field types every value of a project object is made of. An object lists its
// fields through its field enumerator (DBase.h); copying, comparing, archiving, text
// export and import and the dialogs all work through the operations below. Nested field
// classes of the objects derive from these types and as a rule only add their keyword.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace td {

class BinaryArchive;
class TextArchive;

// Field kind numbers tested by the object protocol and by the basic types; refinement
// types answer numbers of their own.
namespace FieldKind {
inline constexpr int String = 1;
inline constexpr int Unsigned = 4;
inline constexpr int UnsignedLong = 5;
inline constexpr int Enumerated = 6;
inline constexpr int Boolean = 7;
inline constexpr int Double = 8;
inline constexpr int IOValue = 12;
inline constexpr int Integer = 9;
inline constexpr int Color = 16;
inline constexpr int Name = 34;
} // namespace FieldKind

// Validation code set when a text is longer than a field allows.
inline constexpr int32_t kValidationTextTooLong = 1015;

class DDataField {
public:
    DDataField() = default;
    DDataField(const DDataField&) = default;
    DDataField& operator=(const DDataField&) = default;
    virtual ~DDataField() = default;

    // A second keyword that import also accepts; null when none.
    virtual const char* GetAltKeyword() const { return nullptr; }
    virtual const char* GetKeyword() const = 0;
    virtual bool IsEqual(const DDataField& other) const;
    virtual void CopyFrom(const DDataField& other);
    // Whether the current terminal supports the field; fields of objects ask their
    // object's converter.
    virtual bool IsSupported() const { return true; }
    virtual void GetText(std::string& text) const = 0;
    virtual void SetText(std::string_view text) = 0;
    virtual void Serialize(BinaryArchive& archive) = 0;
    virtual bool IsValidText(std::string_view text) const;
    virtual bool IsValid() const { return true; }
    // Writes "keyword=value" (index < 0) or "keyword_index=value".
    virtual bool Export(TextArchive& archive, int32_t index) const = 0;
    // When the current key line is this field's keyword (or alternative keyword) with
    // the index, reads the value and returns true; otherwise false, value untouched.
    virtual bool Import(TextArchive& archive, int32_t index) = 0;
    virtual const char* GetChoiceText(int n) const;
    virtual int GetChoiceCount() const { return 0; }
    virtual bool IsFieldKind(int kind) const;
    virtual std::unique_ptr<DDataField> Clone() const { return nullptr; }

    std::string GetTextValue() const;
    std::string SetAndGetText(std::string_view text);
    DDataField& Assign(const DDataField& other);
    bool TextEquals(std::string_view text) const;

protected:
    // True when the current key line names this field (keyword or alternative keyword).
    bool IsOwnKey(TextArchive& archive, int32_t index) const;
};

// An OEM code page text in upper case, converted through the ANSI code page 1252 and
// independent of the process locale.
std::string UpperOemText(std::string_view oem);

// Text held as OEM code page bytes.
class DString : public DDataField {
public:
    DString() = default;
    explicit DString(std::string text) : m_text(std::move(text)) {}

    bool IsEqual(const DDataField& other) const override;
    void CopyFrom(const DDataField& other) override;
    void GetText(std::string& text) const override { text = m_text; }
    void SetText(std::string_view text) override { m_text = text; }
    void Serialize(BinaryArchive& archive) override;
    // False, with validation code 1015 set, for a text longer than GetMaxLength.
    bool IsValidText(std::string_view text) const override;
    bool IsValid() const override { return IsValidText(m_text); }
    bool Export(TextArchive& archive, int32_t index) const override;
    bool Import(TextArchive& archive, int32_t index) override;
    bool IsFieldKind(int kind) const override;

    // The text converted from ANSI to the OEM code page, and from OEM to ANSI.
    virtual std::string GetOemText() const;
    virtual std::string GetAnsiText() const;
    // 0 = no limit.
    virtual size_t GetMaxLength() const { return 0; }

    const std::string& Get() const { return m_text; }
    void MakeUpperOem();
    void MakeLowerOem();
    void ToOem();
    void ToAnsi();
    // Stores a number text formatted for a PLC data type code of the driver interface.
    void SetNumberText(std::string_view text, int32_t dataType);

protected:
    std::string m_text;
};

// Unsigned value in the 16-bit range (0 to 65535), kept in 32 bits.
class DUnsigned : public DDataField {
public:
    DUnsigned() = default;
    explicit DUnsigned(uint32_t value) : m_value(value) {}

    bool IsEqual(const DDataField& other) const override;
    void CopyFrom(const DDataField& other) override;
    void GetText(std::string& text) const override;
    void SetText(std::string_view text) override;
    // The low 16 bits as one word.
    void Serialize(BinaryArchive& archive) override;
    bool IsValidText(std::string_view text) const override;
    bool IsValid() const override { return IsInRange(m_value); }
    bool Export(TextArchive& archive, int32_t index) const override;
    // Read with the TextArchive::ReadBool rule.
    bool Import(TextArchive& archive, int32_t index) override;
    bool IsFieldKind(int kind) const override;

    virtual bool IsInRange(uint32_t value) const;
    virtual uint32_t GetMin() const { return 0; }
    virtual uint32_t GetMax() const { return 65535; }
    // Whether the field holds the number as it is, from GetMin to GetMax; a number it holds
    // may still fail its checks, which report it.
    bool Holds(int64_t value) const { return value >= GetMin() && value <= GetMax(); }

    uint32_t GetValue() const { return m_value; }
    void SetValue(uint32_t value) { m_value = value; }

protected:
    uint32_t m_value = 0;
};

// Unsigned 32-bit value.
class DUnsignedLong : public DDataField {
public:
    DUnsignedLong() = default;
    explicit DUnsignedLong(uint32_t value) : m_value(value) {}

    bool IsEqual(const DDataField& other) const override;
    void CopyFrom(const DDataField& other) override;
    void GetText(std::string& text) const override;
    void SetText(std::string_view text) override;
    void Serialize(BinaryArchive& archive) override;
    bool IsValidText(std::string_view text) const override;
    bool IsValid() const override { return IsInRange(m_value); }
    bool Export(TextArchive& archive, int32_t index) const override;
    // A value that is not a number leaves the field as it was.
    bool Import(TextArchive& archive, int32_t index) override;
    bool IsFieldKind(int kind) const override;

    virtual bool IsInRange(uint32_t value) const;
    virtual uint32_t GetMin() const { return 0; }
    virtual uint32_t GetMax() const { return 4294967295u; }
    bool Holds(int64_t value) const { return value >= GetMin() && value <= GetMax(); }

    uint32_t GetValue() const { return m_value; }
    void SetValue(uint32_t value) { m_value = value; }

protected:
    uint32_t m_value = 0;
};

// Signed value in the 16-bit range (-32768 to 32767), kept in 32 bits.
class DInteger : public DDataField {
public:
    DInteger() = default;
    explicit DInteger(int32_t value) : m_value(value) {}

    bool IsEqual(const DDataField& other) const override;
    void CopyFrom(const DDataField& other) override;
    void GetText(std::string& text) const override;
    void SetText(std::string_view text) override;
    void Serialize(BinaryArchive& archive) override;
    bool IsValidText(std::string_view text) const override;
    bool IsValid() const override { return IsInRange(m_value); }
    bool Export(TextArchive& archive, int32_t index) const override;
    // Not clamped: the range is a matter of validation.
    bool Import(TextArchive& archive, int32_t index) override;
    bool IsFieldKind(int kind) const override;

    virtual bool IsInRange(int32_t value) const;
    virtual int32_t GetMin() const { return -32768; }
    virtual int32_t GetMax() const { return 32767; }
    bool Holds(int64_t value) const { return value >= GetMin() && value <= GetMax(); }

    int32_t GetValue() const { return m_value; }
    void SetValue(int32_t value) { m_value = value; }

protected:
    int32_t m_value = 0;
};

class DBoolean : public DDataField {
public:
    DBoolean() = default;
    explicit DBoolean(bool value) : m_value(value ? 1 : 0) {}

    bool IsEqual(const DDataField& other) const override;
    void CopyFrom(const DDataField& other) override;
    void GetText(std::string& text) const override;
    // True for GetTrueText, "On", "1" or "true", each in any case.
    void SetText(std::string_view text) override;
    // One 16-bit word, 0 or 1.
    void Serialize(BinaryArchive& archive) override;
    // Always "TRUE" or "FALSE".
    bool Export(TextArchive& archive, int32_t index) const override;
    bool Import(TextArchive& archive, int32_t index) override;
    bool IsFieldKind(int kind) const override;

    virtual const char* GetTrueText() const { return "TRUE"; }
    virtual const char* GetFalseText() const { return "FALSE"; }

    bool GetValue() const { return m_value != 0; }
    bool SetValue(bool value);

protected:
    uint8_t m_value = 0;
};

class DDouble : public DDataField {
public:
    DDouble() = default;
    explicit DDouble(double value) : m_value(value) {}

    bool IsEqual(const DDataField& other) const override;
    void CopyFrom(const DDataField& other) override;
    // "%G": six significant digits.
    void GetText(std::string& text) const override;
    // 0.0 when the text is not a number.
    void SetText(std::string_view text) override;
    void Serialize(BinaryArchive& archive) override;
    bool IsValidText(std::string_view text) const override;
    bool IsValid() const override { return IsInRange(m_value); }
    bool Export(TextArchive& archive, int32_t index) const override;
    bool Import(TextArchive& archive, int32_t index) override;
    bool IsFieldKind(int kind) const override;

    virtual bool IsInRange(double value) const;
    virtual double GetMin() const { return -1.7e300; }
    virtual double GetMax() const { return 1.7e300; }

    double GetValue() const { return m_value; }
    void SetValue(double value) { m_value = value; }

protected:
    double m_value = 0.0;
};

// One row of an enumerated field's value table.
struct EnumEntry {
    int32_t value;
    std::string displayText;  // empty until loaded from the string table
    const char* keyword;      // the text written to files
    uint32_t resourceId;      // string id of the display text; 0 = none
    int32_t flag;
};

// The static value table of an enumerated field class.
class EnumArray {
public:
    EnumArray(EnumEntry* entries, int count) : m_entries(entries), m_count(entries ? count : 0) {}

    int GetCount() const { return m_count; }
    const EnumEntry* GetEntry(int n) const;
    // Loads the display text of every row with a resource id, so the texts follow the
    // current language; returns the table. Texts that did not change are left in place.
    EnumArray& LoadTexts();
    bool IsEntrySelected(int n, int32_t value) const;
    int32_t GetEntryFlag(int n) const;

private:
    EnumEntry* m_entries;
    int m_count;
    // The resource module generation the texts were loaded under; 0 before the first load.
    uint64_t m_textsGeneration = 0;
};

// A value from a fixed table; files carry the row's keyword, dialogs its display text.
class DEnumerated : public DDataField {
public:
    bool IsEqual(const DDataField& other) const override;
    void CopyFrom(const DDataField& other) override;
    // The display text of the current value; empty when no row has it.
    void GetText(std::string& text) const override;
    // Matches display texts in any case; no match leaves the value.
    void SetText(std::string_view text) override;
    // One 16-bit word.
    void Serialize(BinaryArchive& archive) override;
    bool IsValidText(std::string_view text) const override;
    bool IsValid() const override { return IsValueAllowed(GetValue()); }
    // Writes the row's keyword; a value without a row writes nothing and still succeeds.
    bool Export(TextArchive& archive, int32_t index) const override;
    // Accepts the line only when the value is a row's keyword exactly (case matters).
    bool Import(TextArchive& archive, int32_t index) override;
    const char* GetChoiceText(int n) const override;
    int GetChoiceCount() const override;
    bool IsFieldKind(int kind) const override;

    virtual int32_t& GetValueStorage() = 0;
    virtual EnumArray& GetEnumArray() const = 0;
    virtual int GetEnumCount() const = 0;
    virtual void SetValue(int32_t value);
    virtual std::string GetKeywordText() const;
    virtual std::string GetOemText() const;
    // True when a row's keyword equals the text exactly; the value is then set.
    virtual bool SetFromKeyword(std::string_view keyword);
    virtual int32_t GetValue() const;
    // Dialogs offer only allowed values; the excluded value is never a valid choice.
    virtual bool IsValueAllowed(int32_t value) const { return value != GetExcludedValue(); }
    virtual int32_t GetExcludedValue() const { return 0; }
    // Whether a row of the table has the value.
    bool Holds(int64_t value) const;

private:
    const EnumEntry* findValue(int32_t value) const;
};

} // namespace td
