/*
 * Holds the fixed records of built-in symbols and answers two questions on them: which record
 * stands at an index, and which one carries a name. Each model's GetBuiltInSymbol picks a table,
 * with or without a logo, and leaves the bounds check to GetTableBuiltInSymbol. FindBuiltInSymbol
 * is written once on Terminal and reaches the right table by calling that per-model method with
 * rising indexes. What comes back is a pointer to a constant of this program, so callers neither
 * free nor change it.
 */
#include "terminal/models/BuiltInSymbolTables.h"

#include "compiler/blocks/TOSymbol.h"
#include "platform/TextCompare.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro69.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro90.h"
#include "terminal/models/Taviro91.h"

namespace td {

namespace BuiltInSymbols {

namespace {

// The last record must stay last: models that share this table swap it for their own logo by
// position. A new symbol therefore goes in before Q700, and it shifts the index of the records
// after it.
const BuiltInSymbol kS700[] = {
    {"A_DOWN", 304, 9},   {"A_LEFT", 305, 9},   {"A_RIGHT", 306, 9},  {"A_UP", 307, 9},     {"DIP0", 308, -1},
    {"DIP1", 309, -1},    {"HOURGLA", 310, 11}, {"ROCKER0", 292, 15}, {"ROCKER1", 293, -1}, {"TOGLSW0", 298, -1},
    {"TOGLSW1", 299, -1}, {"TOGLSW2", 314, -1}, {"TOGLSW3", 311, -1}, {"ROT0", 294, -1},    {"ROT1", 295, -1},
    {"LAMP0", 287, 11},   {"LAMP1", 288, 11},   {"PUSH0", 278, 9},    {"PUSH1", 279, 9},    {"PUSH2", 280, 9},
    {"PUSH3", 281, 9},    {"VIP0", 301, 9},     {"VIP1", 302, 9},     {"VIP2", 312, 9},     {"VIP3", 313, 9},
    {"ACK", 283, 7},      {"BULB", 284, 0},     {"MAGNIFY", 289, 7},  {"SUN1", 296, 7},     {"SUN2", 297, 7},
    {"WATCH", 300, 15},   {"Q700", 285, 9},
};

// Repeats the first 31 records of S700 and adds H_UP and H_DOWN before the logo, so indexes 0 to
// 30 mean the same symbol in both tables.
const BuiltInSymbol kS710[] = {
    {"A_DOWN", 304, 9},   {"A_LEFT", 305, 9},   {"A_RIGHT", 306, 9},  {"A_UP", 307, 9},     {"DIP0", 308, -1},
    {"DIP1", 309, -1},    {"HOURGLA", 310, 11}, {"ROCKER0", 292, 15}, {"ROCKER1", 293, -1}, {"TOGLSW0", 298, -1},
    {"TOGLSW1", 299, -1}, {"TOGLSW2", 314, -1}, {"TOGLSW3", 311, -1}, {"ROT0", 294, -1},    {"ROT1", 295, -1},
    {"LAMP0", 287, 11},   {"LAMP1", 288, 11},   {"PUSH0", 278, 9},    {"PUSH1", 279, 9},    {"PUSH2", 280, 9},
    {"PUSH3", 281, 9},    {"VIP0", 301, 9},     {"VIP1", 302, 9},     {"VIP2", 312, 9},     {"VIP3", 313, 9},
    {"ACK", 283, 7},      {"BULB", 284, 0},     {"MAGNIFY", 289, 7},  {"SUN1", 296, 7},     {"SUN2", 297, 7},
    {"WATCH", 300, 15},   {"H_UP", 326, 9},     {"H_DOWN", 327, 9},   {"Q710", 328, 9},
};

// The names of S710 with the model's own bitmaps; transparent 9 becomes 3 but the logo's.
const BuiltInSymbol kS41[] = {
    {"A_DOWN", 80, 3},   {"A_LEFT", 81, 3},   {"A_RIGHT", 82, 3},  {"A_UP", 83, 3},     {"DIP0", 84, -1},
    {"DIP1", 85, -1},    {"HOURGLA", 86, 11}, {"ROCKER0", 69, 15}, {"ROCKER1", 70, -1}, {"TOGLSW0", 75, -1},
    {"TOGLSW1", 76, -1}, {"TOGLSW2", 90, -1}, {"TOGLSW3", 87, -1}, {"ROT0", 71, -1},    {"ROT1", 72, -1},
    {"LAMP0", 66, 11},   {"LAMP1", 67, 11},   {"PUSH0", 59, 3},    {"PUSH1", 62, 3},    {"PUSH2", 61, 3},
    {"PUSH3", 60, 3},    {"VIP0", 78, 3},     {"VIP1", 79, 3},     {"VIP2", 88, 3},     {"VIP3", 89, 3},
    {"ACK", 63, 7},      {"BULB", 64, 0},     {"MAGNIFY", 68, 7},  {"SUN1", 73, 7},     {"SUN2", 74, 7},
    {"WATCH", 77, 15},   {"H_UP", 326, 3},    {"H_DOWN", 327, 3},  {"T41", 91, 9},
};

// Each record carries the number that kS90 gives to the same name in small letters, such as 171
// for ROCKER0 and rocker0; the order of the records differs, so an index does not carry over.
const BuiltInSymbol kS300[] = {
    {"ROCKER0", 171, -1}, {"ROCKER1", 172, -1}, {"TOGLSW0", 175, -1}, {"TOGLSW1", 176, -1}, {"ROT0", 173, -1},
    {"ROT1", 174, -1},    {"LAMP0", 205, -1},   {"LAMP1", 206, -1},   {"HOURGLA", 190, -1}, {"A_UP", 197, -1},
    {"A_DOWN", 198, -1},  {"A_LEFT", 196, -1},  {"A_RIGHT", 195, -1},
};

// The names are in small letters, so a converter that compares exactly finds rocker0 here but not
// ROCKER0.
const BuiltInSymbol kS90[] = {
    {"rocker0", 171, -1}, {"rocker1", 172, -1}, {"toglsw0", 175, -1}, {"toglsw1", 176, -1}, {"rot0", 173, -1},
    {"rot1", 174, -1},    {"lamp0", 205, -1},   {"lamp1", 206, -1},   {"keyfld", 167, -1},  {"onekey", 170, -1},
    {"stop", 204, -1},    {"watch", 203, -1},   {"hourgla", 190, -1}, {"a_up", 197, -1},    {"a_down", 198, -1},
    {"a_left", 196, -1},  {"a_right", 195, -1}, {"a_up2", 192, -1},   {"a_down2", 191, -1}, {"a_left2", 193, -1},
    {"a_rght2", 194, -1}, {"h_up", 202, -1},    {"h_down", 200, -1},  {"h_left", 199, -1},  {"h_right", 201, -1},
    {"tolvanes", 166, -1}, {"mitsu", 169, -1},
};

} // namespace

// The arrays stay private to this unit. The spans take their length from them, so a new record
// needs no count changed elsewhere.
const std::span<const BuiltInSymbol> S700{kS700};
const std::span<const BuiltInSymbol> S710{kS710};
const std::span<const BuiltInSymbol> S41{kS41};
const std::span<const BuiltInSymbol> S300{kS300};
const std::span<const BuiltInSymbol> S90{kS90};

// A logo is a complete record with its own name. Where it replaces a table's last record, the
// replaced name is gone for that model too: with Q900 in place, a search for Q700 finds nothing.
const BuiltInSymbol T2000{"T2000", 332, 2};
const BuiltInSymbol Q900{"Q900", 389, 9};
const BuiltInSymbol Q910{"Q910", 416, 9};
const BuiltInSymbol T70{"T70", 511, 15};
const BuiltInSymbol T90{"T90", 510, 15};
const BuiltInSymbol T91{"T91", 520, 15};
const BuiltInSymbol T71{"T71", 519, 15};
const BuiltInSymbol T67{"T67", 631, 15};
const BuiltInSymbol T69{"T69", 630, 15};

} // namespace BuiltInSymbols

bool GetTableBuiltInSymbol(std::span<const BuiltInSymbol> table, int32_t index, const BuiltInSymbol* logo,
                           const BuiltInSymbol*& symbol)
{
    if (index < 0 || size_t(index) >= table.size())
        return false;
    // S700 has 32 records, so with a logo index 31 gives the logo and index 30 still gives WATCH.
    // The logo replaces a record and adds none, so the length of the list stays the same.
    symbol = logo && size_t(index) + 1 == table.size() ? logo : &table[size_t(index)];
    return true;
}

// The look-up walks the model's table by index with the case rule of its symbol
// converter; a model without one finds nothing by name.
bool Terminal::FindBuiltInSymbol(const char* name, const BuiltInSymbol*& symbol)
{
    // The cast also gives null when the model has no converter at all. The caller's symbol stays
    // untouched on each path that returns false.
    auto* converter = dynamic_cast<TOSymbol*>(GetTOSymbol());
    if (!converter || !name)
        return false;
    const bool ignoreCase = converter->IsNameCaseInsensitive();
    // Asked for every symbol object measured: the name is measured once, and a candidate
    // whose first character differs is passed over without a full comparison.
    const std::string_view wanted(name);
    // Both first characters must be folded by the same rule, or this quick test would reject names
    // that the full comparison accepts.
    const char first = ignoreCase ? FoldAsciiCase(name[0]) : name[0];
    const BuiltInSymbol* candidate = nullptr;
    // The walk ends at the first index the model refuses, so an override has to answer without
    // gaps from 0 up.
    for (int32_t index = 0; GetBuiltInSymbol(index, candidate); ++index) {
        const char candidateFirst = ignoreCase ? FoldAsciiCase(candidate->name[0]) : candidate->name[0];
        if (candidateFirst != first)
            continue;
        const bool equal = ignoreCase ? EqualsNoCase(candidate->name, wanted) : candidate->name == wanted;
        if (equal) {
            // The first match wins, so of two records with equal names the later one could be
            // reached only by its index.
            symbol = candidate;
            return true;
        }
    }
    return false;
}

bool ZEV90_100::GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol)
{
    return GetTableBuiltInSymbol(BuiltInSymbols::S90, index, nullptr, symbol);
}

bool ZEVQ700_100::GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol)
{
    return GetTableBuiltInSymbol(BuiltInSymbols::S700, index, nullptr, symbol);
}

bool ZEVQ300_100::GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol)
{
    return GetTableBuiltInSymbol(BuiltInSymbols::S300, index, nullptr, symbol);
}

// Differs from the plain S700 list only at index 31, where T2000 stands in for Q700.
bool ZEVQ700_121p::GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol)
{
    return GetTableBuiltInSymbol(BuiltInSymbols::S700, index, &BuiltInSymbols::T2000, symbol);
}

bool ZEVQ710_200::GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol)
{
    return GetTableBuiltInSymbol(BuiltInSymbols::S710, index, nullptr, symbol);
}

bool ZEVQ900_100::GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol)
{
    return GetTableBuiltInSymbol(BuiltInSymbols::S700, index, &BuiltInSymbols::Q900, symbol);
}

bool ZEVQ910_400::GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol)
{
    return GetTableBuiltInSymbol(BuiltInSymbols::S700, index, &BuiltInSymbols::Q910, symbol);
}

bool TAVIRO70_200::GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol)
{
    return GetTableBuiltInSymbol(BuiltInSymbols::S700, index, &BuiltInSymbols::T70, symbol);
}

bool TAVIRO90_200::GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol)
{
    return GetTableBuiltInSymbol(BuiltInSymbols::S700, index, &BuiltInSymbols::T90, symbol);
}

bool TAVIRO91_200::GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol)
{
    return GetTableBuiltInSymbol(BuiltInSymbols::S700, index, &BuiltInSymbols::T91, symbol);
}

// Built on S710, whose 34 records put the logo T71 at index 33, the place of Q710.
bool TAVIRO71_200::GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol)
{
    return GetTableBuiltInSymbol(BuiltInSymbols::S710, index, &BuiltInSymbols::T71, symbol);
}

bool TAVIRO67_400::GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol)
{
    return GetTableBuiltInSymbol(BuiltInSymbols::S710, index, &BuiltInSymbols::T67, symbol);
}

bool TAVIRO69_400::GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol)
{
    return GetTableBuiltInSymbol(BuiltInSymbols::S710, index, &BuiltInSymbols::T69, symbol);
}

bool TAVIRO41_420::GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol)
{
    return GetTableBuiltInSymbol(BuiltInSymbols::S41, index, nullptr, symbol);
}

} // namespace td
