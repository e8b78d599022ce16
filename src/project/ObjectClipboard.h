#pragma once
// The byte stream in which project objects travel through the clipboard: the root
// object's type word, the terminal model id and the three names (library title, protocol,
// PLC model) of each of the two controller drivers of the project it was copied from,
// then the root object's binary archive with its children. Pasting into a project of
// another terminal model or other drivers reads the objects with the source terminal and
// drivers installed and then converts them to the project's own.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace td {

class DBase;

// The clipboard type word of a stream; -1 when the stream is too short to hold one.
int32_t GetClipboardStreamType(std::string_view bytes);

// Writes root behind the header of the current project into bytes. False, with the
// "Failed to save document." report and bytes untouched, when the archive fails; false
// without a message when there is no current project with a terminal.
bool WriteClipboardStream(DBase& root, std::string& bytes);

// Fills root from a stream. False without a message when the stream's type is not the
// root's; false with the "Failed to open document." report when it is damaged, root then
// holding what was read so far. The project's own terminal and drivers are installed again
// on every way out.
bool ReadClipboardStream(DBase& root, std::string_view bytes);

// Fills root from the stream and sizes it; false as ReadClipboardStream.
bool ReadClipboardObjects(DBase& root, std::string_view bytes);
// A new object of typeId filled from the stream and sized; null when the type cannot be
// made or the stream does not fill it (see ReadClipboardStream).
std::unique_ptr<DBase> ReadClipboardObjects(int32_t typeId, std::string_view bytes);

} // namespace td
