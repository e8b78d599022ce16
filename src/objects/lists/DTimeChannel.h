#pragma once
// One time channel: a digital PLC signal that the terminal's clock sets during up to four
// weekly intervals, with a text naming the channel. What a model allows is its time
// channel converter's matter (compiler/blocks/TOTimeChannel.h).

#include "core/DBase.h"
#include "core/fields/DIOValue.h"
#include "objects/lists/DMultiLangString.h"

#include <array>

namespace td {

class ImportLineReader;
class TOTimeChannel;

class DTimeChannel : public DBase {
public:
    static constexpr int32_t kTypeId = 17;
    static constexpr int32_t kIntervals = 4;
    // The longest part of an interval's text.
    static constexpr size_t kMaxPartLength = 11;

    class IOField : public DIOValue {
    public:
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    class TextField : public DFMultiLangText {
    public:
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
        size_t GetMaxLength() const override;
    };

    // A day of the week, 1 Monday to 7 Sunday; 0 no day (empty keyword and text).
    class DayField : public DEnumerated {
    public:
        explicit DayField(const char* keyword) : m_keyword(keyword) {}
        const char* GetKeyword() const override { return m_keyword; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override;
        bool IsValueAllowed(int32_t value) const override { return value >= 0 && value <= 7; }
        // A decimal number is the value itself (a number outside the table leaves the
        // value); any other text the day whose display text it names, in any case.
        void SetText(std::string_view text) override;

    private:
        const char* m_keyword;
        int32_t m_value = 0;
    };
    // A time of day as four digits, hours and minutes; empty when not in use.
    class TimeField : public DString {
    public:
        explicit TimeField(const char* keyword) : m_keyword(keyword) {}
        const char* GetKeyword() const override { return m_keyword; }
        // A text from which a number of at most two digits is read, then a second one, is
        // stored as the two numbers of two digits each (8 as 0800); any other as it is.
        void SetText(std::string_view text) override;
        // Empty, or digits and blanks of hours 0-23 and minutes 0-59, or 24 hours 0
        // minutes; else validation code 1005.
        bool IsValidText(std::string_view text) const override;
        size_t GetMaxLength() const override { return kMaxPartLength; }

    private:
        const char* m_keyword;
    };

    // One weekly interval: start day, end day, start time and end time. In files four key
    // lines ("StartDay_N", "EndDay_N", "StartTime_N", "EndTime_N"); as text the four parts
    // joined by commas, the days by their display texts.
    class IntervalField : public DDataField {
    public:
        const char* GetKeyword() const override { return "Interval"; }
        bool IsEqual(const DDataField& other) const override;
        void CopyFrom(const DDataField& other) override;
        void GetText(std::string& text) const override;
        // A text with a part longer than 11 characters changes nothing.
        void SetText(std::string_view text) override;
        void Serialize(BinaryArchive& archive) override;
        // Both times valid and no part longer than 11 characters; else code 1005.
        bool IsValidText(std::string_view text) const override;
        bool IsValid() const override;
        bool Export(TextArchive& archive, int32_t index) const override;
        bool Import(TextArchive& archive, int32_t index) override;

        // No days and no times.
        bool IsUnused() const;

        DayField startDay{"StartDay"};
        DayField endDay{"EndDay"};
        TimeField startTime{"StartTime"};
        TimeField endTime{"EndTime"};
    };

    // The fields, then the converter's defaults when the model has a converter.
    DTimeChannel();
    // The same, then the values of other.
    DTimeChannel(const DTimeChannel& other);
    DTimeChannel& operator=(const DTimeChannel&) = delete;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);
    // The day table: 0 no day, 1 Monday to 7 Sunday.
    static EnumArray& GetDayTable();

    // Base part and every field of other, then the compiled size.
    void Assign(const DTimeChannel& other);
    // Reads a "TimeChannel" section of the older sectioned format, whose days count from
    // 0; true when the section was one.
    bool ImportLegacySection(ImportLineReader& reader);

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DTimeChannel>(); }
    void Init() override;
    void CopyFrom(const DBase& other) override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool OnTerminalChange(bool apply) override;
    bool IsSupportedByTerminal() const override;
    bool EditProperties(bool = false) override { return true; }
    // The converter's check, then a signal must be set.
    bool Check(DBase* context) override;
    bool IsEqualTo(const DBase& other) const override;
    // "Time channel <text>".
    void GetTypeDisplayName(std::string& name) const override;
    bool PrintKeepsTogether(PrintContext&, const PrintRange&) override { return true; }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    IOField io;
    TextField text;
    std::array<IntervalField, kIntervals> intervals;

private:
    void applyConverterDefaults();
};

// The time channel converter of the current terminal; null when the model has none.
TOTimeChannel* GetTOTimeChannelForCurrentTerminal();

} // namespace td
