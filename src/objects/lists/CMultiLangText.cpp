/*
 * Lets one value be either a text of its own or a reference to a numbered library text. Index 0
 * means an own text; another index is looked up again on reading in multi-language mode, so m_text
 * and m_wide then act as a cache of the last fetched wording. The setters decide between writing
 * into the referenced number, adding a new library text and keeping the wording in the value.
 * Copying, storing an edited text and loading from an archive settle which number the value gets
 * and lean on those setters and reads for the rest.
 */
#include "objects/lists/CMultiLangText.h"

#include "platform/BinaryArchive.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/LanguageProject.h"
#include "objects/lists/OwnTextsScope.h"
#include "objects/lists/StoredTextsScope.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

#include <cctype>
#include <charconv>

namespace td {

namespace {

// The language state of one operation: the current project and what its tool answers.
struct LanguageState {
    // While own texts are forced the project counts as absent, which makes the other answers false
    // as well. It must stay the first member, because the initializers below read it.
    LanguageProject* project = AreOwnTextsForced() ? nullptr : GetCurrentLanguageProject();
    bool active = project && project->GetLangTool().IsMultiLanguageActive();
    bool indexDisplay = project && project->GetLangTool().IsIndexDisplayOn();
    bool unicodeMode() const { return project && project->IsUnicodeTextMode(); }
};

// Whether text has the stored form "@" followed by a digit.
bool looksStored(std::string_view text)
{
    // "@7" passes, "@" and "@x" do not. The cast is needed because isdigit is undefined for
    // negative char values, which 8-bit texts can contain.
    return text.size() > 1 && text[0] == '@' && std::isdigit(static_cast<unsigned char>(text[1]));
}

} // namespace

// Makes no test of the multi-language mode itself, so callers check that and a nonzero index
// first; otherwise an own text would be looked up as a number.
bool CMultiLangText::fetch()
{
    LanguageProject* project = GetCurrentLanguageProject();
    bool isUnicode = false;
    if (!project || !project->GetLibraryText(int32_t(m_index), m_text, m_wide, isUnicode))
        return false;
    m_unicode = isUnicode ? 1 : 0;
    return true;
}

const std::string& CMultiLangText::GetText()
{
    const LanguageState state;
    // The stored form is answered before any fetch, so on this path m_text keeps what it held. In
    // Unicode mode the wording itself comes from GetWideText.
    if (state.indexDisplay || (state.active && state.unicodeMode())) {
        m_result = GetStoredText();
        return m_result;
    }
    if (state.active && m_index != 0) {
        if (fetch())
            return m_text;
        m_result = kTextDeleted;
        return m_result;
    }
    return m_text;
}

const std::u16string& CMultiLangText::GetWideText()
{
    // Index display is not tested here: the wide read gives the wording even while GetText answers
    // "@n".
    const LanguageState state;
    if (state.active && m_index != 0 && !fetch()) {
        m_wideResult = u"Text deleted";
        return m_wideResult;
    }
    return m_wide;
}

std::string CMultiLangText::GetStoredText() const
{
    StoredRoom room;
    return std::string(GetStoredText(room));
}

std::string_view CMultiLangText::GetStoredText(StoredRoom& room) const
{
    if (!AreTextsStoredAsReferences())
        return m_text;
    // An own text has no number to show, so the result is empty and not "@0"; SetStoredText turns
    // either form back into index 0.
    if (m_index == 0)
        return {};
    room[0] = '@';
    // The largest index, 4294967295, needs 11 characters with the "@", so the 12 of the room
    // suffice. No null is appended; the view carries the length, 3 for "@42".
    const char* end = std::to_chars(room.data() + 1, room.data() + room.size(), m_index).ptr;
    return std::string_view(room.data(), size_t(end - room.data()));
}

int32_t CMultiLangText::GetLength()
{
    const LanguageState state;
    // A reference answers the library's maximum length for its number, not the length of the
    // wording in the current language.
    if (state.active && m_index != 0 && !state.indexDisplay)
        return state.project->GetMaxTextLength(int32_t(m_index));
    // A Unicode text of its own is as long as its wide form (its stored form is empty).
    if (state.active && state.unicodeMode() && !state.indexDisplay)
        return int32_t(m_wide.size());
    return int32_t(GetText().size());
}

void CMultiLangText::SetStoredText(std::string_view text)
{
    m_text = text;
    if (text.empty()) {
        m_index = 0;
        return;
    }
    unsigned number = 0;
    // The scan reads m_text because it needs a terminated string, which a view does not promise.
    // "@12" sets index 12 and leaves "@12" in m_text until a fetch replaces it; text without a
    // number leaves the index alone.
    if (text[0] == '@' && ScanC(m_text.c_str(), "@%u", &number) == 1) {
        m_index = number;
        if (number == 0)
            m_text.clear();
    }
}

void CMultiLangText::SetText(std::string_view text, bool keep)
{
    const LanguageState state;
    if (!state.active) {
        m_text = text;
        return;
    }
    if (state.indexDisplay) {
        // Typed input such as "@7" is taken as a reference only when the library has that number.
        // Otherwise the characters themselves become a library text and the index just set is
        // replaced.
        if (text.empty() || looksStored(text)) {
            SetStoredText(text);
            std::string ignored;
            std::u16string ignoredWide;
            bool isUnicode = false;
            if (state.project->GetLibraryText(int32_t(m_index), ignored, ignoredWide, isUnicode))
                return;
        }
        m_index = uint32_t(state.project->AddLibraryText(text, keep));
        return;
    }
    bool written = false;
    if (m_index != 0) {
        if (keep)
            written = state.project->SetLangText(int32_t(m_index), text);
        else
            m_index = 0;
    }
    // Empty text over an empty own text adds nothing to the library, while clearing "Stop" does
    // add an empty text. The comparison needs the old m_text, so the new wording is assigned only
    // afterwards.
    if (!written && m_index == 0 && (!text.empty() || text != m_text) && !AreNewTextsKeptOwn())
        m_index = uint32_t(state.project->AddLibraryText(text, keep));
    m_text = text;
}

void CMultiLangText::SetWideText(std::u16string_view text, bool keep)
{
    const LanguageState state;
    if (!state.active) {
        // A text of its own keeps its 8-bit form as well, which its width is read from.
        m_wide = text;
        m_text = WideToOem(text);
        return;
    }
    bool written = false;
    if (m_index != 0) {
        if (keep)
            written = state.project->SetLangTextW(int32_t(m_index), text);
        else
            m_index = 0;
    }
    if (!written && m_index == 0 && (!text.empty() || text != m_wide) && !AreNewTextsKeptOwn())
        m_index = uint32_t(state.project->AddLibraryTextW(text, keep));
    m_wide = text;
}

void CMultiLangText::SetFromField(CMultiLangText& other, bool keep)
{
    const LanguageState state;
    if (!state.active) {
        m_text = other.GetText();
        m_index = 0;
        return;
    }
    // The wording is passed as a copy, because other may be this very value and the setter changes
    // the fields the reference points to.
    if (state.unicodeMode())
        SetWideText(std::u16string(other.GetWideText()), keep);
    else
        SetText(std::string(other.GetText()), keep);
}

void CMultiLangText::AssignFrom(CMultiLangText& other, bool keep)
{
    const LanguageState state;
    if (!state.active) {
        m_text = other.GetText();
        m_wide = other.GetWideText();
        m_index = other.m_index;
    } else if (other.m_index == 0) {
        // A text of its own has no library text to share or duplicate: its wording is
        // taken over.
        m_index = 0;
        m_text = other.m_text;
        m_wide = other.m_wide;
        m_unicode = other.m_unicode;
    } else if (keep) {
        // Both values now refer to one number, so a later SetText with keep on either one changes
        // the wording the other shows.
        m_index = other.m_index;
        if (m_index == 0 && state.indexDisplay)
            m_text.clear();
    } else {
        m_index = uint32_t(state.project->CopyLibraryText(int32_t(other.m_index)));
    }
    // Called for its side effect: the read fetches the new number's wording into the own fields,
    // and its result is dropped.
    if (state.unicodeMode())
        GetWideText();
    else
        GetText();
}

void CMultiLangText::StoreEditedText(uint32_t number, int32_t tableIndex)
{
    const LanguageState state;
    if (!state.active)
        return;
    // The editor's own wording: an 8-bit own text holds no wide form.
    const bool unicode = state.unicodeMode();
    const std::string oem = m_text;
    const std::u16string wide = m_wide;
    if (number != 0 && (unicode ? state.project->SetLibraryTextW(int32_t(number), wide, tableIndex)
                                : state.project->SetLibraryText(int32_t(number), oem, tableIndex))) {
        m_index = number;
        return;
    }
    const bool reuse = state.project->GetLangTool().IsReuseOn();
    // Without this reset, a setter called with reuse on would write into the number the value
    // referred to before instead of adding a text.
    m_index = 0;
    if (unicode)
        SetWideText(wide, reuse);
    else
        SetText(oem, reuse);
}

void CMultiLangText::CopyFrom(CMultiLangText& other)
{
    // Copying onto itself in the new-text mode would drop the reference and add a needless library
    // text.
    if (&other == this)
        return;
    const LanguageState state;
    const int32_t mode = state.project ? state.project->GetLangTool().GetAssignMode() : CLangTool::kStandingMode;
    if (mode == CLangTool::kNewText) {
        if (state.unicodeMode())
            SetWideText(std::u16string(other.GetWideText()), false);
        else
            SetText(std::string(other.GetText()), false);
    } else if (mode == CLangTool::kShareIndex) {
        AssignFrom(other, true);
    } else {
        // The standing mode shares the number when texts are reused or indexes are shown;
        // otherwise the library text is duplicated.
        const bool reuse = state.project && state.project->GetLangTool().IsReuseOn();
        AssignFrom(other, reuse || state.indexDisplay);
    }
}

void CMultiLangText::Serialize(BinaryArchive& archive)
{
    const LanguageState state;
    const bool unicodeMode = state.unicodeMode();
    DTextLibraryTable* table = state.project ? state.project->GetCurrentTextTable() : nullptr;
    const uint32_t projectIdentity = state.project ? state.project->GetLanguageIdentity() : 0;
    // One is added so that 0 can mean no table: table 0 is written as 1.
    const uint32_t tableIdentity = table ? table->GetNumber() + 1 : 0;
    if (archive.IsStoring()) {
        // Both reads run for their fetch, so the record carries the current wording and stays
        // usable where the index means nothing. The order of the writes below must match the reads
        // of the loading part.
        GetText();
        GetWideText();
        archive.WriteString(m_text);
        archive.WriteUInt32(projectIdentity);
        archive.WriteUInt32(tableIdentity);
        archive.WriteUInt32(state.active ? 1 : 0);
        archive.WriteUInt32(m_index);
        archive.WriteUInt32(unicodeMode ? 1 : 0);
        archive.WriteUInt32(uint32_t(m_wide.size()));
        for (char16_t unit : m_wide)
            archive.WriteUInt16(unit);
        return;
    }
    // Everything is read before anything is changed, so a cut record leaves the value as
    // it was.
    std::string text = archive.ReadString();
    const uint32_t storedProject = archive.ReadUInt32();
    const uint32_t storedTable = archive.ReadUInt32();
    const bool storedActive = archive.ReadUInt32() != 0;
    const uint32_t storedIndex = archive.ReadUInt32();
    const bool storedUnicode = archive.ReadUInt32() != 0;
    const uint32_t length = archive.ReadUInt32();
    std::u16string wide;
    for (uint32_t n = 0; n < length; ++n)
        wide.push_back(archive.ReadUInt16());
    m_text = std::move(text);
    m_wide = std::move(wide);

    // A library text of the project the value was copied from that is still there.
    const auto sourceText = [&] {
        std::string ignored;
        std::u16string ignoredWide;
        bool isUnicode = false;
        // The same number in another project is a different text, so the identities must match
        // before the index is trusted. The lookup fills throwaway strings to leave the loaded
        // wording untouched.
        return storedActive && state.active && storedProject == projectIdentity &&
               state.project->GetLibraryText(int32_t(storedIndex), ignored, ignoredWide, isUnicode);
    };
    const bool shared = state.project && (state.project->GetLangTool().IsReuseOn() || state.indexDisplay);
    // The wording is converted to the form the current mode works with, since the setters at the
    // end take only that one. Such a record never shares its old number, but may still be
    // duplicated below.
    if (storedUnicode != unicodeMode) {
        if (storedUnicode)
            m_text = WideToOem(m_wide);
        else
            m_wide = OemToWide(m_text);
    } else if (shared && storedTable == tableIdentity && sourceText()) {
        m_index = storedIndex;
        return;
    }
    if (!shared && sourceText()) {
        // Pasted into the project it came from, the value gets a library text of its own
        // with the wording of every language, not only the current one.
        m_index = uint32_t(state.project->CopyLibraryText(int32_t(storedIndex)));
        if (unicodeMode)
            GetWideText();
        else
            GetText();
        return;
    }
    // What is left becomes a text of this project: with index 0 and keep false the setter adds a
    // new one. An empty wording equals the field already loaded, so it gets no number.
    m_index = 0;
    if (unicodeMode)
        SetWideText(std::u16string(m_wide), false);
    else
        SetText(std::string(m_text), false);
}

} // namespace td
