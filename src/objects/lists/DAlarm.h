#pragma once
// One alarm of the project: the watched signal, the acknowledgement signals, the alarm
// group, printing and history choices, a block to jump to, an e-mail list, a repeat flag
// and, for analog signals, a comparison; and its one-line alarm text as a row of text
// objects (static strings and characters, and on some models embedded numeric and
// digital text objects). What a model allows is its alarm converter's matter
// (compiler/blocks/TOAlarm.h).

#include "core/DContainer.h"
#include "core/DDataField.h"
#include "core/fields/DIOValue.h"
#include "objects/lists/DFGroupName.h"

#include <string>

namespace td {

class DTxObject;
class ImportLineReader;
class TOAlarm;

class DAlarm : public DContainer {
public:
    static constexpr int32_t kTypeId = 6;

    class IOActiveField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOActive"; }
        bool IsValidText(std::string_view text) const override;
    };
    class IOAckField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOAck"; }
        bool IsValidText(std::string_view text) const override;
    };
    class IORemoteAckField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IORemoteAck"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    class PrinterField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "Printer"; }
    };
    class AcknowledgeField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "Acknowledge"; }
    };
    class HistoryField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "History"; }
    };
    class AckIOResetField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "AckIOReset"; }
    };
    class GroupNameField : public DFGroupName {
    public:
        using DFGroupName::operator=;
        bool IsSupported() const override;
    };
    // 4294967295 means no block.
    class BlockNoField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "BlockNo"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class AlarmOnFallingField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "AlarmOnFalling"; }
        bool IsSupported() const override;
    };
    // Comma-separated numbers of the mail client's addresses.
    class MailToField : public DString {
    public:
        const char* GetKeyword() const override { return "MailTo"; }
        bool IsSupported() const override;
    };
    class TagIDField : public DUnsignedLong {
    public:
        const char* GetKeyword() const override { return "TagID"; }
    };
    class RepeatField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "Repeat"; }
        bool IsSupported() const override;
    };
    // 0 no comparison; 1 "=", 2 "!", 3 "<", 4 ">" compare an analog signal with
    // "ConditionValue".
    class ConditionField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "Condition"; }
        bool IsSupported() const override;
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 4; }
        // Every text is taken: a keyword outside the table gives 0.
        bool Import(TextArchive& archive, int32_t index) override;
        bool IsValidText(std::string_view) const override { return true; }
        bool IsValueAllowed(int32_t value) const override { return value >= 0 && value <= 4; }
        bool IsValueCondition() const { return m_value >= 1 && m_value <= 4; }

    private:
        int32_t m_value = 0;
    };
    class ConditionValueField : public DString {
    public:
        const char* GetKeyword() const override { return "ConditionValue"; }
        bool IsSupported() const override;
    };
    // The plain text of the line, kept in step with the text objects.
    class TextField : public DString {
    public:
        const char* GetKeyword() const override { return "Text"; }
        size_t GetMaxLength() const override;
        bool IsValidText(std::string_view text) const override;
    };

    DAlarm();
    DAlarm(const DAlarm& other);
    DAlarm& operator=(const DAlarm&) = delete;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // ---- the alarm line -------------------------------------------------------------
    // The terminal form: the first n columns, blanks where no text stands, embedded
    // objects rendered at their columns; static texts longer than their width (long
    // translations) go out whole and move the later children right, so the result may
    // exceed n.
    std::string RenderText(int32_t n);
    // The plain form stored in "Text": the first n columns; a child that starts inside the
    // one before it is moved to that one's end (only drawn there while library indexes
    // are shown).
    std::string RenderPlainText(int32_t n);
    // The line as UTF-16 text, at most n columns of rendered objects.
    std::u16string GetWideText(int32_t n);
    // The greatest end column of the children (0 without); the cursor follows back.
    int32_t RecomputeLength();
    int32_t GetLength() const { return m_length; }
    int32_t GetMaxLength() const { return m_maxLength; }
    // The first child that covers the column, with its list position; null when none.
    DTxObject* FindChildAt(int32_t column, Position* position = nullptr);
    // The child that covers the column, else the last one that ends at or before it.
    DTxObject* FindChildAtOrBefore(int32_t column, Position* position = nullptr);
    // Inserts a new child at its place in column order; an invalid position on failure
    // (the child is then the caller's).
    Position InsertChildByColumn(DTxObject* child);
    // Adds delta to the column of child and of every child after it.
    void ShiftChildren(DTxObject* child, int32_t delta);
    // Opens the property sheet of the dynamic child at the column; a confirmed change of
    // its width shifts the children after it. Whether the child was modified.
    virtual bool EditChildAt(int32_t column);
    char GetLineEndChar() const { return '\n'; }
    // The current model's maximum text length; 0 without terminal or converter.
    static int32_t GetAlarmConverterInfo();
    // The current model's digit limit of a digits-only entry; 0 without a converter.
    static int32_t GetConverterDigitLimit();

    // ---- order, copy, import ----------------------------------------------------------
    // The order of the alarm list: IOActive, IOAck, Text, Printer, Acknowledge, History,
    // AckIOReset, GroupName; alarms equal in all of these are ordered by their children
    // (type, column, content).
    bool IsLess(const DAlarm& other) const;
    bool IsGreater(const DAlarm& other) const;
    // -1, 0 or 1 in the order of IsLess.
    int Compare(const DAlarm& other) const;
    // Takes other's data; keeps its own text objects when both lines have the same types
    // of children in the same order (the static strings take other's texts).
    void CopyKeepingObjects(const DAlarm& other);
    // Reads an "Alarm" section of the older sectioned format; false when the section is
    // another.
    virtual bool ImportLegacySection(ImportLineReader& reader);

    // ---- object protocol ----------------------------------------------------------------
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DAlarm>(); }
    void Init() override;
    bool IsSupportedByTerminal() const override;
    bool CanContain(int32_t typeId) const override;
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    bool ImportText(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool Check(DBase* context) override;
    // "Alarm <text>".
    void GetTypeDisplayName(std::string& name) const override;
    bool OnTerminalChange(bool apply) override;
    bool CollectIOReferences(CRefIOTable& table) override;
    // The alarm converter writes and reads the alarm with its line (not child by child).
    bool Compile(TransferMessage& message) override { return DBase::Compile(message); }
    bool CheckCompile(TransferMessage& message) override { return DBase::CheckCompile(message); }
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    IOActiveField ioActive;
    IOAckField ioAck;
    IORemoteAckField ioRemoteAck;
    PrinterField printer;
    AcknowledgeField acknowledge;
    HistoryField history;
    AckIOResetField ackIOReset;
    GroupNameField groupName;
    BlockNoField blockNo;
    AlarmOnFallingField alarmOnFalling;
    MailToField mailTo;
    TagIDField tagID;
    RepeatField repeat;
    ConditionField condition;
    ConditionValueField conditionValue;
    TextField text;

private:
    void setUpLine();
    void copyOwnFields(const DAlarm& other);

    int32_t m_maxLength = 0;
    int32_t m_lastColumn = 0;
    int32_t m_length = 0;
    int32_t m_cursor = 0;
};

// The alarm converter of the current terminal; null when the model has no alarms.
TOAlarm* GetTOAlarmForCurrentTerminal();

} // namespace td
