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

#include <memory>
#include <string>
#include <string_view>

namespace td {

class DTxAnaNumeric;
class DTxDigText;
class DTxObject;
class DTxStaticChar;
class DTxStaticString;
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
        // "No block" (4294967295) is above the 16 bits of an unsigned field: the key line
        // is read in full, and the document's word 65535 stands for it.
        bool Import(TextArchive& archive, int32_t index) override;
        void Serialize(BinaryArchive& archive) override;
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
    ~DAlarm() override;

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

    // ---- editing the line ----------------------------------------------------------------
    // The alarm text editor keeps no text model of its own: it forwards keys, mouse and
    // clipboard actions to these operations. Columns count from 0; a range is its first
    // column and the column after its last. A numeric or digital text field is always
    // taken whole. The editing state is transient: neither stored nor copied.
    void SetActive(bool active) { m_active = active; }
    bool IsActive() const { return m_active; }
    int32_t GetCursor() const { return m_cursor; }
    bool HasSelection() const { return m_hasSelection; }
    bool IsOverwrite() const { return m_overwrite; }
    void ClearSelectionFlags() { m_selecting = m_hasSelection = false; }
    // The column lies from the anchor to the end, both included.
    bool IsInSelection(int32_t column) const;
    // Anchor and end in ascending order.
    void GetSelection(int32_t& first, int32_t& last) const;
    bool IsSelectionForward() const { return m_selectionAnchor < m_selectionEnd; }
    DAlarm* GetClipboard() const { return m_clipboard.get(); }
    // A line part taken from the program's clipboard becomes the line's clipboard, for
    // PasteClipboard.
    void SetClipboard(std::unique_ptr<DAlarm> part) { m_clipboard = std::move(part); }

    // Cursor and selection; each answers whether it moved or changed something. extend is
    // set while Shift is held. Nothing moves while the editor is not active.
    bool CursorLeft(bool extend);
    bool CursorRight(bool extend);
    bool Home(bool extend);
    bool End(bool extend);
    bool SetSelecting(bool extend);
    bool ToggleOverwrite();
    // Moves the cursor as the edit control did after it took a character; whether the
    // character lies within the line and on no field.
    bool MoveCursorBy(int32_t delta);
    bool MouseDown(int32_t column, bool buttonDown);
    bool MouseMove(int32_t column, bool buttonDown);
    bool MouseUp(int32_t column);
    // Opens the property sheet of the field at the column.
    bool DoubleClick(int32_t column);
    // Orders the two columns and widens them to whole fields.
    void NormalizeSelection(int32_t& first, int32_t& last);

    // Editing; each answers whether it changed the line and marks the alarm and the
    // active document modified when it did.
    bool TypeChar(char c);
    bool InsertChar(char c);
    // Inserts the text at the cursor (as much of it as the line takes); whether all of it
    // went in.
    bool InsertString(std::string_view text);
    bool Delete();
    bool Backspace();
    bool DeleteAtCursor();
    bool DeleteSelection();
    // New fields at the cursor: their property sheet opens, and a cancelled sheet or a
    // field that does not fit takes the field out again. Null when nothing was inserted.
    DTxAnaNumeric* InsertAnaNumeric();
    DTxDigText* InsertDigText();
    DTxStaticChar* InsertStaticChar();
    DTxStaticString* NewStaticStringAtCursor();
    // A static string at the column showing a text of the library (8-bit or UTF-16).
    bool InsertTextObject(std::string_view text, int32_t column, uint32_t libraryIndex);
    bool InsertTextObjectW(std::u16string_view text, int32_t column, uint32_t libraryIndex);
    // Splits the static string under the cursor in two at the cursor.
    bool SplitAtCursor();
    // The line's own clipboard: Copy keeps the selected part, a successful paste of it
    // uses it up; a refused paste keeps it.
    bool Copy();
    bool Cut();
    bool PasteClipboard();
    std::unique_ptr<DAlarm> CopySelection();
    // A new line part holding the columns first to end (end not included); null when the
    // line does not reach that far.
    std::unique_ptr<DAlarm> CopyRange(int32_t first, int32_t end);
    // Moves the part's children into the line at the cursor (the part is emptied); false
    // when the project memory or the line cannot take them, the part then unchanged.
    bool Paste(DAlarm& part);
    bool PasteContainer(DAlarm& part);
    bool CanInsertAt(int32_t column);
    static bool IsAllowedChar(char c);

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
    // Whether the acknowledgement signal is reset after an acknowledge: the reset is chosen
    // and there is a signal to reset. The terminal is sent this and the print-out shows it
    // in place of "AckIOReset", which keeps the user's choice.
    bool ResetsAckSignal() const { return ackIOReset.GetValue() && !ioAck.IsEmpty(); }
    // Whether the alarm names no group on a model with alarm groups.
    bool LacksGroup() const;
    // The alarm takes "DEFAULT" (made when there is no group at all) or else the first
    // group, with a library text of its own for the name.
    void JoinDefaultGroup();
    // The alarm's own IO fields, then those of the dynamic texts of its text.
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

    bool moveCursorTo(int32_t column, bool extend, bool towardsStart);
    void snapSelectionEndLeft();
    void snapSelectionEndRight();
    void markLineModified();
    DTxObject* insertNewAtCursor(int32_t typeId);
    DTxObject* insertFieldAtCursor(int32_t typeId);
    // Takes the text of the static string right behind head into head.
    void joinWithNext(DTxStaticString& head);
    bool insertTextObject(std::unique_ptr<DTxStaticString> string, int32_t textLength, uint32_t libraryIndex);

    bool m_overwrite = false;
    bool m_mouseSelecting = false;
    bool m_active = false;
    bool m_selecting = false;
    bool m_hasSelection = false;
    int32_t m_selectionAnchor = 0;
    int32_t m_selectionEnd = 0;
    std::unique_ptr<DAlarm> m_clipboard;
};

// The alarm converter of the current terminal; null when the model has no alarms.
TOAlarm* GetTOAlarmForCurrentTerminal();

} // namespace td
