#pragma once
// Cabinet files made at test time with gcab (Debian package gcab): each entry is written
// into a folder of its own and packed under its name, folders included.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace td::test {

using CabinetEntries = std::vector<std::pair<std::string, std::string>>;  // name, content

// Packs entries into cabinet; false when gcab failed.
inline bool MakeCabinet(const std::filesystem::path& cabinet, const CabinetEntries& entries)
{
    const std::filesystem::path source = cabinet.string() + ".files";
    std::filesystem::remove_all(source);
    std::string names;
    for (const auto& [name, content] : entries) {
        const std::filesystem::path file = source / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        names += " '" + name + "'";
    }
    const std::string command = "cd '" + source.string() + "' && gcab -c '" + cabinet.string() + "'" + names;
    const bool made = std::system(command.c_str()) == 0;
    std::filesystem::remove_all(source);
    return made;
}

} // namespace td::test
