#pragma once
// The texts of all user languages (or all user-defined system languages) of a project as a
// delimited text file for translators: a header line of "Index" and the language names,
// then one line a text number with its text in each language. Questions and messages go
// through the user prompt; the choices of kind, file, encoding and separator are the
// caller's.

#include <cstdint>
#include <functional>
#include <string>

namespace td {

class DProject;

enum class LanguageTextEncoding { Oem, Ansi, Unicode };

struct LanguageTextFile {
    // 1: the user languages; 0: the user-defined system languages.
    int32_t kind = 1;
    std::string path;
    LanguageTextEncoding encoding = LanguageTextEncoding::Ansi;
    char separator = '\t';
};

// The import's question for the separator, asked once the file is open and its encoding
// checked: false (Cancel) reads nothing.
using SeparatorQuestion = std::function<bool(char& separator)>;

// Writes the file; false (after "Could not open file.") when it could not be written.
bool ExportLanguageTexts(DProject& project, const LanguageTextFile& file);
// Reads the file's columns into the languages of their names, each after a question, and
// creates languages for names the project lacks; true when the project changed. Without a
// question the file's separator is taken.
bool ImportLanguageTexts(DProject& project, const LanguageTextFile& file, const SeparatorQuestion& askSeparator = {});

} // namespace td
