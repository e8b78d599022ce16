/*
 * Copies, stores and checks a font whose style sits on top of a fixed font's name and size. The 3D
 * effect and the shadow share one number, m_effect, as 3 times the effect plus a shadow column of
 * 0 to 2, so each setter rebuilds it around the other's part. Width and height travel as numbers
 * of their own, since the size text "Resizable" has none to read.
 */
#include "core/fields/DFFont.h"

#include "platform/BinaryArchive.h"
#include "core/TextArchive.h"
#include "platform/Numbers.h"
#include "terminal/Terminal.h"

namespace td {

void DFFont::CopyFrom(const DDataField& other)
{
    DFFixedFont::CopyFrom(other);
    if (const auto* font = dynamic_cast<const DFFixedFont*>(&other)) {
        m_width = font->GetWidth();
        m_height = font->GetHeight();
    }
    // A source that is only a fixed font has no style to give, so the style here stays.
    if (const auto* font = dynamic_cast<const DFFont*>(&other)) {
        m_effect = font->m_effect;
        m_italic = font->m_italic;
        m_underline = font->m_underline;
    }
}

void DFFont::Serialize(BinaryArchive& archive)
{
    DFFixedFont::Serialize(archive);
    if (archive.IsStoring()) {
        archive.WriteUInt32(m_width);
        archive.WriteUInt32(m_height);
        archive.WriteInt32(m_effect);
        archive.WriteUInt32(m_italic);
        archive.WriteUInt32(m_underline);
        return;
    }
    // These replace the width and height the base read from the size text, which matters for
    // "Resizable". The order must match the writing above.
    m_width = archive.ReadUInt32();
    m_height = archive.ReadUInt32();
    m_effect = archive.ReadInt32();
    m_italic = archive.ReadUInt32() != 0 ? 1 : 0;
    m_underline = archive.ReadUInt32() != 0 ? 1 : 0;
}

bool DFFont::Export(TextArchive& archive, int32_t index) const
{
    std::string value = FormatC("%s,%ux%u", m_name.c_str(), m_width, m_height);
    if (TerminalHasResizableFonts())
        value += FormatC(",%u,%d,%u,%u", m_sizeText == ResizableSizeText() ? 1u : 0u, m_effect,
                         unsigned(m_italic), unsigned(m_underline));
    return archive.WriteString(GetKeyword(), value, index);
}

bool DFFont::Import(TextArchive& archive, int32_t index)
{
    if (!IsOwnKey(archive, index))
        return false;
    std::string value;
    archive.ReadString(value);
    char name[kMaxPartLength + 1] = {};
    unsigned width = m_width;
    unsigned height = m_height;
    unsigned resizable = 0;
    unsigned effect = 0;
    unsigned italic = 0;
    unsigned underline = 0;
    // The scan stops at the first part that does not match, and what it did not reach keeps its
    // starting value. "Standard,8x16" gives a count of 3: the size is taken and the style cleared.
    const int count = ScanC(value.c_str(), "%99[A-Za-z],%ux%u,%u,%u,%u,%u", name, &width, &height,
                            &resizable, &effect, &italic, &underline);
    if (count >= 1)
        m_name = name;
    m_width = width;
    m_height = height;
    m_effect = 0;
    m_italic = 0;
    m_underline = 0;
    const bool styleValid = count == 7 && resizable <= 1 && effect <= unsigned(kHighestEffect) &&
                            italic <= 1 && underline <= 1;
    if (styleValid) {
        m_effect = int32_t(effect);
        m_italic = uint8_t(italic);
        m_underline = uint8_t(underline);
    }
    if (styleValid && resizable == 1)
        m_sizeText = ResizableSizeText();
    else
        m_sizeText = FormatC("%ux%u", m_width, m_height);
    return true;
}

int DFFont::GetSizeCount() const
{
    return TerminalHasResizableFonts() ? kFixedSizeCount + 1 : kFixedSizeCount;
}

std::string DFFont::GetSizeName(int n) const
{
    // Index 8 gives the name without asking the terminal; GetSizeCount decides whether it is
    // counted.
    if (n == kFixedSizeCount)
        return ResizableSizeText();
    return DFFixedFont::GetSizeName(n);
}

void DFFont::SetEffect(int32_t effect)
{
    // Effect 2 on m_effect 5 (raised, shadow down) gives 2 * 3 + 5 % 3 = 8, sunken with the same
    // shadow.
    const int32_t row = (effect == 1 || effect == 2) ? effect : 0;
    m_effect = row * 3 + m_effect % 3;
}

int32_t DFFont::GetShadow() const
{
    switch (m_effect % 3) {
    case 1: return 3;
    case 2: return 4;
    default: return 0;
    }
}

void DFFont::SetShadow(int32_t shadow)
{
    const int32_t column = shadow == 3 ? 1 : shadow == 4 ? 2 : 0;
    m_effect = (m_effect / 3) * 3 + column;
}

uint8_t DFFont::PackStyle() const
{
    // Italic with effect number 8 and no underline packs to 0x88.
    return uint8_t((m_italic ? 0x80 : 0) | (m_underline ? 0x40 : 0) | (m_effect & 0x3F));
}

void DFFont::UnpackStyle(uint8_t style)
{
    m_italic = (style & 0x80) ? 1 : 0;
    m_underline = (style & 0x40) ? 1 : 0;
    m_effect = style & 0x3F;
}

int32_t DFFont::CheckOnTerminal(Terminal& terminal) const
{
    // The terminal's check takes a field it could change; it gets a copy.
    DFFont font(*this);
    return terminal.CheckFont(font);
}

std::unique_ptr<DFFixedFont> DFFont::MakeCandidate() const
{
    // A DFFont, so that the candidate goes through the CheckOnTerminal above, with no style set.
    return std::make_unique<DFFont>();
}

} // namespace td
