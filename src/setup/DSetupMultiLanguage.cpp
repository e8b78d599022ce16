/*
 * Keeps the multi-language settings and ties them to the current terminal model and the project's
 * text library. Copying, comparing, storing, text export and import, printing and the change of
 * terminal all walk the one numbered field list that EnumerateFields defines. The per-language
 * accessors take a language table, turn its number into a slot with userIndex and work on that
 * slot of the parallel arrays. The model's converter is looked up anew for each question about
 * support, defaults or validity, and a model without one supports none of the fields that ask it.
 * Setting a user-defined system language can also create or alter a table in the library.
 */
#include "setup/DSetupMultiLanguage.h"

#include "compiler/settings/TOSetupMultiLanguage.h"
#include "core/ActiveDocumentSeam.h"
#include "core/PrintWalker.h"
#include "core/ProjectAccessors.h"
#include "core/ReportCheckResult.h"
#include "core/TerminalChangeFields.h"
#include "core/TypeRegistry.h"
#include "core/Validation.h"
#include "core/fields/DFFont.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/LanguageProject.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "setup/NewSystemLanguageSeam.h"
#include "terminal/Terminal.h"

#include <cstring>

namespace td {

namespace {

constexpr uint32_t kUserDefinedWillBeDeleted = 35126;
constexpr uint32_t kCreateSystemLanguage = 35127;
constexpr int32_t kNotWordSignal = 1012;
// The position in this array is the offset from the first menu command, so "8x8" is 30276 and
// "16x16" is 30280. Reordering the sizes would change what the commands select.
constexpr const char* kFontSizes[] = {"8x8", "8x16", "12x16", "16x8", "16x16"};
constexpr int32_t kFirstFontCommand = 30276;
// The built-in system languages are values 0-9, the user-defined ones 10-19.
constexpr uint32_t kUserDefinedSystemLanguages = 10;
// The last accepted value, 19, is also the maximum of SysLangField.
constexpr uint32_t kSystemLanguageValues = 20;

// Gives null when the current model has no converter for these settings, so callers test the
// result before use.
TOSetupMultiLanguage* multiLanguageConverter()
{
    return GetFamilyConverter<TOSetupMultiLanguage>(DSetupMultiLanguage::kTypeId);
}

} // namespace

bool DSetupMultiLanguage::EnableField::IsSupported() const
{
    TOSetupMultiLanguage* rules = multiLanguageConverter();
    return rules && rules->IsEnableSupported();
}

bool DSetupMultiLanguage::IOField::IsSupported() const
{
    TOSetupMultiLanguage* rules = multiLanguageConverter();
    return rules && rules->IsIOSupported();
}

bool DSetupMultiLanguage::CharSetField::IsSupported() const
{
    TOSetupMultiLanguage* rules = multiLanguageConverter();
    return rules && rules->IsCharSetSupported();
}

bool DSetupMultiLanguage::CharSetField::IsValueAllowed(int32_t value) const
{
    // The converter judges a field and not a bare number, so the candidate travels in a temporary
    // field and the stored value stays as it is.
    CharSetField probe;
    probe.SetValue(value);
    return CharacterSetField::IsValueAllowed(value) &&
           IsValueAcceptedBy<TOSetupMultiLanguage>(kTypeId, &TOSetupMultiLanguage::CheckCharSet,
                                                   static_cast<DDataField&>(probe));
}

bool DSetupMultiLanguage::SysLangField::IsSupported() const
{
    TOSetupMultiLanguage* rules = multiLanguageConverter();
    return rules && rules->IsSysLangSupported();
}

// An empty register passes because the register is optional. An analog signal goes on to the
// general signal check, and anything else is refused with code 1012.
bool DSetupMultiLanguage::IOField::IsValid() const
{
    if (IsEmpty())
        return true;
    if (IsAnalog())
        return DIOValue::IsValid();
    CheckValidationCode(kNotWordSignal);
    return false;
}

// The text must match one of the five sizes exactly, so "8X16" or " 8x16" is refused with code
// 1005.
bool DSetupMultiLanguage::FontField::IsValidText(std::string_view text) const
{
    for (const char* size : kFontSizes) {
        if (text == size)
            return true;
    }
    CheckValidationCode(1005);
    return false;
}

void DSetupMultiLanguage::FontField::SetFromCommand(int32_t command)
{
    // Command 30278 gives 2 and so "12x16". A command below the first one gives a negative number,
    // which the test in the next statement catches before it can index the array.
    const int32_t n = command - kFirstFontCommand;
    SetText(n >= 0 && n < int32_t(std::size(kFontSizes)) ? kFontSizes[n] : "8x16");
}

int32_t DSetupMultiLanguage::FontField::GetFontNumber(Terminal& terminal) const
{
    // The terminal looks fonts up by a font object, so a temporary one is built that carries just
    // this field's size.
    DFFont font;
    font.SetSizeText(m_text);
    return terminal.GetFontIndex(&font);
}

void DSetupMultiLanguage::FontField::SetFromFontNumber(Terminal& terminal, int32_t number)
{
    DFFont font;
    // The font starts with the current size, so that a number the terminal does not name brings
    // the same text back.
    font.SetSizeText(m_text);
    terminal.GetFontName(number, font);
    SetText(font.GetSizeText());
}

int32_t DSetupMultiLanguage::FontField::GetCommand() const
{
    for (size_t n = 0; n < std::size(kFontSizes); ++n) {
        if (m_text == kFontSizes[n])
            return kFirstFontCommand + int32_t(n);
    }
    // Text that matches no size answers with 30277, the command of "8x16", the same fallback that
    // SetFromCommand uses.
    return kFirstFontCommand + 1;
}

DSetupMultiLanguage::DSetupMultiLanguage()
{
    Init();
}

// The fonts and the switch get values that hold for a model without a converter. SetDefaults runs
// last so that the model's own defaults win over them. Without a converter the remaining fields
// keep what they hold.
void DSetupMultiLanguage::Init()
{
    TOSetupMultiLanguage* rules = multiLanguageConverter();
    for (FontField& size : font)
        size.SetText(rules ? rules->GetDefaultFontName() : "8x16");
    enable.SetValue(false);
    if (rules)
        rules->SetDefaults(*this);
}

// Fields 0 and 1 are the switch and the register; after them come four blocks of ten: 2-11
// character sets, 12-21 system languages, 22-31 Unicode languages and 32-41 fonts. The copy,
// compare, archive, print and terminal change methods all rely on this numbering, so a new field
// or another order affects them together.
bool DSetupMultiLanguage::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupMultiLanguage&>(object);
    *ref = FieldRef();
    if (n == 0) {
        ref->field = &self.enable;
        return true;
    }
    if (n == 1) {
        ref->field = &self.io;
        return true;
    }
    // For n = 25 this gives block 2 and index 3, the Unicode language of the fourth user language.
    // For n = 42 the block is 4, which ends the list.
    const int array = (n - 2) / kLanguages;
    const int index = (n - 2) % kLanguages;
    // The test for n below 2 is needed besides the block test, because division rounds towards
    // zero: n = -1 would give block 0 with index -3.
    if (n < 2 || array >= 4)
        return false;
    ref->index = index;
    switch (array) {
    case 0: ref->field = &self.charSet[size_t(index)]; break;
    case 1: ref->field = &self.sysLang[size_t(index)]; break;
    case 2: ref->field = &self.unicodeLang[size_t(index)]; break;
    default: ref->field = &self.font[size_t(index)]; break;
    }
    return true;
}

int32_t DSetupMultiLanguage::GetLanguageIndex(const DTextLibraryTable* table)
{
    if (!table || table->GetNumber() < DTextLibraryTable::kUserLanguageBase)
        return -1;
    const uint32_t number = table->GetNumber();
    // The bases are tried from the highest down, since a number above a higher base is also above
    // the lower ones. Table 1203 gives 3, while 1015 gives 15 and is turned away by the range test
    // at the end.
    uint32_t index = number - DTextLibraryTable::kUserLanguageBase;
    if (number >= DTextLibraryTable::kSystemLanguageBase)
        index = number - DTextLibraryTable::kSystemLanguageBase;
    else if (number >= DTextLibraryTable::kBuiltInBase)
        index = number - DTextLibraryTable::kBuiltInBase;
    return index < uint32_t(kLanguages) ? int32_t(index) : -1;
}

// Narrower than GetLanguageIndex: table 1203 gives 3 there but -1 here. The accessors below use
// this one because their arrays belong to the user languages, and a result of 0 or more is a valid
// index into each of them.
int32_t DSetupMultiLanguage::userIndex(const DTextLibraryTable* table)
{
    if (!table)
        return -1;
    const uint32_t number = table->GetNumber();
    if (number < DTextLibraryTable::kUserLanguageBase || number >= DTextLibraryTable::kUserLanguageBase + kLanguages)
        return -1;
    return int32_t(number - DTextLibraryTable::kUserLanguageBase);
}

// Stores which system language goes with a user language. Values 0-9 are stored directly. Values
// 10-19 need a system table in the library, which is created with the user's consent if it does
// not exist. On a bad table, a value of 20 or more, a missing library or a cancelled prompt the
// result is false and the stored value stays unchanged.
bool DSetupMultiLanguage::SetSystemLanguage(const DTextLibraryTable* table, uint32_t value)
{
    const int32_t index = userIndex(table);
    if (index < 0 || value >= kSystemLanguageValues)
        return false;
    if (value >= kUserDefinedSystemLanguages) {
        LanguageProject* project = GetCurrentLanguageProject();
        DTextLibrary* library = project ? project->GetTextLibrary() : nullptr;
        if (!library)
            return false;
        // Value 13 stands for the user-defined language 3 and so for table 1203.
        const uint32_t systemNumber = DTextLibraryTable::kSystemLanguageBase + value - kUserDefinedSystemLanguages;
        DTextLibraryTable* system = library->FindTable(systemNumber);
        if (!system) {
            // The user makes the system language of the user table, or cancels: in the
            // installed chooser, which copies the system language the user picks, or else
            // by agreeing to a copy of the user table.
            if (HasNewSystemLanguageChooser()) {
                if (!ChooseNewSystemLanguage(*table))
                    return false;
            } else {
                if (GetUserPrompt().Ask(LoadResString(kCreateSystemLanguage), std::string(),
                                        UserPrompt::Buttons::OkCancel, UserPrompt::Icon::Question,
                                        UserPrompt::Answer::Ok) != UserPrompt::Answer::Ok)
                    return false;
                if (project->AddSystemLanguage(table, table->descr.Get()) < 0)
                    return false;
            }
            // The table is looked up again because it was made by other code. The value is stored
            // only once a table with exactly this number exists, so it does not refer to a missing
            // one.
            system = library->FindTable(systemNumber);
            if (!system)
                return false;
        } else if (table->IsUnicode() && !system->IsUnicode()) {
            // A Unicode user table raises an existing system table to Unicode as well. The reverse
            // does not happen: a system table that is already Unicode stays so.
            system->SetUnicode(true);
        }
    }
    sysLang[size_t(index)].SetValue(value);
    SetActiveDocModified(true);
    return true;
}

// A stored 3 gives 3 with builtIn true, and a stored 13 gives 3 with builtIn false, so the result
// has no meaning without the flag. For a bad table builtIn is left untouched.
int32_t DSetupMultiLanguage::GetSystemLanguage(const DTextLibraryTable* table, bool& builtIn) const
{
    const int32_t index = userIndex(table);
    if (index < 0)
        return -1;
    const uint32_t value = sysLang[size_t(index)].GetValue();
    builtIn = value < kUserDefinedSystemLanguages;
    return int32_t(builtIn ? value : value - kUserDefinedSystemLanguages);
}

// Unlike SetSystemLanguage this changes just the settings and neither looks for nor creates a
// table in the library.
bool DSetupMultiLanguage::SetUnicodeLanguage(const DTextLibraryTable* table, uint32_t value)
{
    const int32_t index = userIndex(table);
    if (index < 0)
        return false;
    unicodeLang[size_t(index)].SetValue(value);
    return true;
}

int32_t DSetupMultiLanguage::GetCharSet(const DTextLibraryTable* table) const
{
    if (!table)
        return -1;
    const int32_t index = userIndex(table);
    return index < 0 ? 0 : charSet[size_t(index)].GetValue();
}

// Returns the slot that was addressed, or -1 for a table outside 1000-1009. A null table gives 0,
// which is also the slot of table 1000, so the result alone does not tell these two apart.
int32_t DSetupMultiLanguage::SetCharSetText(const DTextLibraryTable* table, std::string_view keyword)
{
    if (!table)
        return 0;
    const int32_t index = userIndex(table);
    if (index < 0)
        return -1;
    charSet[size_t(index)].SetFromKeyword(keyword);
    return index;
}

std::string DSetupMultiLanguage::GetCharSetText(const DTextLibraryTable* table) const
{
    // A null table answers with the single character 255, which differs from the empty text for a
    // table outside 1000-1009.
    if (!table)
        return std::string(1, char(255));
    const int32_t index = userIndex(table);
    return index < 0 ? std::string() : charSet[size_t(index)].GetKeywordText();
}

// The pointer leads into this object's own array: writing through it changes the settings, and it
// must not outlive the object.
DSetupMultiLanguage::FontField* DSetupMultiLanguage::GetFontField(const DTextLibraryTable* table)
{
    const int32_t index = userIndex(table);
    return index < 0 ? nullptr : &font[size_t(index)];
}

void DSetupMultiLanguage::CopyFrom(const DBase& other)
{
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DSetupMultiLanguage::EnumerateFields);
}

bool DSetupMultiLanguage::IsEqualTo(const DBase& other) const
{
    // The type is compared first, because EnumerateFields casts the object without a check of its
    // own.
    return IsSameType(other) && CompareFieldList(*this, other, &DSetupMultiLanguage::EnumerateFields);
}

void DSetupMultiLanguage::Serialize(BinaryArchive& archive)
{
    // The base part comes before the fields, and this order is part of the binary layout.
    DSetupObject::Serialize(archive);
    SerializeFieldList(archive, *this, &DSetupMultiLanguage::EnumerateFields);
}

bool DSetupMultiLanguage::ExportFields(TextArchive& archive) const
{
    return DSetupObject::ExportFields(archive) && ExportFieldList(archive, *this, &DSetupMultiLanguage::EnumerateFields);
}

bool DSetupMultiLanguage::ImportField(TextArchive& archive)
{
    // The own fields are tried first; what they do not take is offered to the base class.
    return ImportFieldList(archive, *this, &DSetupMultiLanguage::EnumerateFields) || DSetupObject::ImportField(archive);
}

// The own list answers for its level, and a level below the field levels has no list. For the
// others the base class is asked with one level less, because it counts from its own list.
FieldEnumerator DSetupMultiLanguage::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DSetupMultiLanguage::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DSetupObject::GetFieldEnumerator(level - 1);
}

bool DSetupMultiLanguage::IsSupportedByTerminal() const
{
    return multiLanguageConverter() != nullptr;
}

bool DSetupMultiLanguage::Check(DBase*)
{
    TOSetupMultiLanguage* rules = multiLanguageConverter();
    // A model without a converter has no rules to break, so the check passes.
    if (!rules)
        return true;
    DDataField* field = nullptr;
    return ReportCheckResult(*this, CheckValidationCode(rules->CheckAll(*this, &field)));
}

// Called with apply false as a trial and with apply true to make the change. If the two terminals'
// version texts differ, the user-defined system languages are removed from the library; after that
// the fields are adapted to the new model, and then the base class has its turn.
bool DSetupMultiLanguage::OnTerminalChange(bool apply)
{
    Terminal* previous = GetPreviousTerminal();
    Terminal* current = GetCurrentTerminal();
    LanguageProject* project = GetCurrentLanguageProject();
    DTextLibrary* library = project ? project->GetTextLibrary() : nullptr;
    bool changed = false;
    if (previous && current && library && std::strcmp(previous->GetVersionText(), current->GetVersionText()) != 0) {
        for (int32_t index = 0; index < kLanguages; ++index) {
            // Indexes without a system table are passed over, so the message of the trial run
            // appears just when something would be deleted, and once at most because the run
            // returns right after it.
            if (!library->FindTable(DTextLibraryTable::kSystemLanguageBase + uint32_t(index)))
                continue;
            if (!apply) {
                GetUserPrompt().ShowMessage(LoadResString(kUserDefinedWillBeDeleted), std::string(),
                                            UserPrompt::Icon::Information);
                // The test run reports no change.
                return false;
            }
            project->RemoveSystemLanguage(index);
            sysLang[size_t(index)].SetValue(0);
            changed = true;
        }
    }
    // Then the fields the new model does not support take a new object's values.
    changed = TerminalChangeFields(apply, *this, &DSetupMultiLanguage::EnumerateFields) || changed;
    // The base class call stands left of the ||, as the field call does above. Placed on the
    // right, it would be skipped as soon as something had already changed.
    return DSetupObject::OnTerminalChange(apply) || changed;
}

bool DSetupMultiLanguage::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    return PrintFieldList(*this, page);
}

// Until this has run, the type registry has no factory from here for type 142. The factory hands
// out a plain pointer from new.
void RegisterSetupMultiLanguageType()
{
    TypeRegistry::SetFactory(DSetupMultiLanguage::kTypeId, [] { return static_cast<DBase*>(new DSetupMultiLanguage); });
}

} // namespace td
