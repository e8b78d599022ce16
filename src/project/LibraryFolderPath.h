#pragma once
// The folders of a terminal family's library beside the program: the program's folder,
// "LIB", the family name, then sub-folders ("COLOR" holds the colour scheme files). A path
// is at most 259 characters long; a length of 0 means that building it failed.

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace td {

class Terminal;

class LibraryFolderPath {
public:
    // The longest path plus one: a path must stay below it.
    static constexpr size_t kMaxPath = 260;

    LibraryFolderPath() = default;
    // The text, cut to the longest path.
    explicit LibraryFolderPath(std::string_view text);

    // <program folder>/LIB/<family>/<sub-folder>/... of the terminal (null: the current
    // one), without touching the file system; 0 when there is no terminal or the path would
    // reach kMaxPath characters.
    size_t Build(std::initializer_list<std::string_view> subFolders, Terminal* terminal = nullptr);
    // The same path, creating every folder on the way; 0 when a folder cannot be made.
    size_t BuildAndCreate(std::initializer_list<std::string_view> subFolders, Terminal* terminal = nullptr);
    // Appends "/" and the name and makes that folder (an existing folder will do). The old
    // length, with the path as it was, when the result would not fit or the folder cannot
    // be made.
    size_t AppendFolder(std::string_view name);

    // The colour scheme folder of the terminal's family; the creating form is used before a
    // scheme file is written.
    size_t GetColorFolder(Terminal* terminal = nullptr) { return Build({"COLOR"}, terminal); }
    size_t GetColorFolderAndCreate(Terminal* terminal = nullptr) { return BuildAndCreate({"COLOR"}, terminal); }

    const std::string& GetPath() const { return m_path; }
    size_t GetLength() const { return m_path.size(); }

private:
    std::string m_path;
};

// <program folder>/LIB/<family name>/<sub-folder>/..., with no limit on its length.
std::filesystem::path BuildLibraryFolder(Terminal& terminal, std::initializer_list<std::string_view> subFolders);

} // namespace td
