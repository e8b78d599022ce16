#pragma once
// The program's surroundings for a fuzz target, set up once for the whole run: settings
// of its own in a temporary folder, the program's driver plug-ins as the driver folder
// (each kept mapped for the run), no shipped settings, the terminal catalogue, a prompt
// that gives every question its default answer, and the application root.

#include <cstdint>
#include <filesystem>
#include <string>

namespace td {
class DProject;
}

namespace td::fuzz {

// Sets the surroundings up on the first call; later calls only clear what the prompt
// recorded, so that a long run does not grow.
void PrepareEnvironment();

// A folder of the run's own for the files a target writes.
const std::filesystem::path& WorkFolder();

// Writes the input as the file of that name in the work folder, whose path it returns.
std::filesystem::path WriteInput(const std::string& name, const uint8_t* data, size_t size);

// The run's project of the model, made with its parts on the first call, without drivers
// (the catalogue's first). It is not current: the caller makes it so.
DProject& ModelProject(int32_t modelId);

} // namespace td::fuzz
