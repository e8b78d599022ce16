#include "core/TimeText.h"

#include "core/DDataField.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cctype>

namespace td {

namespace {

constexpr int32_t kInvalidTime = 1046;
// Parts are read into 32 bits; digits past this value are still consumed but not added.
constexpr int64_t kPartLimit = 0x7fffffff;

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

class Cursor {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}
    void SkipBlanks()
    {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t'))
            ++m_at;
    }
    bool AtEnd() const { return m_at >= m_text.size(); }
    char Peek() const { return m_text[m_at]; }
    void Skip() { ++m_at; }
    // A number at the cursor; false when no digit stands there.
    bool Number(int32_t& value)
    {
        if (AtEnd() || !isDigit(Peek()))
            return false;
        int64_t number = 0;
        for (; !AtEnd() && isDigit(Peek()); Skip())
            number = std::min(number * 10 + (Peek() - '0'), kPartLimit);
        value = static_cast<int32_t>(number);
        return true;
    }

private:
    std::string_view m_text;
    size_t m_at = 0;
};

} // namespace

bool ParseTimeParts(std::string_view text, int32_t& hours, int32_t& minutes, int32_t& seconds, char separator)
{
    Cursor cursor(text);
    int32_t* parts[] = {&hours, &minutes, &seconds};
    for (int part = 0; part < 3; ++part) {
        // A separator may end the text; anything after it, blanks too, must lead to a number.
        if (part > 0 && cursor.AtEnd())
            return true;
        cursor.SkipBlanks();
        int32_t value = 0;
        if (!cursor.Number(value))
            return false;
        *parts[part] = value;
        cursor.SkipBlanks();
        if (cursor.AtEnd())
            return true;
        if (part == 2 || cursor.Peek() != separator)
            return false;
        cursor.Skip();
    }
    return true;
}

std::string FormatTimeParts(int32_t a, int32_t b, int32_t c, char separator)
{
    return FormatC("%02d%c%02d%c%02d", a, separator, b, separator, c);
}

int64_t TimeTextToSeconds(const DDataField& field)
{
    std::string text;
    field.GetText(text);
    // As far as "%d:%d:%d" reads: "12-30" is 12 hours. Each part is read wide and kept in
    // 32 bits as the 32-bit library's %d keeps it, so a long run of digits never wraps.
    long long parts[3] = {0, 0, 0};
    ScanC(text.c_str(), "%lld:%lld:%lld", &parts[0], &parts[1], &parts[2]);
    return int64_t(SaturateInt32(parts[0])) * 3600 + int64_t(SaturateInt32(parts[1])) * 60
           + SaturateInt32(parts[2]);
}

void SetTimeTextSeconds(DDataField& field, int64_t seconds)
{
    seconds = std::max<int64_t>(seconds, 0);
    field.SetText(FormatC("%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                          static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60)));
}

int32_t CheckTimeText(DDataField& field)
{
    std::string text;
    field.GetText(text);
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    if (!ParseTimeParts(text, hours, minutes, seconds, ':'))
        return kInvalidTime;
    const std::string normal = FormatTimeParts(std::min(hours, 99), std::min(minutes, 59), std::min(seconds, 59), ':');
    if (normal != text)
        field.SetText(normal);
    return 0;
}

} // namespace td
