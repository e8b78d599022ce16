#pragma once
// The terminal Unicode font of a project: the 16 by 16 glyphs of the characters its
// Unicode language texts use, which the project sends to terminals that show Unicode
// texts (message UC). The glyphs come from the glyph file "glyph16.dat" in the program's
// folder, read once per program run into one table that every project shares: records of
// a 16-bit character code (little-endian) and 32 bytes of glyph rows from the top.

#include <array>
#include <cstdint>
#include <filesystem>
#include <set>

namespace td {

class TransferMessage;

using UnicodeGlyph = std::array<uint8_t, 32>;

class DUnicodeCharacters {
public:
    virtual ~DUnicodeCharacters() = default;

    // The compiled size last computed.
    virtual int32_t GetSize() const { return m_size; }
    // (record overheads D and E of the terminal + 34) for every collected character.
    virtual void ComputeSize();

    // The glyph of a code, loading the table on first use; all FF for a code without one.
    static UnicodeGlyph GetGlyph(char16_t code);
    static bool HasGlyph(char16_t code);
    // Reads the glyph file of the program's folder into the table, once per run whatever
    // the outcome; a failure is reported to the user and leaves what was read.
    static bool LoadGlyphs();

    // The codes of every text of the Unicode user languages (1000-1009) and user-defined
    // system languages (1200-1209), with 32-254 and 0x2518 added when there is any; none
    // unless the project uses a Unicode language.
    void CollectCharacters(std::set<char16_t>& codes) const;
    // Whether a user language or user-defined system language table of the current project
    // is a Unicode table; false without a project.
    static bool UsesUnicode();
    // Message UC with the glyph of every collected character, when the terminal's text
    // library converter supports Unicode tables; true when every message was accepted.
    bool SendToTerminal(TransferMessage& message) const;

    // Tests: forget the table and the load attempt, and read glyphs from another file.
    static void ResetGlyphTable();
    static void SetGlyphFile(const std::filesystem::path& path);

private:
    int32_t m_size = 0;
};

} // namespace td
