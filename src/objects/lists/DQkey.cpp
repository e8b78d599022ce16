/*
 * Models an expansion keyboard: a handful of fields of its own plus three lists it owns, for keys,
 * LEDs and text strips. The lists are created together, point back to the keyboard as their parent
 * and exist from construction on, so the other methods use them without a null test. Most
 * operations treat the keyboard's own fields first and then pass on to the lists. Defaults, checks
 * and the painter come from the keyboard converter of the current terminal, and each of these
 * steps copes with there being none.
 */
#include "objects/lists/DQkey.h"

#include "compiler/blocks/TOQkey.h"
#include "platform/BinaryArchive.h"
#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ReportCheckResult.h"
#include "core/TerminalChangeFields.h"
#include "core/TextArchive.h"
#include "core/TypeRegistry.h"
#include "core/VerifySeam.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DTextStripContainer.h"
#include "objects/lists/KeyboardPainterSeam.h"
#include "platform/Numbers.h"
#include "terminal/EditionTables.h"

namespace td {

namespace {

// Edition string of the expansion keyboard's name.
constexpr int32_t kKeyboardEdition = 22;

// Writes or reads one owned list behind a marker that says whether a list follows. In both
// directions the list is serialized without its parent: it is detached for writing and linked only
// after reading.
template <class List>
void serializeList(BinaryArchive& archive, std::unique_ptr<List>& list, DBase* owner)
{
    if (archive.IsStoring()) {
        archive.WriteObjectMarker(true);
        list->SetParent(nullptr);
        list->Serialize(archive);
        // Must follow the write, or the list would stay without its owner.
        list->SetParent(owner);
        return;
    }
    // Reading always builds a new list. Without a marker it stays as constructed, so the pointer
    // is never null afterwards. The old list is destroyed on the move, and pointers to it or its
    // children become invalid.
    auto read = std::make_unique<List>();
    if (archive.ReadObjectMarker())
        read->Serialize(archive);
    read->SetParent(owner);
    list = std::move(read);
}

} // namespace

int32_t GetQkeyStation(const DBase& keyboard)
{
    // A keyboard of another type answers 0.
    const auto* qkey = dynamic_cast<const DQkey*>(&keyboard);
    return qkey ? static_cast<int32_t>(qkey->station.GetValue()) : 0;
}

bool DQkey::IOEnableField::IsValidText(std::string_view text) const
{
    IOEnableField candidate;
    // The candidate is given this field as well as the text, and the object's own value stays
    // untouched while the converter judges.
    candidate.SetCandidateText(*this, text);
    return IsValueAcceptedBy<TOQkey>(kTypeId, &TOQkey::CheckIOEnable, candidate);
}

bool DQkey::IODimField::IsValidText(std::string_view text) const
{
    IODimField candidate;
    candidate.SetCandidateText(*this, text);
    return IsValueAcceptedBy<TOQkey>(kTypeId, &TOQkey::CheckIODim, candidate);
}

DQkey::DQkey()
{
    createLists();
}

DQkey::DQkey(const DQkey& other) : DSetupObject(other)
{
    // The lists cannot be shared between two keyboards, so the copy gets its own. They must exist
    // before Assign, which copies into them; Assign also replaces the defaults set here.
    createLists();
    Assign(other);
}

// Destroying the lists through std::unique_ptr needs their complete types, which are known here.
DQkey::~DQkey() = default;

// Replaces any lists the keyboard already has, so pointers into the old ones end here. SetDefaults
// comes last because it receives the whole keyboard and must find the lists in place and linked.
void DQkey::createLists()
{
    m_keys = std::make_unique<DKeyContainer>();
    m_leds = std::make_unique<DLEDContainer>();
    m_strips = std::make_unique<DTextStripContainer>();
    m_keys->SetParent(this);
    m_leds->SetParent(this);
    m_strips->SetParent(this);
    if (TOQkey* keyboards = GetTOQkeyForCurrentTerminal())
        keyboards->SetDefaults(*this);
}

bool DQkey::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    auto& keyboard = static_cast<DQkey&>(object);
    // The position in this table is the field's number, 0 for the station up to 5 for the LED
    // count. Numbers such as -1 or 6 answer false. The lists are not fields and are handled
    // separately by each method.
    DDataField* const fields[] = {&keyboard.station, &keyboard.ledAck,   &keyboard.ioEnable,
                                  &keyboard.ioDim,   &keyboard.numFKeys, &keyboard.numLEDs};
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

void DQkey::Assign(const DQkey& other)
{
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DQkey::EnumerateFields);
    // The contents go into the lists this keyboard already owns; the list objects themselves are
    // not exchanged. The size is computed after all three have been filled.
    m_keys->CopyFrom(*other.m_keys);
    m_leds->CopyContentsFrom(*other.m_leds);
    m_strips->CopyFrom(*other.m_strips);
    ComputeSize();
}

TerminalPainter* DQkey::GetKeyboardPainter(TerminalPainter* painter)
{
    TOQkey* keyboards = GetTOQkeyForCurrentTerminal();
    // Without a keyboard converter the caller's painter comes back unchanged; otherwise it is not
    // used.
    if (!keyboards)
        return painter;
    TerminalPainter* keyboardPainter = keyboards->GetQkeyPainter();
    // The link is set on each call before the painter is handed out, so it draws for this keyboard
    // and not for one linked earlier.
    LinkPainterToKeyboard(keyboardPainter, this);
    return keyboardPainter;
}

void DQkey::Init()
{
    DSetupObject::Init();
    // Init starts over with new lists, which drops all former keys, LEDs and strips.
    createLists();
}

void DQkey::CopyFrom(const DBase& other)
{
    if (const auto* keyboard = dynamic_cast<const DQkey*>(&other))
        Assign(*keyboard);
}

void DQkey::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DQkey::EnumerateFields);
    // The order of the lists is part of the binary format: reading has to meet them in the order
    // in which they were written.
    serializeList(archive, m_keys, this);
    serializeList(archive, m_leds, this);
    serializeList(archive, m_strips, this);
}

bool DQkey::ExportText(TextArchive& archive) const
{
    DBase* const lists[] = {m_keys.get(), m_leds.get(), m_strips.get()};
    return DBase::ExportText(archive) && ExportChildSections(archive, lists);
}

bool DQkey::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DQkey::EnumerateFields);
}

bool DQkey::ImportText(TextArchive& archive)
{
    // The list sections are read even if the base part fails, but only the base part's result is
    // returned.
    const bool result = DBase::ImportText(archive);
    // Sections find their list by type id, so their order in the text does not matter here; an
    // unknown id gets null.
    ImportMemberSections(archive, [this](int32_t typeId) -> DBase* {
        if (typeId == DKeyContainer::kTypeId)
            return m_keys.get();
        if (typeId == DLEDContainer::kTypeId)
            return m_leds.get();
        if (typeId == DTextStripContainer::kTypeId)
            return m_strips.get();
        return nullptr;
    });
    return result;
}

bool DQkey::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &DQkey::EnumerateFields) || DBase::ImportField(archive);
}

FieldEnumerator DQkey::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DQkey::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DBase::GetFieldEnumerator(level - 1);
}

bool DQkey::Check(DBase*)
{
    TOQkey* keyboards = GetTOQkeyForCurrentTerminal();
    if (!keyboards)
        return true;
    return ReportCheckResult(*this, CheckValidationCode(keyboards->CheckAll(*this, nullptr)));
}

bool DQkey::IsEqualTo(const DBase& other) const
{
    const auto* keyboard = dynamic_cast<const DQkey*>(&other);
    if (!keyboard)
        return AddVerifyPointIfFailed(*this, false, std::string());
    // Normally the first difference ends the work. In validate-all mode each list is still
    // compared, which is why the comparisons stand left of &&: with differing fields all three run
    // and the result stays false.
    bool result = CompareFieldList(*this, other, &DQkey::EnumerateFields);
    if (result || IsValidateAll())
        result = m_keys->IsEqualTo(*keyboard->m_keys) && result;
    if (result || IsValidateAll())
        result = m_leds->CompareContents(*keyboard->m_leds) && result;
    if (result || IsValidateAll())
        result = m_strips->IsEqualTo(*keyboard->m_strips) && result;
    return result;
}

bool DQkey::OnTerminalChange(bool apply)
{
    // The lists adapt only when the keyboard's own fields changed: a model with the same
    // keyboard keeps them whole. Then every list adapts, whatever the one before answered.
    if (!TerminalChangeFields(apply, *this, &DQkey::EnumerateFields))
        return false;
    m_leds->OnTerminalChange(apply);
    m_keys->OnTerminalChange(apply);
    m_strips->OnTerminalChange(apply);
    return true;
}

bool DQkey::ConvertIOToNewDriver()
{
    // Stops at the first part that fails, leaving the later ones unconverted. The text strips take
    // no part.
    return DBase::ConvertIOToNewDriver() && m_leds->ConvertIOToNewDriver() && m_keys->ConvertIOToNewDriver();
}

bool DQkey::CollectIOReferences(CRefIOTable& table)
{
    return DBase::CollectIOReferences(table) && m_keys->CollectIOReferences(table) &&
           m_leds->CollectIOReferences(table);
}

void DQkey::GetTypeDisplayName(std::string& name) const
{
    // Station 2 gives the keyboard's edition name followed by " 2".
    name = GetEditionString(kKeyboardEdition) + FormatC(" %u", station.GetValue());
}

bool DQkey::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    std::string name;
    GetTypeDisplayName(name);
    // One chain from the title to the closing separator: the first part that fails ends the
    // print-out with false. Keys and LEDs print their own bodies in between; the text strips are
    // not printed.
    return page.PrintDoubleSeparator() && page.PrintLabelValueMode(name, std::string(), PrintContext::kLineMode) &&
           PrintYesNoLine(page, "LED Acknowledge", ledAck.GetValue()) &&
           PrintIOField(page, "Enable I/O", ioEnable, std::string()) &&
           PrintIOField(page, "Dim I/O", ioDim, std::string()) &&
           page.PrintLabelValue("Nuber of function keys", numFKeys.GetTextValue()) &&
           page.PrintLabelValue("Number of LEDs", numLEDs.GetTextValue()) && page.PrintSeparator() &&
           m_keys->PrintBody(page, layout, range) && page.PrintSeparator() && m_leds->PrintBody(page, layout, range) &&
           page.PrintSeparator();
}

} // namespace td
