/*
 * Gathers the character codes that a project's Unicode language texts use and turns them into a
 * compiled size or a series of terminal messages with one bitmap per code. Codes are collected
 * afresh for each of these, into an ordered set that drops duplicates. Bitmaps come from one table
 * kept for the whole process, filled from the glyph file on first need. Choosing another file
 * therefore has an effect only before that first load or after a reset.
 */
#include "objects/lists/DUnicodeCharacters.h"

#include "compiler/blocks/TOTextLibraryTable.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "objects/lists/LanguageProject.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/ProgressSink.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <fstream>
#include <optional>
#include <unordered_map>

namespace td {

namespace {

constexpr const char* kGlyphFileName = "glyph16.dat";
constexpr size_t kRecordSize = 34;
// The progress window moves on every 1000 records.
constexpr size_t kProgressStep = 1000 * kRecordSize;
// Only the initial bucket count of the map; it does not limit the number of glyphs.
constexpr size_t kBuckets = 44497;
constexpr uint32_t kReading = 34007;
constexpr uint32_t kFileNotFound = 61713;
constexpr uint32_t kReadError = 61722;
constexpr int32_t kUnicodeMessage = 48;  // "UC"
constexpr int32_t kUnicodeStep = 30;
// A message is sent before a record when fewer data bytes than this remain.
constexpr int32_t kRecordRoom = 100;
constexpr uint32_t kUserLanguages = 1000;
constexpr uint32_t kSystemLanguages = 1200;
constexpr uint32_t kLanguageCount = 10;
constexpr char16_t kFrameCharacter = 0x2518;

struct GlyphTable {
    std::unordered_map<char16_t, UnicodeGlyph> glyphs{kBuckets};
    bool loadAttempted = false;
    std::optional<std::filesystem::path> file;  // tests read another file
};

// The instance is created on the first call, so no other static object can meet it before it is
// constructed.
GlyphTable& table()
{
    static GlyphTable instance;
    return instance;
}

void reportFileError(uint32_t messageId, const std::filesystem::path& path)
{
    GetUserPrompt().ShowMessage(FormatC(LoadResString(messageId).c_str(), path.string().c_str()), std::string(),
                                UserPrompt::Icon::Error);
}

bool readGlyphFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::error_code error;
    const uintmax_t length = std::filesystem::file_size(path, error);
    if (!file || error) {
        reportFileError(kFileNotFound, path);
        return false;
    }
    // The reading has its own window with Cancel; a window open around it (a project
    // being read) is left as it is.
    ProgressSink* around = GetProgressSink();
    const ProgressWindowScope window(LoadResString(kReading) + "...", int64_t(length));
    // Null when the scope above opened no window of its own; the loop then reports no progress and
    // cannot be cancelled.
    ProgressSink* progress = GetProgressSink() != around ? GetProgressSink() : nullptr;
    GlyphTable& glyphs = table();
    size_t read = 0;
    size_t sinceAdvance = 0;
    uint8_t record[kRecordSize];
    // One leftover byte is ignored, while 2 to 33 count as a truncated record. A length of 69
    // reads two records and succeeds; 70 reads the same two, then fails and keeps both glyphs.
    while (length - read >= 2) {
        if (length - read < kRecordSize) {
            reportFileError(kReadError, path);
            return false;
        }
        if (!file.read(reinterpret_cast<char*>(record), kRecordSize)) {
            reportFileError(kReadError, path);
            return false;
        }
        read += kRecordSize;
        // A code that occurs twice keeps the glyph of its later record. The bytes 16 04 give code
        // 0x0416.
        UnicodeGlyph& glyph = glyphs.glyphs[char16_t(record[0] | (record[1] << 8))];
        std::copy(record + 2, record + kRecordSize, glyph.begin());
        sinceAdvance += kRecordSize;
        if (progress && sinceAdvance >= kProgressStep) {
            progress->Advance(int64_t(sinceAdvance));
            sinceAdvance = 0;
            // A cancel ends the reading like a failure; the glyphs read so far stay.
            if (progress->IsCancelled()) {
                reportFileError(kReadError, path);
                return false;
            }
        }
    }
    return true;
}

void addTableTexts(const DTextLibraryTable& languageTable, std::set<char16_t>& codes)
{
    auto& texts = const_cast<DTextLibraryTable&>(languageTable);
    for (DBase* child = texts.GetFirst(); child; child = texts.GetNext()) {
        if (const auto* text = dynamic_cast<const DTextLibraryTextLang*>(child))
            codes.insert(text->textW.GetWideText().begin(), text->textW.GetWideText().end());
    }
}

// The Unicode tables among the user languages and user-defined system languages.
std::vector<const DTextLibraryTable*> unicodeTables()
{
    std::vector<const DTextLibraryTable*> tables;
    DTextLibrary* library = GetTextLibrary();
    if (!library)
        return tables;
    for (const uint32_t base : {kUserLanguages, kSystemLanguages}) {
        for (uint32_t n = 0; n < kLanguageCount; ++n) {
            const DTextLibraryTable* languageTable = library->FindTable(base + n);
            if (languageTable && languageTable->IsUnicode())
                tables.push_back(languageTable);
        }
    }
    return tables;
}

} // namespace

bool DUnicodeCharacters::LoadGlyphs()
{
    GlyphTable& glyphs = table();
    if (glyphs.loadAttempted)
        return true;
    // Set before the reading, so a missing or damaged file is reported once and not again for
    // every character looked up. Later calls return true whatever the first one gave.
    glyphs.loadAttempted = true;
    return readGlyphFile(glyphs.file.value_or(ProgramDirectory() / kGlyphFileName));
}

UnicodeGlyph DUnicodeCharacters::GetGlyph(char16_t code)
{
    LoadGlyphs();
    UnicodeGlyph glyph;
    glyph.fill(0xFF);
    const auto found = table().glyphs.find(code);
    return found == table().glyphs.end() ? glyph : found->second;
}

bool DUnicodeCharacters::HasGlyph(char16_t code)
{
    LoadGlyphs();
    return table().glyphs.count(code) != 0;
}

void DUnicodeCharacters::ResetGlyphTable()
{
    table().glyphs.clear();
    table().loadAttempted = false;
}

void DUnicodeCharacters::SetGlyphFile(const std::filesystem::path& path)
{
    // An empty path restores the default file. Glyphs already loaded stay until ResetGlyphTable is
    // called, which keeps this path.
    table().file = path.empty() ? std::nullopt : std::optional<std::filesystem::path>(path);
}

bool DUnicodeCharacters::UsesUnicode()
{
    return !unicodeTables().empty();
}

void DUnicodeCharacters::CollectCharacters(std::set<char16_t>& codes) const
{
    LanguageProject* project = GetCurrentLanguageProject();
    if (!project || !project->GetLangTool().HasUnicodeLanguage())
        return;
    for (const DTextLibraryTable* languageTable : unicodeTables())
        addTableTexts(*languageTable, codes);
    // Tested before the fixed codes go in, so a project without Unicode text gets none of them.
    // Codes the caller passed in count too, since the set is not cleared here.
    if (codes.empty())
        return;
    // These are 223 codes. A project whose only text is the character 0x0416 ends with 225: that
    // one, these and the frame character.
    for (char16_t code = 32; code <= 254; ++code)
        codes.insert(code);
    codes.insert(kFrameCharacter);
}

void DUnicodeCharacters::ComputeSize()
{
    std::set<char16_t> codes;
    CollectCharacters(codes);
    Terminal* terminal = GetCurrentTerminal();
    // Without a terminal, 4 stands in for the two overheads: 225 codes then give (4 + 34) * 225 =
    // 8550.
    const int32_t overhead = terminal ? terminal->GetRecordSizePartD() + terminal->GetRecordSizePartE() : 4;
    m_size = (overhead + 34) * int32_t(codes.size());
}

bool DUnicodeCharacters::SendToTerminal(TransferMessage& message) const
{
    Terminal* terminal = GetCurrentTerminal();
    auto* converter = terminal ? dynamic_cast<TOTextLibraryTable*>(terminal->GetTOTextLibraryTable()) : nullptr;
    // A terminal that takes no Unicode tables needs no message, which counts as success.
    if (!converter || !converter->SupportsUnicodeTables())
        return true;
    message.status = kUnicodeStep;
    message.Reset(kUnicodeMessage);
    if (!message.BeginGroup())
        return false;
    std::set<char16_t> codes;
    CollectCharacters(codes);
    for (const char16_t code : codes) {
        // Tested before the record is built, so that a code and its bitmap are not begun in a
        // nearly full message.
        if (message.GetRemainingSpace() < kRecordRoom && !message.Send(0, true))
            return false;
        const UnicodeGlyph glyph = GetGlyph(code);
        std::string bitmap;
        // Two upper-case hex digits for each byte make 64 characters; a code without a glyph sends
        // 64 times F.
        for (const uint8_t byte : glyph)
            bitmap += FormatC("%2.2X", byte);
        if (!message.AddShort(int32_t(code)) || !message.AddString(bitmap))
            return false;
    }
    if (!message.EndGroup())
        return false;
    return message.Send(0, false);
}

} // namespace td
