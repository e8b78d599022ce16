/*
 * Answers brand, edition and catalogue questions from constant tables and switches.
 * GetEditionString follows the brand flags of the current terminal, so its answers change with the
 * open project, while GetEditionBrandString and the feature and card checks follow the
 * compile-time edition and a few settings. The catalogue has one path: GetCatalogueModel walks the
 * table, skips rows whose flag is off and translates the text, and the two searches call it with
 * rising indexes until it returns false.
 */
#include "terminal/EditionTables.h"

#include "core/ProjectAccessors.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "terminal/EditionPredicates.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"

namespace td {

namespace {

// None stands both for no current terminal and for a terminal with no brand flag set;
// GetEditionString answers the two alike with an empty text.
enum class Brand { None, Zev, Taviro, Vonn, Wy, Lr, Krt, Hn };

// The brand column of the current terminal, asked in this order; the first set flag wins.
Brand currentBrand()
{
    Terminal* terminal = GetCurrentTerminal();
    if (!terminal)
        return Brand::None;
    if (terminal->IsBrandZev())
        return Brand::Zev;
    if (terminal->IsBrandTaviro())
        return Brand::Taviro;
    if (terminal->IsBrandVonn())
        return Brand::Vonn;
    if (terminal->IsBrandWy())
        return Brand::Wy;
    if (terminal->IsBrandLr())
        return Brand::Lr;
    if (terminal->IsBrandKrt())
        return Brand::Krt;
    if (terminal->IsBrandHn())
        return Brand::Hn;
    return Brand::None;
}

// File filters: a prefix, the translated kind of file, then the pattern.
std::string fileFilter(const char* prefix, uint32_t kindTextId, const char* extension)
{
    // With "HN ", 700 and "hnt" this gives "HN ", text 700, then " (*.hnt)|*.hnt||". The single
    // bar parts the shown text from the pattern and the double bar ends the list, as Windows file
    // dialogs expect.
    return std::string(prefix) + LoadResString(kindTextId) + " (*." + extension + ")|*." +
           extension + "||";
}

// The ids mean the same here as in zevEditionString, because callers pass an id without knowing
// the brand. An id added to one switch only gives an empty text for terminals of the other brand.
std::string taviroEditionString(int32_t id)
{
    switch (id) {
    case 0: return "hna";
    case 1: return fileFilter("HN ", 700, "hnt");
    case 2: return "hnt";
    case 3: return fileFilter("HN ", 637, "hnl");
    case 4: return "hnl";
    case 10: return "TAVIRO Tools";
    case 11: return "&TAVIRO Tools:";
    case 12: return "; TAVIRO PROG import/export file";
    case 13: return "terminal_designer";
    // The two version formats take different arguments: 20 needs four integers and 21 needs three.
    // With 41, 4, 2 and 0, format 20 gives "TAVIRO 41 V4.20".
    case 20: return "TAVIRO %d V%1d.%1d%1d";
    case 21: return "TAVIRO %d V%d.%d";
    case 22: return "T-Key";
    case 23: return "T-Padnet";
    default: return {};
    }
}

std::string zevEditionString(int32_t id)
{
    switch (id) {
    case 0: return "kda";
    case 1: return fileFilter("KDP ", 700, "kdt");
    case 2: return "kdt";
    case 3: return fileFilter("KDP ", 637, "kdl");
    case 4: return "kdl";
    // The one plain text in this column that comes from the string table, so it can differ by
    // language; the TAVIRO column has a fixed text for the same id.
    case 10: return LoadResString(12003);
    case 11: return "&HMI Tools:";
    case 12: return "; ZEV Programmer import/export file, format 2";
    case 13: return "KDWin";
    case 20: return "Q%d V%1d.%1d%1d";
    case 21: return "Q%d V%d.%d";
    case 22: return "Q-Key";
    case 23: return "Q-Padnet";
    default: return {};
    }
}

// One text per edition for an id. The choice ignores the current terminal: with a Zev terminal
// open in the TAVIRO edition, id 0 gives "hna" here but "kda" from GetEditionString.
struct BrandRow {
    int32_t id;
    const char* taviro;
    const char* kd;
    const char* vendra;
};

constexpr BrandRow kBrandRows[] = {
    {0, "hna", "kda", "kda"},
    {5, "XBC PBDP", "PBDP card", "XBC PBDP"},
    {6, "XBC MC", "Memory card", "XBC MC"},
    {7, "XBC PI", "Printer card", "XBC PI"},
    {8, "XBC ETTP", "Ethernet TP card", "XBC ETTP"},
    {9, "XBC ETCX", "Ethernet CX card", "XBC ETCX"},
    {18, "TAVIRO", "Tolvanes", "Tolvanes"},
    {19, "Tolvanes", "Tolvanes", "Tolvanes"},
    {24, "XBC CF/ET", "Ethernet/Memory card", "XBC CF/ET"},
};

constexpr int32_t kCompanyNameId = 16;
constexpr int32_t kDriverDownloadId = 17;

// The callers keep the answer: these switches are read once per run.
bool switchReadsExactly(const char* name, const char* value)
{
    // The comparison is case-sensitive and the switches differ in spelling: XBC_CFET must read
    // "Yes", the card switch "YES".
    return SettingsStore::Instance().GetProfileString("General", name) == value;
}

enum class Variant { None, Portrait, Landscape };

struct CatalogueRow {
    int32_t modelId;
    uint32_t textId;
    Variant variant;
    int32_t flag;  // the catalogue flag the entry needs, 0 for none
};

// Row order sets the catalogue index and so the order in which models are offered; it does not
// follow the model ids, as 109 in third place shows. Moving or inserting a row shifts the index of
// every row after it.
constexpr CatalogueRow kTaviroCatalogue[] = {
    {87, 32015, Variant::None, 0},  // TAVIRO5_100
    {88, 32002, Variant::None, 0},  // TAVIRO10_200
    {109, 32004, Variant::None, 0},  // TAVIRO12_400
    {90, 32007, Variant::None, 0},  // TAVIRO20_200
    {92, 32010, Variant::None, 0},  // TAVIRO30_200
    {133, 32209, Variant::Landscape, 0},  // TAVIRO41_420
    {134, 32208, Variant::Portrait, 0},  // TAVIRO41PORTRAIT_420
    {93, 32016, Variant::None, 0},  // TAVIRO60_200
    {94, 32024, Variant::Landscape, 0},  // TAVIRO67_400
    {95, 32021, Variant::Portrait, 0},  // TAVIRO67PORTRAIT_400
    {96, 32030, Variant::Landscape, 0},  // TAVIRO69_400
    {97, 32027, Variant::Portrait, 0},  // TAVIRO69PORTRAIT_400
    {98, 32033, Variant::None, 0},  // TAVIRO70_200
    {99, 32038, Variant::None, TerminalCatalogue::FlagTaviro71},  // TAVIRO71_200
    {100, 32044, Variant::None, 0},  // TAVIRO90_200
    {101, 32049, Variant::None, 0},  // TAVIRO91_200
    {102, 32011, Variant::None, 0},  // TAVIRO30_300
    {103, 32017, Variant::None, 0},  // TAVIRO60_300
    {104, 32034, Variant::None, 0},  // TAVIRO70_300
    {105, 32039, Variant::None, TerminalCatalogue::FlagTaviro71},  // TAVIRO71_300
    {106, 32045, Variant::None, 0},  // TAVIRO90_300
    {107, 32050, Variant::None, 0},  // TAVIRO91_300
    {108, 32003, Variant::None, 0},  // TAVIRO10_400
    {110, 32008, Variant::None, 0},  // TAVIRO20_400
    {111, 32012, Variant::None, 0},  // TAVIRO30_400
    {112, 32018, Variant::None, 0},  // TAVIRO60_400
    {113, 32035, Variant::None, 0},  // TAVIRO70_400
    {114, 32040, Variant::None, TerminalCatalogue::FlagTaviro71},  // TAVIRO71_400
    {115, 32046, Variant::None, 0},  // TAVIRO90_400
    {116, 32051, Variant::None, 0},  // TAVIRO91_400
    {117, 32013, Variant::None, 0},  // TAVIRO30_410
    {118, 32019, Variant::None, 0},  // TAVIRO60_410
    {119, 32025, Variant::Landscape, 0},  // TAVIRO67_410
    {120, 32022, Variant::Portrait, 0},  // TAVIRO67PORTRAIT_410
    {121, 32031, Variant::Landscape, 0},  // TAVIRO69_410
    {122, 32028, Variant::Portrait, 0},  // TAVIRO69PORTRAIT_410
    {123, 32036, Variant::None, 0},  // TAVIRO70_410
    {124, 32041, Variant::None, TerminalCatalogue::FlagTaviro71},  // TAVIRO71_410
    {125, 32047, Variant::None, 0},  // TAVIRO90_410
    {126, 32052, Variant::None, 0},  // TAVIRO91_410
    {128, 32210, Variant::None, 0},  // TAVIRO20_420
    {129, 32014, Variant::None, TerminalCatalogue::FlagTaviro30_420},  // TAVIRO30_420
};

// Replaces the English word in a display text by its translation.
std::string translateVariant(std::string text, Variant variant)
{
    if (variant == Variant::None)
        return text;
    const char* word = variant == Variant::Portrait ? "Portrait" : "Landscape";
    const uint32_t translationId = variant == Variant::Portrait ? 10352 : 10353;
    // The search is case-sensitive and replaces the first match only. A text without the English
    // word, such as one already translated, is returned unchanged.
    const size_t at = text.find(word);
    if (at != std::string::npos)
        text.replace(at, std::char_traits<char>::length(word), LoadResString(translationId));
    return text;
}

bool rowOffered(const CatalogueRow& row)
{
    // Flag 0 is answered first, so it is never cast to a catalogue flag and looked up.
    return row.flag == 0 ||
           TerminalCatalogue::IsFlagSet(static_cast<TerminalCatalogue::Flag>(row.flag));
}

} // namespace

std::string GetEditionString(int32_t id)
{
    // These four ids are answered before the terminal is asked, so in this edition they work
    // without an open project; other ids go on to the brand switch.
    if (EditionPredicates::IsKdEdition()) {
        switch (id) {
        case 10: return "Tools";
        case 11: return "&Tools:";
        case 22: return "Extended Keyboard";
        case 23: return "Padnet";
        default: break;
        }
    }
    // The other brands' columns stay empty: no model of this program carries their flags.
    switch (currentBrand()) {
    case Brand::Taviro: return taviroEditionString(id);
    case Brand::Zev: return zevEditionString(id);
    default: return {};
    }
}

std::string GetEditionBrandString(int32_t id)
{
    const bool kd = EditionPredicates::IsKdEdition();
    const bool vendra = EditionPredicates::IsVendraEdition();
    if (!kd && !vendra && !EditionPredicates::IsTaviroEdition())
        return {};
    // This id and the download address are answered ahead of the table because they are the same
    // for each edition that gets this far.
    if (id == kCompanyNameId)
        return "Tolvane Electronics";
    // No download address is built in; the user or the installation sets one.
    if (id == kDriverDownloadId)
        return SettingsStore::Instance().GetProfileString("General", "DriverDownloadAddress");
    for (const BrandRow& row : kBrandRows) {
        if (row.id == id)
            return kd ? row.kd : vendra ? row.vendra : row.taviro;
    }
    return {};
}

// In the TAVIRO edition 24, 27 and 28 are on and 26 is off; a number without a case is off in
// every edition.
bool IsEditionFeatureEnabled(int32_t feature)
{
    switch (feature) {
    case 24: {
        if (EditionPredicates::IsVendraEdition() || EditionPredicates::IsTaviroEdition() ||
            EditionPredicates::IsKdEdition())
            return true;
        // Reached only when none of the three editions above applies. The static is set on the
        // first pass, so a later change of the setting shows only after a restart.
        static const bool cfetSwitch = switchReadsExactly("XBC_CFET", "Yes");
        return cfetSwitch;
    }
    case 26: return EditionPredicates::IsVonnEdition();
    case 27: return !EditionPredicates::IsVonnEdition() && !EditionPredicates::IsWyEdition();
    case 28:
        return !EditionPredicates::IsHnEdition() && !EditionPredicates::IsVonnEdition() &&
               !EditionPredicates::IsWyEdition();
    default: return false;
    }
}

// The restricted editions list what they accept; all others, TAVIRO included, accept any value,
// even one that names no known card.
bool IsEditionCardTypeAllowed(int32_t cardType)
{
    if (EditionPredicates::IsKrtEdition())
        return cardType == 1 || cardType == 2 || cardType == 9;
    if (EditionPredicates::IsHnEdition())
        return cardType == 1 || cardType == 2 || cardType == 6 || cardType == 8 || cardType == 9;
    if (EditionPredicates::IsVonnEdition()) {
        // These two types are accepted before the setting is read; the setting can only add types,
        // never take these away.
        if (cardType == 1 || cardType == 9)
            return true;
        static const bool allCards = switchReadsExactly("VONN Support all cards", "YES");
        return allCards && (cardType == 2 || cardType == 6 || cardType == 8 || cardType == 10 ||
                            cardType == 11);
    }
    return true;
}

bool GetCatalogueModel(int32_t index, CatalogueEntry& entry)
{
    if (index < 0)
        return false;
    // Only the TAVIRO list exists in this program; the lists of the other editions take
    // part only in their own editions.
    if (!EditionPredicates::IsTaviroEdition() && !EditionPredicates::IsKdEdition())
        return false;
    // Entries whose flag is off are left out without a gap in the numbering.
    int32_t position = 0;
    for (const CatalogueRow& row : kTaviroCatalogue) {
        if (!rowOffered(row))
            continue;
        // The position counts offered rows only. With the TAVIRO71 flag on, index 13 is model 99;
        // with it off, model 99 is skipped and index 13 is model 100. An index is therefore valid
        // only while the flags stay the same, whereas the model id is stable.
        if (position++ == index) {
            entry.modelId = row.modelId;
            entry.text = translateVariant(LoadResString(row.textId), row.variant);
            return true;
        }
    }
    return false;
}

bool IsModelInCatalogue(int32_t modelId, CatalogueEntry& entry)
{
    // The caller's entry serves as the loop's working storage, so after a failed search it holds
    // the last offered row rather than its former content. Use it only when the answer is true.
    for (int32_t index = 0; GetCatalogueModel(index, entry); ++index) {
        if (entry.modelId == modelId)
            return true;
    }
    return false;
}

bool IsModelNameInCatalogue(std::string_view text, CatalogueEntry& entry)
{
    // The comparison is with the text after translation, so a name saved under one language may
    // not be found under another; the model id does not depend on language.
    for (int32_t index = 0; GetCatalogueModel(index, entry); ++index) {
        if (entry.text == text)
            return true;
    }
    return false;
}

} // namespace td
