#pragma once
// The built-in symbol tables the model classes share, and the logos that models put in
// place of a table's last record.

#include "terminal/BuiltInSymbol.h"

#include <span>

namespace td::BuiltInSymbols {

extern const std::span<const BuiltInSymbol> S700;
extern const std::span<const BuiltInSymbol> S710;
extern const std::span<const BuiltInSymbol> S41;
extern const std::span<const BuiltInSymbol> S300;
extern const std::span<const BuiltInSymbol> S90;

extern const BuiltInSymbol T2000;
extern const BuiltInSymbol Q900;
extern const BuiltInSymbol Q910;
extern const BuiltInSymbol T70;
extern const BuiltInSymbol T90;
extern const BuiltInSymbol T91;
extern const BuiltInSymbol T71;
extern const BuiltInSymbol T67;
extern const BuiltInSymbol T69;

} // namespace td::BuiltInSymbols

namespace td {

// The record at index of the table; with a logo, the logo stands in place of the table's
// last record. False past the end (symbol unchanged).
bool GetTableBuiltInSymbol(std::span<const BuiltInSymbol> table, int32_t index, const BuiltInSymbol* logo,
                           const BuiltInSymbol*& symbol);

} // namespace td
