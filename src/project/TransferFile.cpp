/*
 * Builds a transfer file in a temporary file, section by section, and puts it in the place of the
 * target at the end. Text sections are appended by path, while the driver images and the project
 * stream go through a transfer message whose channel is opened on the same temporary file. The two
 * ways of writing take turns, so the channel is closed before the next text section is appended.
 * Errors leave by exception before the commit.
 */
#include "project/TransferFile.h"

#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/ProgressSink.h"
#include "platform/UserPrompt.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "project/TransferOptions.h"
#include "terminal/EditionTables.h"
#include "terminal/Terminal.h"
#include "transfer/DKDPort.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

namespace td {

namespace {

constexpr char kSTX = 0x02;
constexpr char kETX = 0x03;
// The edition text that names the edition's registry key.
constexpr int32_t kRegistryKeyString = 18;

// Frames one section between STX and ETX. The DATA sections frame only their tag this way; the
// image or stream follows after the ETX.
std::string section(const std::string& text)
{
    return kSTX + text + kETX;
}

// The highest rate the transfer port settings accept: 57600, else 38400, 19200, 9600.
uint32_t highestTransferRate()
{
    // Without a main object there are no port settings to ask, so the top rate is taken as it is.
    DMain* main = GetMain();
    if (!main)
        return 57600;
    // The rate is tried on a local port object: 57600 is set, EnsureSupported brings it to a rate
    // the field accepts, and that value is read back.
    DKDPort port(main->GetTransferPort());
    port.GetBaudrateField().SetValue(57600);
    port.GetBaudrateField().EnsureSupported();
    return port.GetBaudrateField().GetValue();
}

std::string header(Terminal& terminal)
{
    // The version text may be null, and a std::string must not be built from a null pointer; the
    // section then has its tag alone.
    const char* version = terminal.GetVersionText();
    return section("[FILEVERSION]1") + section("[BREAKBAUDRATE]" + std::to_string(terminal.GetDefaultBaudRate())) +
           section("[HIGESTBAUDRATE]" + std::to_string(highestTransferRate())) +
           section(std::string("[TERMINALVERSION]") + (version ? version : "")) +
           section("[REGISTRYKEY]" + GetEditionBrandString(kRegistryKeyString) + "\\" + ApplicationProfileName());
}

// The driver's first identification number, name and the three bytes of its version.
std::string identification(CPLCDriver& driver)
{
    std::string name;
    int32_t version = 0, driverId = 0;
    driver.GetDriverInfo(name, version, driverId);
    // The version is split as an unsigned number from bits 16 to 23 down: 0x00020A05 is written as
    // 2, 10 and 5, each on its own line.
    const auto v = static_cast<uint32_t>(version);
    return FormatC("%u\n%s\n%u\n%u\n%u\n", static_cast<uint32_t>(driverId), name.c_str(), (v >> 16) & 0xFF,
                   (v >> 8) & 0xFF, v & 0xFF);
}

void append(const std::string& path, const std::string& bytes)
{
    std::string error;
    if (!AppendToFile(path, bytes, &error))
        throw FileException(FileException::Generic, path, error);
}

bool sendEndOfTransfer(TransferMessage& message)
{
    message.Reset(MessageType::Eot);
    return message.Send(0, false);
}

} // namespace

std::string ProposeTransferFilePath(const std::string& projectPath)
{
    const size_t n = projectPath.size();
    // The length test comes first because n - 4 would wrap for a shorter path. "plant.prj" becomes
    // "plant.dat", while "plant.json" stays as it is, its fourth character from the end being "j".
    if (n < 4 || projectPath[n - 4] != '.')
        return projectPath;
    return projectPath.substr(0, n - 4) + ".dat";
}

bool WriteProjectDownloadStream(DProject& project, TransferMessage& message)
{
    // Everything the terminal can take, its clock included; nothing that erases what the
    // terminal keeps, no version check and no driver (the file has its own driver part).
    TransferOptions options;
    options.blocks = 1;
    options.alarms = true;
    options.symbols = true;
    // This alone makes Wanted true for each part; the single flags give the same answer to code
    // that reads them directly.
    options.complete = true;
    options.textLibrary = true;
    options.setup = true;
    options.timeChannels = true;
    options.functionKeys = true;
    options.leds = true;
    options.passwords = true;
    options.macros = true;
    options.dataExchange = true;
    options.dataLoggers = true;
    options.setClock = true;
    options.driverMode = 0;
    return project.Download(message, options);
}

bool WriteTransferFile(DProject& project, const std::filesystem::path& path)
{
    Terminal* terminal = project.GetTerminal();
    if (!terminal)
        throw FileException(FileException::Generic, path.string(), "the project has no terminal");
    if (ProgressSink* progress = GetProgressSink())
        progress->SetText("Exporting Transfer File");

    // Everything goes into a temporary file beside the target, which replaces the old
    // file only when complete.
    AtomicFileWriter file;
    std::string error;
    if (!file.Open(path, &error))
        throw FileException(FileException::AccessDenied, path.string(), error);
    const std::string& temporary = file.GetTemporaryPath();
    append(temporary, header(*terminal));

    std::unique_ptr<TransferMessage> message = terminal->CreateTransferMessage();
    if (!message) {
        GetUserPrompt().ShowMessage("Failed to allocate memory", "Transfer", UserPrompt::Icon::Warning);
        return false;
    }
    message->ResetCounters();

    CPLCDriver* drivers[2] = {project.GetPlcDriver(1), project.GetPlcDriver(2)};
    if (terminal->SupportsLoadableDrivers() && drivers[0]) {
        // Both drivers get their two sections here even if the second is absent; its sections then
        // hold only their tags. Without a first driver no driver section is written at all.
        for (int32_t n = 1; n <= 2; ++n) {
            CPLCDriver* driver = drivers[n - 1];
            append(temporary, section(FormatC("[DRIVER%dPATH]", n) + (driver ? driver->GetPath() : "")) +
                                  section(FormatC("[DRIVER%dIDENTIFICATION]", n) +
                                          (driver ? identification(*driver) : "")));
        }
        // Unlike the loop above, this one ends at the first missing driver, so an absent second
        // driver has no DATA section.
        for (int32_t n = 1; n <= 2 && drivers[n - 1]; ++n) {
            append(temporary, section(FormatC("[DRIVER%dDATA]", n)));
            // Opened only after the tag has been appended, so that the image follows its tag in
            // the file.
            message->OpenFile(temporary);
            // Judged by the status, as the download judges it: a driver the terminal serves
            // itself has no image for it and sends nothing, which is no failure.
            message->status = TransferStatus::InitSend;
            project.SendDriverImage(*message, drivers[n - 1], n);
            // The end-of-transfer frame is sent only if the image went through, as the second call
            // is skipped when the first returns false.
            const bool sent = message->ContinueTransfer() && sendEndOfTransfer(*message);
            // Closed before the result is judged, so the channel is not left open on the temporary
            // file when the exception is thrown, nor when the next section is appended.
            message->CloseChannel();
            if (!sent)
                throw FileException(FileException::Generic, path.string(),
                                    FormatC("the image of driver %d cannot be written for this terminal", n));
        }
    }

    append(temporary, section("[PROJECTDATA]"));
    message->OpenFile(temporary);
    // The driver loop leaves its own status in the message; the project stream starts from a fresh
    // one.
    message->status = TransferStatus::Ready;
    const bool written = WriteProjectDownloadStream(project, *message);
    message->CloseChannel();
    if (!written)
        throw FileException(FileException::Generic, path.string(), "the project cannot be written");
    // The last step: each return or exception above it comes before the target is replaced.
    if (!file.Commit(&error))
        throw FileException(FileException::Generic, path.string(), error);
    return true;
}

} // namespace td
