/*
 * Implements one table of the text library: a map of texts keyed by their number, plus four fields
 * of its own. Limits, defaults, checks and sending come from the current terminal's converter, and
 * each use copes with there being none. Texts are added as copies, and message texts are copied in
 * share mode so that they go on referring to the same library text. Export and printing go through
 * textsInOrder, so their output does not depend on the map's order. Changes to the content also
 * have to keep the parent's size in step.
 */
#include "objects/lists/DTextLibraryTable.h"

#include "compiler/blocks/TOTextLibraryTable.h"
#include "core/ActiveDocumentSeam.h"
#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DTextLibraryText.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <utility>

namespace td {

namespace {

// String resources GetTypeDisplayName builds the kind of a language table from.
constexpr uint32_t kUserLanguageText = 941;
constexpr uint32_t kSystemLanguageText = 942;
constexpr uint32_t kBuiltInText = 944;

// Null when the terminal has no text library converter, so callers test the result before using
// it.
TOTextLibraryTable* tableConverter()
{
    return GetFamilyConverter<TOTextLibraryTable>(DTextLibraryTable::kTypeId);
}

// The texts in ascending number order. Each text's number is taken once, not at every
// comparison of the sort (taking it is a cast).
std::vector<DBase*> textsInOrder(const DTextLibraryTable& table)
{
    // Numbers 30, 4 and 12 come out as 4, 12, 30. A child that is not a text has key -1 and would
    // sort to the front.
    std::vector<DBase*> texts;
    table.CollectChildren(texts);
    std::vector<std::pair<int32_t, DBase*>> numbered;
    numbered.reserve(texts.size());
    for (DBase* text : texts)
        numbered.emplace_back(table.GetKeyOf(*text), text);
    std::sort(numbered.begin(), numbered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t n = 0; n < numbered.size(); ++n)
        texts[n] = numbered[n].second;
    return texts;
}

} // namespace

bool DTextLibraryTable::NoField::IsValid() const
{
    // The number must fit in 16 bits: 65535 is valid, 65536 is not.
    return GetValue() < 65536;
}

size_t DTextLibraryTable::DescrField::GetMaxLength() const
{
    TOTextLibraryTable* converter = tableConverter();
    // Without a converter the limit is 0.
    return converter ? size_t(converter->GetMaxDescrLength()) : 0;
}

bool DTextLibraryTable::UniCodeField::IsSupported() const
{
    TOTextLibraryTable* converter = tableConverter();
    return converter && converter->IsUniCodeSupported(const_cast<UniCodeField&>(*this));
}

DTextLibraryTable::DTextLibraryTable(bool language)
{
    // The kind is set first, so that it is in place when the converter fills in the defaults.
    lang.SetValue(language);
    if (TOTextLibraryTable* converter = tableConverter())
        converter->SetDefaults(*this);
}

// Copying, comparing, serializing, export and import all walk this one list, so a field added here
// reaches all of them. The reference is cleared first and false is returned for an index outside
// the list, which ends a walk.
bool DTextLibraryTable::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DTextLibraryTable&>(object);
    *ref = FieldRef();
    DDataField* fields[] = {&self.no, &self.descr, &self.lang, &self.uniCode};
    if (n < 0 || size_t(n) >= std::size(fields))
        return false;
    ref->field = fields[n];
    return true;
}

// The key the map files a text under; FindText looks up the same value. Anything that is not a
// text gets -1, which no valid number can equal.
int32_t DTextLibraryTable::GetKeyOf(const DBase& child) const
{
    if (const auto* text = dynamic_cast<const DTextLibraryTextBase*>(&child))
        return int32_t(text->GetNumber());
    return -1;
}

bool DTextLibraryTable::CanContain(int32_t typeId) const
{
    return typeId == DTextLibraryText::kTypeId || typeId == DTextLibraryTextLang::kTypeId;
}

// A text already stored under the number is returned unchanged and nothing is marked modified;
// UpdateLangText is the method that overwrites. A new copy marks both the table and the active
// document.
DTextLibraryTextLang* DTextLibraryTable::AddText(const DTextLibraryTextLang& text)
{
    if (auto* existing = dynamic_cast<DTextLibraryTextLang*>(FindText(text.GetNumber())))
        return existing;
    auto copy = std::make_unique<DTextLibraryTextLang>();
    copy->CopyFrom(text);
    // Taken before release() empties the unique_ptr, since the pointer is needed for the result.
    DTextLibraryTextLang* added = copy.get();
    if (!Add(copy.release()))
        return nullptr;
    SetModified(true);
    SetActiveDocModified(true);
    return added;
}

DTextLibraryText* DTextLibraryTable::GetOrCreateText(const DTextLibraryText& text)
{
    if (auto* existing = dynamic_cast<DTextLibraryText*>(FindText(text.GetNumber())))
        return existing;
    auto copy = std::make_unique<DTextLibraryText>();
    {
        // The text in the table refers to the same library text as the one given.
        AssignModeScope share(CLangTool::kShareIndex);
        // Share mode covers only this copy; the block ends it before the text is added to the map.
        copy->CopyFrom(text);
    }
    DTextLibraryText* added = copy.get();
    if (!Add(copy.release()))
        return nullptr;
    SetModified(true);
    SetActiveDocModified(true);
    return added;
}

// Only overwrites: null when the number is not in the table. Unlike GetOrCreateText, it sets no
// modified mark itself.
DTextLibraryText* DTextLibraryTable::ReplaceText(const DTextLibraryText& text)
{
    auto* existing = dynamic_cast<DTextLibraryText*>(FindText(text.GetNumber()));
    if (existing) {
        AssignModeScope share(CLangTool::kShareIndex);
        existing->CopyFrom(text);
    }
    return existing;
}

DTextLibraryTextLang* DTextLibraryTable::UpdateLangText(const DTextLibraryTextLang& text)
{
    auto* existing = dynamic_cast<DTextLibraryTextLang*>(FindText(text.GetNumber()));
    if (!existing)
        return nullptr;
    // Must be read before CopyFrom replaces the text. An 8-bit text going from 10 to 14 bytes adds
    // 4 to the size; one that gets shorter adds a negative number.
    const auto before = int32_t(existing->text.Get().size());
    existing->CopyFrom(text);
    AddSize(int32_t(existing->text.Get().size()) - before);
    return existing;
}

bool DTextLibraryTable::RemoveText(uint32_t number)
{
    DBase* text = FindText(number);
    return text && Remove(text);
}

int32_t DTextLibraryTable::GetMaxTextLength()
{
    // Stays 0 for a table without texts.
    int32_t longest = 0;
    std::vector<DBase*> texts;
    CollectChildren(texts);
    for (DBase* child : texts) {
        int32_t length = 0;
        if (auto* lang = dynamic_cast<DTextLibraryTextLang*>(child))
            length = int32_t(lang->text.Get().size());
        else if (auto* text = dynamic_cast<DTextLibraryText*>(child))
            length = text->text.GetValue().GetLength();
        longest = std::max(longest, length);
    }
    return longest;
}

int32_t DTextLibraryTable::GetMaxTextCount()
{
    TOTextLibraryTable* converter = tableConverter();
    return converter ? converter->GetMaxTextCount() : 0;
}

int32_t DTextLibraryTable::GetMaxSize()
{
    TOTextLibraryTable* converter = tableConverter();
    return converter ? converter->GetMaxLanguageTableSize() : 0;
}

// The conversion runs whatever form the table has now: asking for Unicode on a Unicode table would
// rebuild the wide text from the 8-bit one. Call it only when the form really changes. Message
// texts are passed over.
void DTextLibraryTable::SetUnicode(bool on)
{
    uniCode.SetValue(on);
    std::vector<DBase*> texts;
    CollectChildren(texts);
    for (DBase* child : texts) {
        auto* text = dynamic_cast<DTextLibraryTextLang*>(child);
        if (!text)
            continue;
        if (on)
            text->textW.SetWideText(OemToWide(text->text.Get()));
        else
            text->text.SetText(WideToOem(text->textW.GetWideText()));
        // The text's own flag selects the form its fields offer, so it has to follow the table's.
        text->uniCode.SetValue(on);
    }
}

void DTextLibraryTable::AssignTexts(const DTextLibraryTable& other)
{
    // CopyFrom overwrites all four fields, so the two that stay are saved first and put back
    // afterwards. Keeping the number also keeps the table's place in the library's order. The kind
    // and the encoding are taken from the other table.
    const uint32_t number = GetNumber();
    const std::string description = descr.Get();
    CopyFrom(other);
    no.SetValue(number);
    descr.SetText(description);
}

bool DTextLibraryTable::ExportChildren(TextArchive& archive) const
{
    return ExportChildSections(archive, textsInOrder(*this));
}

void DTextLibraryTable::CopyFrom(const DBase& other)
{
    // Without this, RemoveAll would empty the source before it is copied.
    if (&other == this)
        return;
    {
        // A copied table's texts refer to the library texts of the original's.
        AssignModeScope share(CLangTool::kShareIndex);
        RemoveAll();
        CopyContentsFrom(other);
    }
    CopyFieldList(*this, other, &DTextLibraryTable::EnumerateFields);
    // Removing and adding passed their sizes on; the parent learns what the new sizes add.
    const int32_t passedOn = GetSize();
    // If GetSize gives 300 here and 320 after the recomputation, the parent is told only the 20
    // that are missing.
    ComputeSize();
    if (DBase* parent = GetParent())
        parent->AddSize(GetSize() - passedOn);
}

bool DTextLibraryTable::IsEqualTo(const DBase& other) const
{
    // Type and fields are compared first, so tables that differ there are told apart without
    // comparing their texts.
    return IsSameType(other) && CompareFieldList(*this, other, &DTextLibraryTable::EnumerateFields) &&
           DMapContainer::IsEqualTo(other);
}

void DTextLibraryTable::Serialize(BinaryArchive& archive)
{
    // The base part comes before this table's fields, and that order is part of the binary layout.
    DMapContainer::Serialize(archive);
    SerializeFieldList(archive, *this, &DTextLibraryTable::EnumerateFields);
}

bool DTextLibraryTable::ExportFields(TextArchive& archive) const
{
    return DMapContainer::ExportFields(archive) && ExportFieldList(archive, *this, &DTextLibraryTable::EnumerateFields);
}

bool DTextLibraryTable::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &DTextLibraryTable::EnumerateFields) || DMapContainer::ImportField(archive);
}

FieldEnumerator DTextLibraryTable::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DTextLibraryTable::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    // The level is lowered by one for the base class, so that each class tests it counted from
    // itself.
    return DMapContainer::GetFieldEnumerator(level - 1);
}

// The converter is called on the left of the &&, so it runs and reports its failures even when the
// base check has already failed. Swapping the operands would hide them.
bool DTextLibraryTable::Check(DBase* context)
{
    bool result = DMapContainer::Check(context);
    if (TOTextLibraryTable* converter = tableConverter()) {
        DDataField* field = nullptr;
        // The converter's checks report their own failures.
        result = converter->CheckAll(*this, &field) == 0 && result;
    }
    return result;
}

bool DTextLibraryTable::Compile(TransferMessage& message)
{
    TOTextLibraryTable* converter = tableConverter();
    // With no converter there is nothing to send, and this counts as success.
    return !converter || converter->Write(message, *this);
}

// Language tables are shown with their number counted from the start of their range: 1003 becomes
// user language 3, 1105 built-in system language 5 and 1200 system language 0. A message library
// such as 17 keeps its number.
void DTextLibraryTable::GetTypeDisplayName(std::string& name) const
{
    const uint32_t number = GetNumber();
    std::string kind;
    uint32_t n = number;
    if (number < kUserLanguageBase) {
        DMapContainer::GetTypeDisplayName(kind);
    } else if (number < kBuiltInBase) {
        kind = LoadResString(kUserLanguageText);
        n = number - kUserLanguageBase;
    } else if (number < kSystemLanguageBase) {
        kind = LoadResString(kBuiltInText) + " " + LoadResString(kSystemLanguageText);
        n = number - kBuiltInBase;
    } else {
        kind = LoadResString(kSystemLanguageText);
        n = number - kSystemLanguageBase;
    }
    // The description is held in the OEM code page already.
    name = FormatC("%s %u, %s", AnsiToOem(kind).c_str(), n, descr.Get().c_str());
}

bool DTextLibraryTable::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    // Prints the full number, not the one counted within its range. The width is a minimum, so 7
    // gives "Library  7" and 1003 gives "Library1003". The description is held in OEM, hence the
    // conversion of the whole line.
    if (!page.PrintLine(OemToAnsi(FormatC("Library%3d - %s", int(GetNumber()), descr.Get().c_str())), 0))
        return false;
    for (DBase* text : textsInOrder(*this))
        if (!text->PrintBody(page, layout, range))
            return false;
    return true;
}

} // namespace td
