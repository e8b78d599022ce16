#pragma once
// The transfer file: a short text header, the images of the loadable PLC drivers and the
// project's download stream in one file, to be loaded into a terminal by other means.
// The document's export command and the transfer dialog show the save dialog and the
// progress window, then call WriteTransferFile with the chosen path.

#include <filesystem>
#include <string>

namespace td {

class DProject;
class TransferMessage;

// The name the save dialog proposes for a project's transfer file: a three-letter
// extension is replaced by ".dat"; any other path is proposed unchanged.
std::string ProposeTransferFilePath(const std::string& projectPath);

// Writes the transfer file of project to path through a temporary file beside it, which
// replaces the old file only once it is complete: on a failure or a Cancel in the progress
// window the old file stays byte-identical. Failures throw FileException (the caller
// reports it with the path). False when no transfer message could be created for the
// model (the user was told).
bool WriteTransferFile(DProject& project, const std::filesystem::path& path);

// The project section's download stream, written into the file channel the message has
// open: the project download of everything but erases, the version check and the
// drivers, ending with the end-of-transfer frame.
bool WriteProjectDownloadStream(DProject& project, TransferMessage& message);

} // namespace td
