#include "core/fields/DFFixedFont.h"

#include "platform/BinaryArchive.h"
#include "core/ProjectAccessors.h"
#include "core/TextArchive.h"
#include "core/Validation.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr uint32_t kResizableTextId = 21096;

const char* const kSizeNames[] = {"5x5", "6x8", "8x8", "8x16", "12x16", "16x8", "16x16", "32x32"};

// Up to nine decimal digits from position on, so that the number fits without overflow;
// false when there are none or more.
bool readPlainNumber(std::string_view text, size_t& position, unsigned& value)
{
    constexpr size_t kMaxDigits = 9;
    const size_t start = position;
    unsigned number = 0;
    while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
        if (position - start == kMaxDigits)
            return false;
        number = number * 10 + unsigned(text[position] - '0');
        ++position;
    }
    if (position == start)
        return false;
    value = number;
    return true;
}

// The usual size text, digits "x" digits, read as "%ux%u" reads it, without the C
// library's scanner: every object with a font sets one when it is made. False for any
// other form (white space, a sign, a missing part, a long number), which is left to the
// scanner and its rules.
bool readPlainSize(std::string_view text, unsigned& width, unsigned& height)
{
    size_t position = 0;
    unsigned w = 0;
    unsigned h = 0;
    if (!readPlainNumber(text, position, w) || position >= text.size() || text[position] != 'x')
        return false;
    ++position;
    if (!readPlainNumber(text, position, h))
        return false;
    width = w;
    height = h;
    return true;
}

} // namespace

std::string DFFixedFont::ResizableSizeText()
{
    return LoadResString(kResizableTextId);
}

bool DFFixedFont::IsEqual(const DDataField& other) const
{
    const auto* font = dynamic_cast<const DFFixedFont*>(&other);
    return font && font->GetTextValue() == GetTextValue();
}

void DFFixedFont::CopyFrom(const DDataField& other)
{
    if (const auto* font = dynamic_cast<const DFFixedFont*>(&other))
        SetText(font->GetTextValue());
}

void DFFixedFont::GetText(std::string& text) const
{
    text = m_name + "," + m_sizeText;
}

void DFFixedFont::SetText(std::string_view text)
{
    const size_t comma = text.find(',');
    const std::string_view name = text.substr(0, comma);
    if (name.empty())
        return;
    m_name = name.substr(0, kMaxPartLength);
    if (comma == std::string_view::npos)
        return;
    const std::string_view rest = text.substr(comma + 1);
    const std::string_view size = rest.substr(0, rest.find(','));
    if (!size.empty())
        SetSizeText(size.substr(0, kMaxPartLength));
}

bool DFFixedFont::SetSizeText(std::string_view text)
{
    m_sizeText = text;
    unsigned width = m_width;
    unsigned height = m_height;
    if (!readPlainSize(m_sizeText, width, height))
        ScanC(m_sizeText.c_str(), "%ux%u", &width, &height);
    m_width = width;
    m_height = height;
    return true;
}

std::string DFFixedFont::GetSizeName(int n) const
{
    if (n >= 0 && n < kFixedSizeCount)
        return kSizeNames[n];
    return {};
}

void DFFixedFont::Serialize(BinaryArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteString(m_name);
        archive.WriteString(m_sizeText);
        return;
    }
    m_name = archive.ReadString();
    SetSizeText(archive.ReadString());
}

bool DFFixedFont::TerminalHasResizableFonts()
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal && terminal->SupportsResizableFonts();
}

int32_t DFFixedFont::CheckOnTerminal(Terminal& terminal) const
{
    // The terminal's check takes a field it could change; it gets a copy.
    DFFixedFont font(*this);
    return terminal.CheckFixedFont(font);
}

std::unique_ptr<DFFixedFont> DFFixedFont::MakeCandidate() const
{
    return std::make_unique<DFFixedFont>();
}

bool DFFixedFont::IsValid() const
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal && CheckValidationCode(CheckOnTerminal(*terminal));
}

bool DFFixedFont::IsValidText(std::string_view text) const
{
    const std::unique_ptr<DFFixedFont> candidate = MakeCandidate();
    candidate->SetSizeText(text);
    return candidate->IsValid();
}

bool DFFixedFont::Export(TextArchive& archive, int32_t index) const
{
    return archive.WriteString(GetKeyword(), GetTextValue(), index);
}

bool DFFixedFont::Import(TextArchive& archive, int32_t index)
{
    if (!IsOwnKey(archive, index))
        return false;
    std::string_view text;
    archive.ReadString(text);
    SetText(text);
    return true;
}

bool DFFixedFont::SetResizableSize(uint32_t width, uint32_t height)
{
    if (IsResizable()) {
        m_width = width;
        m_height = height;
    }
    return true;
}

bool DFFixedFont::IsResizable() const
{
    return TerminalHasResizableFonts() && m_sizeText == ResizableSizeText();
}

} // namespace td
