#pragma once
// The program's string table: message and label texts by resource number. The texts
// live in strings/*.inc, one file per subsystem, as lines of the form
//   { 17400, "Entry is not valid" },

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace td {

class LanguageFile;

// The language file texts are taken from first (null: the program's own table only).
// Returns the previous one.
std::shared_ptr<const LanguageFile> SetResourceModule(std::shared_ptr<const LanguageFile> module);
std::shared_ptr<const LanguageFile> GetResourceModule();
// Changes whenever the resource module is set, never otherwise (the tables are fixed):
// texts loaded while it stays the same are still the current ones. Never 0.
uint64_t GetResourceModuleGeneration();

// The text of a string resource, from the resource module when it holds the number, else
// from the program's own table; empty for a number neither holds. A module text whose
// printf conversions (count, order and kind) differ from the program's own text of the
// number is not taken: the texts serve as formats.
std::string LoadResString(uint32_t id);

// The text of a string resource with each "%s" in turn replaced by the next value; a "%s"
// inside a value is not replaced again.
std::string FillInResString(uint32_t id, std::initializer_list<std::string> values);

// The text of the program's own table, whatever the resource module.
std::string LoadProgramResString(uint32_t id);

// The same as LoadResString into a caller buffer of the given size, cut to fit and always terminated
// when size > 0. Returns the number of characters copied.
size_t LoadResText(uint32_t id, char* buffer, size_t size);

} // namespace td
