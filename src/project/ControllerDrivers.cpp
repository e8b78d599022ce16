// The driver exchanges of a download and an upload: the check of the driver the terminal
// holds ("DD"/"DR"), the terminal-side driver image ("DL" and its blocks), the driver
// settings ("DS") and the configuration strings ("DC"), and the receiving side of "DC".

#include "project/DProject.h"

#include "driverhost/CPLCDriver.h"
#include "driverhost/DDriverConfig.h"
#include "driverhost/DriverCatalogue.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "terminal/Terminal.h"
#include "transfer/BaseIO.h"
#include "transfer/MilliTimer.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <array>
#include <vector>

namespace td {

namespace {

constexpr int32_t kDriverSettingsType = 38;   // "DS"
constexpr int32_t kDriverConfigType = 39;     // "DC"
constexpr int32_t kStatusDriverCheck = 19;
constexpr int32_t kStatusDriverLoad = 20;
constexpr int32_t kStatusReceivingConfig = 21;

constexpr uint32_t kAskAllDrivers = 65535;
// The two slots start 0x8000, or 32768, bytes apart.
constexpr uint32_t kFirstSlotAddress = 0x70000;
constexpr uint32_t kSecondSlotAddress = 0x78000;
// Not a place for data: a block sent to this address closes the image.
constexpr uint32_t kEndOfImageAddress = 0xFFFFFF;
// The largest block of an image: 600 bytes go out as 248, 248 and 104.
constexpr size_t kImageBlockSize = 248;
constexpr size_t kConfigPieceSize = 10;
// A terminal record with this name is treated as no driver: it leads to the question for an empty
// slot and needs no overwrite warning.
constexpr const char* kInvalidDriver = "INVALID DRIVER";

constexpr uint32_t kCaption = 33103;
constexpr uint32_t kNoDriverLoaded = 33105;
constexpr uint32_t kDownloadDriver = 33106;
constexpr uint32_t kTerminalsDriver = 33107;
constexpr uint32_t kDoesNotMatch = 33108;
constexpr uint32_t kNewDriver = 33109;
constexpr uint32_t kOldDriver = 33110;
constexpr uint32_t kNoDriver = 33111;
constexpr uint32_t kConfirmOverwrite = 33112;
constexpr uint32_t kConfirmErase = 33113;

// Driver versions: bits 16-23 major, 8-15 minor, 0-7 build.
std::string versionText(uint32_t major, uint32_t minor, uint32_t build)
{
    // The minor number has at least two digits and a build of 0 is left out, so 4, 3, 0 gives
    // "4.03".
    std::string text = FormatC("%u.%02u", major, minor);
    if (build != 0)
        text += FormatC(".%u", build);
    return text;
}


// One driver as the terminal reports it; readRecord fills the fields in the order they are
// declared.
struct DriverRecord {
    uint32_t id = 0;
    std::string name;
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;

    // Packs the parts like a driver's own version number so that the two compare as integers: 4.03
    // becomes 0x040300. The order holds only while minor and build stay below 256.
    uint32_t Version() const { return (major << 16) + (minor << 8) + build; }
    std::string VersionText() const { return versionText(major, minor, build); }
};

bool readRecord(TransferMessage& message, DriverRecord& record)
{
    // Reading stops at the first field that fails, which can leave the record partly filled, so
    // callers must check the result before using it.
    return message.SkipToGroup() && message.ReadUnsigned(record.id) && message.ReadString(record.name) &&
           message.ReadUnsignedLong(record.major) && message.ReadUnsignedLong(record.minor) &&
           message.ReadUnsignedLong(record.build);
}

void skipGroupEnd(TransferMessage& message)
{
    uint8_t byte = 0;
    // Steps over the group end after one record, ahead of reading the next; a different byte stays
    // unread.
    if (message.GetUnreadCount() > 0 && message.PeekByte() == message.GetGroupEnd())
        message.ReadRawByte(byte);
}

// Asks the terminal for every driver it holds ("DD" with 65535); true when it answered
// with "DR" and its driver count, which count then holds.
bool queryTerminalDrivers(TransferMessage& message, uint32_t& count)
{
    message.status = kStatusDriverCheck;
    message.Reset(MessageType::DriverData);
    message.AddUnsigned(kAskAllDrivers);
    message.BuildFrame();
    return message.SendAndWait() == TransferMessage::kAcknowledged &&
           message.GetReceiveFrame().GetType() == MessageType::DriverReply && message.ReadUnsignedLong(count);
}

bool isDualCapable(CPLCDriver* driver, const char* slotName)
{
    // A missing driver counts as not capable, and so does an answer other than 1.
    return driver != nullptr && driver->GetDriverSupportsTerminal(slotName) == 1;
}

// The 16-bit check the terminal computes over a whole driver image (reflected polynomial
// 0xA001, starting from 0), continued piece by piece.
uint16_t updateCrc(uint16_t crc, const uint8_t* bytes, size_t n)
{
    // Starting from 0, the single byte 0x01 gives 0xC0C1. Since the result is passed in again with
    // the next piece, the way an image is cut into blocks does not affect the check.
    for (size_t i = 0; i < n; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
}

// Reads n bytes within the time-out; false when they did not all come.
bool readExactly(BaseIO& channel, uint8_t* buffer, int32_t n, uint32_t timeoutMs)
{
    CMilliTimer timer;
    int32_t got = 0;
    while (got < n) {
        // The time-out covers the whole read, not each part: with 1000 ms allowed and 300 gone,
        // the next Read may wait 700. A Read that brings nothing simply goes round again until the
        // time is up.
        const uint32_t elapsed = timer.Elapsed();
        if (elapsed >= timeoutMs)
            return false;
        const int32_t count = channel.Read(buffer + got, n - got, timeoutMs - elapsed);
        if (count < 0)
            return false;
        got += count;
    }
    return true;
}

// The image a driver sends into a slot, from the driver's own source for the terminal.
std::vector<uint8_t> fetchImage(CPLCDriver& driver, const std::string& series, bool twoControllers,
                                const char* slotName, bool& fetched)
{
    // Two failures stay distinct: an empty image means the driver names no size for this terminal,
    // while a filled one with fetched false means the driver did not deliver the bytes.
    // SendDriverImage treats them differently.
    std::vector<uint8_t> image;
    fetched = false;
    int32_t size = 0;
    std::string source;
    // Outside the Q-series the series name selects the image. Within it, the slot name does so for
    // a dual-capable driver on a two-controller terminal; otherwise source stays empty and the
    // driver's plain image is used.
    if (series != "Q-series")
        source = series;
    else if (twoControllers && isDualCapable(&driver, slotName))
        source = slotName;
    size = source.empty() ? driver.GetDriverBinarySize() : driver.GetDriverBinarySizeForTerminal(source);
    if (size <= 0)
        return image;
    image.resize(static_cast<size_t>(size));
    const short ok = source.empty() ? driver.GetDriverBinary(image.data(), 0, size)
                                    : driver.GetDriverBinaryForTerminal(source, image.data(), 0, size);
    fetched = ok != 0;
    return image;
}

} // namespace

std::string FormatDriverVersion(int32_t version)
{
    // 0x0004030C gives 4, 3 and 12, shown as "4.03.12"; bits above 23 are ignored.
    const auto value = static_cast<uint32_t>(version);
    return versionText((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

TransferMessage* DProject::CancelTransfer(TransferMessage* message)
{
    if (message)
        message->Cancel();
    return message;
}

// --- driver check ------------------------------------------------------------------------------

bool DProject::CheckDriver(TransferMessage& message, CPLCDriver* driver, int32_t mode, int32_t controller)
{
    UserPrompt& prompt = GetUserPrompt();
    const std::string caption = FormatC(LoadResString(kCaption).c_str(), controller);
    // Mode 1 starts out wanting the download, mode 2 decides by id and version, and mode 0 asks
    // the user when the ids differ. If the terminal does not answer the query, this starting value
    // is the result.
    bool download = mode == 1;
    bool answeredYes = false;

    std::string projectName;
    int32_t projectVersion = 0, projectId = 0;
    // Without a project driver the name stays empty and the id and version stay 0; the empty name
    // later turns the overwrite question into one about erasing.
    if (driver)
        driver->GetDriverInfo(projectName, projectVersion, projectId);
    const std::string projectVersionText = FormatDriverVersion(projectVersion);

    // Yes alone leads to a download; No and Cancel both decline it. The answer is remembered so
    // that a user who agreed here is not asked again by the overwrite warning below.
    auto ask = [&](const std::string& text) {
        const UserPrompt::Answer answer = prompt.Ask(text, caption, UserPrompt::Buttons::YesNoCancel,
                                                     UserPrompt::Icon::Question, UserPrompt::Answer::Yes);
        answeredYes = answer == UserPrompt::Answer::Yes;
        download = answeredYes;
    };
    const std::string noDriverQuestion = LoadResString(kNoDriverLoaded) + "\n" + LoadResString(kDownloadDriver);

    uint32_t count = 0;
    DriverRecord record;
    bool haveRecord = false;
    if (queryTerminalDrivers(message, count)) {
        if (count >= 1) {
            DriverRecord first, second;
            // The first record is read for controller 2 as well, because the second lies behind it
            // in the message.
            haveRecord = readRecord(message, first);
            if (controller == 2) {
                // Controller 2's driver is the terminal's second record; a terminal that
                // reports one record holds no driver for controller 2.
                skipGroupEnd(message);
                haveRecord = haveRecord && count > 1 && readRecord(message, second);
                record = second;
            } else {
                record = first;
            }
        }
        // Reached with a count of 0 or an unreadable record. Only mode 0 asks; modes 1 and 2 go
        // straight to the download, as there is nothing to overwrite.
        if (!haveRecord) {
            if (mode == 0)
                ask(noDriverQuestion);
            else
                download = true;
        } else {
            message.infoText = record.name + " " + record.VersionText();
            // Mode 2 looks at versions as well as ids, while mode 0 looks at ids alone: there a
            // matching driver is left in place whatever its version.
            if (mode == 2) {
                // With equal ids only an older driver is replaced: 4.02 (0x040200) in the terminal
                // gives way to 4.03 (0x040300), but an equal or newer one stays.
                download = record.id != static_cast<uint32_t>(projectId) ||
                           record.Version() < static_cast<uint32_t>(projectVersion);
            } else if (mode == 0 && record.id != static_cast<uint32_t>(projectId)) {
                if (record.name == kInvalidDriver)
                    ask(noDriverQuestion);
                else
                    ask(LoadResString(kTerminalsDriver) + " " + message.infoText + " " + LoadResString(kDoesNotMatch) +
                        "\n" + LoadResString(kDownloadDriver));
            }
            // The last stop before a working driver is replaced, for downloads that the user has
            // not already agreed to. No is the preset answer.
            if (download && !answeredYes && record.name != kInvalidDriver) {
                const std::string oldPart = "\n" + LoadResString(kOldDriver) + ": " +
                                            (record.name.empty() ? LoadResString(kNoDriver)
                                                                 : record.name + " " + record.VersionText());
                const std::string question =
                    projectName.empty()
                        ? LoadResString(kConfirmErase) + oldPart
                        : LoadResString(kConfirmOverwrite) + oldPart + "\n" + LoadResString(kNewDriver) + ": " +
                              projectName + " " + projectVersionText;
                const UserPrompt::Answer answer = prompt.Ask(question, caption, UserPrompt::Buttons::YesNoCancel,
                                                             UserPrompt::Icon::Warning, UserPrompt::Answer::No);
                download = answer == UserPrompt::Answer::Yes;
                // Cancel ends the download as cancelled at its next step.
                if (answer == UserPrompt::Answer::Cancel)
                    message.Cancel();
            }
        }
    }
    message.infoText.clear();
    return download;
}

// --- driver image --------------------------------------------------------------------------------

bool DProject::sendImageBytes(TransferMessage& message, const std::string& image, uint32_t address, uint16_t& crc,
                              uint32_t& sent, uint32_t total)
{
    // The running values belong to the caller: crc can go on across two images, while sent and
    // total cover one image and serve the percentage.
    const auto* bytes = reinterpret_cast<const uint8_t*>(image.data());
    for (size_t at = 0; at < image.size(); at += kImageBlockSize) {
        const size_t length = std::min(kImageBlockSize, image.size() - at);
        // Each block enters the check in sending order, the same order in which the terminal
        // receives it.
        crc = updateCrc(crc, bytes + at, length);
        // The next block goes out only after this one is acknowledged and the transfer may
        // continue; otherwise the rest of the image is not sent.
        if (message.SendBinaryBlock(address, static_cast<int32_t>(length), bytes + at, message.GetReplyTimeout()) !=
                TransferMessage::kAcknowledged ||
            !message.ContinueTransfer())
            return false;
        address += static_cast<uint32_t>(length);
        // The count is widened to 64 bits before the multiplication by 100, which would overflow
        // 32 bits from about 43 million bytes. 496 of 600 bytes show as 82 percent.
        sent += static_cast<uint32_t>(length);
        // The image's percentage goes where the dialog's progress refresh looks.
        if (total > 0)
            message.SetPercent(static_cast<int32_t>(uint64_t(sent) * 100 / total));
    }
    return true;
}

// Announces the driver, sends its image and closes with an end block. Slot 1 and slot 2 each take
// one driver at their own address; slot 0 takes the given driver at the first address and, except
// on small models, controller 2's driver after it. A null driver is announced with id 0, an empty
// name and size 0, and the end block follows without image data.
bool DProject::SendDriverImage(TransferMessage& message, CPLCDriver* driver, int32_t slot)
{
    if (!m_terminal)
        return false;
    const bool twoControllers = m_terminal->SupportsTwoControllers();
    if (twoControllers)
        SendDriverSettings(message, slot);

    bool result = false;
    // Marks the transfer as failed and returns false, so that an exit can report the error in one
    // statement.
    auto fail = [&] {
        message.status = TransferStatus::Error;
        message.infoText.clear();
        return false;
    };
    uint32_t address = kFirstSlotAddress;
    CPLCDriver* second = nullptr;
    if (slot == 0) {
        second = GetPlcDriver(2);
        // Two drivers together must each support their own slot; when controller 2 has none, slot
        // 0 asks nothing of the first.
        if (second && !(isDualCapable(driver, "DRIVER 1") && isDualCapable(second, "DRIVER 2")))
            return fail();
    } else if (slot == 2) {
        address = kSecondSlotAddress;
        // A null driver passes, so slot 2 can also be sent without an image.
        if (driver && !isDualCapable(driver, "DRIVER 2"))
            return fail();
    } else if (slot != 1) {
        return fail();
    }

    const std::string series = m_terminal->GetSeriesName();
    std::string name;
    int32_t version = 0, driverId = 0;
    std::vector<uint8_t> image;
    if (driver) {
        driver->GetDriverInfo(name, version, driverId);
        bool fetched = false;
        image = fetchImage(*driver, series, twoControllers, slot == 2 ? "DRIVER 2" : "DRIVER 1", fetched);
        // A driver without an image for this terminal stops here, status unchanged.
        if (image.empty())
            return false;
        if (!fetched)
            return fail();
    }

    message.status = kStatusDriverLoad;
    // The announcement goes ahead of the image, and its fields have a fixed order. The slot
    // address travels as hexadecimal text without a prefix, "70000" for the first slot.
    message.Reset(MessageType::DriverLoad);
    message.AddUnsigned(static_cast<uint32_t>(driverId));
    message.AddString(name);
    message.AddString(FormatDriverVersion(version));
    message.AddUnsigned(static_cast<uint32_t>(image.size()));
    message.AddInt(0);
    message.AddString(FormatC("%x", address));
    if (!message.Send(0, false))
        return fail();
    message.infoText = name + " " + FormatDriverVersion(version);

    // Built from the full range rather than a C string, so zero bytes inside the image are kept.
    const std::string bytes(image.begin(), image.end());
    if (!m_terminal->IsSmallModel()) {
        uint16_t crc = 0;
        uint32_t sent = 0;
        result = sendImageBytes(message, bytes, address, crc, sent, static_cast<uint32_t>(bytes.size()));
        // The second image follows before the end block, so one closing check covers both.
        if (result && slot == 0 && second) {
            std::string secondName;
            int32_t secondVersion = 0, secondId = 0;
            second->GetDriverInfo(secondName, secondVersion, secondId);
            bool fetched = false;
            const std::vector<uint8_t> secondImage = fetchImage(*second, series, twoControllers, "DRIVER 2", fetched);
            message.infoText = secondName + " " + FormatDriverVersion(secondVersion);
            // The second image counts its own percent from 0; only the check runs on.
            uint32_t secondSent = 0;
            // An image the driver failed to deliver is not sent. The crc passed on still holds the
            // first image's value and continues from it.
            result = fetched && sendImageBytes(message, std::string(secondImage.begin(), secondImage.end()),
                                               kSecondSlotAddress, crc, secondSent,
                                               static_cast<uint32_t>(secondImage.size()));
        }
        // The terminal answers the end block with the check of everything it stored; a
        // transfer file has no terminal to answer.
        if (result)
            result = message.SendBinaryBlock(kEndOfImageAddress, 0, nullptr, message.GetReplyTimeout()) ==
                     TransferMessage::kAcknowledged;
        uint8_t reply[2] = {};
        // The check arrives high byte first: 0xC0 then 0xC1 is compared as 0xC0C1. The two bytes
        // are read straight from the channel after the end block's acknowledgement.
        if (result && !message.IsFileMode())
            result = message.GetChannel() && readExactly(*message.GetChannel(), reply, 2, message.GetReplyTimeout()) &&
                     ((uint16_t(reply[0]) << 8) | reply[1]) == crc;
    } else {
        // Small models take the image as text lines, checked by 8-bit sums.
        uint8_t previousSum = 0, runningSum = 0;
        // Starts as true so that an empty image skips the loop and still sends its trailer,
        // "QAAAA".
        result = true;
        size_t at = 0;
        while (result && at < bytes.size()) {
            // A last line without a line end runs to the end of the image. The line end itself is
            // neither sent nor summed.
            size_t end = bytes.find("\r\n", at);
            if (end == std::string::npos)
                end = bytes.size();
            const std::string line = bytes.substr(at, end - at);
            // A line starting with B opens a new section: the sum so far moves to previousSum and
            // counting starts again, so at the end the sums of the last two sections are at hand.
            if (!line.empty() && line[0] == 'B') {
                previousSum = runningSum;
                runningSum = 0;
            }
            for (char c : line)
                runningSum = static_cast<uint8_t>(runningSum + static_cast<uint8_t>(c));
            result = message.SendRawBlock(0, static_cast<int32_t>(line.size()),
                                          reinterpret_cast<const uint8_t*>(line.data()),
                                          message.GetReplyTimeout()) == TransferMessage::kAcknowledged &&
                     message.ContinueTransfer();
            // The cap matters when the last line has no line end: end + 2 would pass the size and
            // push the percentage above 100.
            at = std::min(bytes.size(), end + 2);
            message.SetPercent(static_cast<int32_t>(uint64_t(at) * 100 / bytes.size()));
        }
        if (result) {
            // Each sum is written as two letters from A to P, high half first. For the lines "B1"
            // and "B2" the sums are 0x73 and 0x74, which gives "QHDHE".
            const uint8_t trailer[5] = {'Q', uint8_t('A' + (previousSum >> 4)), uint8_t('A' + (previousSum & 0xF)),
                                        uint8_t('A' + (runningSum >> 4)), uint8_t('A' + (runningSum & 0xF))};
            result = message.SendRawBlock(kEndOfImageAddress, 5, trailer, message.GetReplyTimeout()) ==
                     TransferMessage::kAcknowledged;
        }
    }
    if (!result)
        return fail();
    message.infoText.clear();
    return true;
}

// --- driver settings and configuration strings -----------------------------------------------------

bool DProject::SendDriverSettings(TransferMessage& message, int32_t slot)
{
    // A terminal that refuses the settings still takes the download: the status stays.
    const int32_t status = message.status;
    message.Reset(kDriverSettingsType);
    const uint8_t enable = 0x01;
    message.AddInt(1);
    message.BeginGroup();
    message.AddInt(slot);
    message.AddInt(0);
    message.AddRawBytes(&enable, 1);
    message.EndGroup();
    message.BuildFrame();
    // An acknowledged send is not enough: the reply must also be of type Ack, so a different reply
    // counts as refused.
    const bool sent = message.SendAndWait() == TransferMessage::kAcknowledged &&
                      message.GetReceiveFrame().GetType() == MessageType::Ack;
    message.status = status;
    return sent;
}

// Sends the driver's configuration text as one group that may spread over several messages.
// Returns false when the controller has no driver or a message does not go out.
bool DProject::SendDriverConfig(TransferMessage& message, int32_t controller)
{
    CPLCDriver* driver = GetPlcDriver(controller);
    if (!driver)
        return false;
    std::string name, text;
    int32_t version = 0, driverId = 0;
    driver->GetDriverInfo(name, version, driverId);
    driver->GetConfigurationTransactionString(text);
    // The project keeps the strings the terminal is sent: a verify compares what the
    // terminal sends back with them, not with strings read from the driver some time ago.
    if (DDriverConfig* config = GetDriverConfig(controller))
        config->ReadFromDriver(driver);

    message.Reset(kDriverConfigType);
    message.AddInt(controller - 1);
    message.AddUnsigned(static_cast<uint32_t>(driverId));
    message.BeginGroup();
    // 25 characters are offered as pieces of 10, 10 and 5.
    for (size_t at = 0; at < text.size(); at += kConfigPieceSize) {
        const std::string_view piece = std::string_view(text).substr(at, kConfigPieceSize);
        // A refused piece is offered once more, after the filled message has gone out; a second
        // refusal gives up.
        if (message.AppendText(piece, false))
            continue;
        // A full frame goes out as it is; the text goes on in the next message.
        if (!message.Send(0, true) || !message.AppendText(piece, false))
            return false;
    }
    // The group end can also find the message full and then goes into a message of its own.
    if (!message.EndGroup() && (!message.Send(0, true) || !message.EndGroup()))
        return false;
    // The flag is false for the closing message and true for those sent with more to follow.
    return message.Send(0, false);
}

// Brings the project's drivers in line with those the terminal reports. Nothing changes if the
// project has no driver for controller 1, if that driver gives no information, or if the terminal
// sends no readable record.
void DProject::adoptTerminalDrivers(TransferMessage& message)
{
    std::string name;
    int32_t version = 0;
    // Indexed by controller number minus 1; controller 2's id stays 0 when the project has no
    // driver for it.
    std::array<int32_t, 2> ids {0, 0};
    CPLCDriver* first = GetPlcDriver(1);
    if (!first || !first->GetDriverInfo(name, version, ids[0]))
        return;
    if (CPLCDriver* second = GetPlcDriver(2))
        second->GetDriverInfo(name, version, ids[1]);
    uint32_t count = 0;
    DriverRecord record;
    if (!queryTerminalDrivers(message, count) || !readRecord(message, record))
        return;
    // The terminal's drivers replace those the project named; one it reports that this
    // machine lacks leaves the project's.
    auto adopt = [&](const DriverRecord& held, int32_t controller) {
        // With equal ids the project keeps its own driver object instead of getting a new one.
        if (held.id == static_cast<uint32_t>(ids[size_t(controller - 1)]))
            return;
        if (std::unique_ptr<CPLCDriver> driver = FindDriverByDriverId(static_cast<int32_t>(held.id)))
            SetPlcDriver(std::move(driver), controller);
    };
    // The first record must be used before the next read, which fills the same variable.
    adopt(record, 1);
    skipGroupEnd(message);
    // A terminal without a readable second record leaves controller 2 with no driver, even if the
    // project had one.
    if (count > 1 && readRecord(message, record))
        adopt(record, 2);
    else
        SetPlcDriver(nullptr, 2);
}

bool DProject::ReceiveDriverConfig(TransferMessage& message)
{
    message.status = kStatusReceivingConfig;
    // Sequence 0 starts a new text and names the controller. Later messages carry only more text,
    // so the controller and the text gathered so far are kept in members between calls.
    if (message.GetReceiveFrame().sequence == 0) {
        m_receivedConfig.clear();
        int32_t number = 0;
        uint32_t driverId = 0;
        // The sender writes controller n as n - 1.
        if (!message.ReadInt(number) || !message.ReadUnsigned(driverId))
            return false;
        m_receivedController = number + 1;
        // Controllers 1, 2 and 8 are accepted; for another number the member returns to 0, so the
        // refused number is not kept for the next message.
        if (m_receivedController != 1 && m_receivedController != 2 && m_receivedController != 8) {
            m_receivedController = 0;
            return false;
        }
        message.SkipToGroup();
    }
    CPLCDriver* driver = GetPlcDriver(m_receivedController);
    DDriverConfig* config = GetDriverConfig(m_receivedController);
    // A message for an unknown controller, or one this project has no driver for, is refused.
    if (!driver)
        return false;
    uint8_t byte = 0;
    while (message.GetUnreadCount() > 0 && message.ReadRawByte(byte)) {
        // The group end completes the text, which may have come in several messages, and only then
        // does the driver receive it. A message that ends before this byte leaves its part waiting
        // for the next call.
        if (byte == message.GetGroupEnd()) {
            driver->SetConfigurationTransactionString(m_receivedConfig);
            // Read back from the driver after it has taken the text, so the project's stored
            // strings follow the new settings.
            if (config)
                config->ReadFromDriver(driver);
            m_receivedConfig.clear();
            continue;
        }
        m_receivedConfig.push_back(static_cast<char>(byte));
    }
    return true;
}

} // namespace td
