#pragma once
// What the transfer dialog's commands do, without the dialog: Send, Receive and Verify
// over the channel the transfer port settings choose (a serial line, TCP/IP with login, or
// a modem on the serial line), the switching of the terminal between run and transfer mode
// and its line speed, the options of what is transferred, Stop, and the status line the
// dialog shows. Questions go to the user prompt; what the dialog shows of a command goes to
// its TransferSessionView.

#include "project/TransferOptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace td {

class DKDPort;
class DProject;
class TransferMessage;

// The dialog's check boxes and radio groups: what a transfer is to do, and whether the
// project is tested before it is sent. The last choices are kept for the next dialog of
// the same program run. The block numbers come from the dialog's edits; a blocks choice of
// -1 (no radio checked) counts as all.
struct TransferChoices : TransferOptions {
    bool testOnSend = false;
};

// The choices the last dialog left.
TransferChoices& RememberedTransferChoices();

// "Speed set manually" of the communication settings: while off, the transfer sets no
// parity and one stop bit and handles the line speed itself. Off at start, never stored.
bool IsTransferSpeedManual();
void SetTransferSpeedManual(bool manual);

// The dialog's values as a command takes them: the choices and the texts of the two block
// edits.
struct TransferValues {
    TransferChoices choices;
    std::string firstBlock;
    std::string lastBlock;
};

// What the dialog does around a command.
class TransferSessionView {
public:
    virtual ~TransferSessionView() = default;
    // Busy from here: the title becomes the command's name and the document's title (an
    // empty name keeps the title).
    virtual void CommandStarted(const std::string& name) = 0;
    // Idle again; sound: the end is worth the system sound.
    virtual void CommandEnded(bool sound) = 0;
    // A step before the transfer proper ("Testing Project").
    virtual void ShowStatusText(const std::string& text) = 0;
    // The TCP/IP login dialog with the command's caption; checkRights: the terminal is to
    // switch between run and transfer mode. True on OK, with the password typed (the host,
    // ports and user went into the project).
    virtual bool AskLogin(const std::string& caption, bool checkRights, std::string& password) = 0;
    // The received project replaced the document's contents.
    virtual void RefreshViews() = 0;
    // Receive and Verify read the whole project: once the command may start, the dialog
    // checks "Send complete project", applies it and takes its values again into values.
    virtual void ForceCompleteProject(TransferValues& values) = 0;
};

class TransferSession {
public:
    // mode: true for the project, false for the language texts (Receive only).
    TransferSession(DKDPort& port, DProject& project, bool projectMode, TransferSessionView& view);
    ~TransferSession();
    TransferSession(const TransferSession&) = delete;
    TransferSession& operator=(const TransferSession&) = delete;

    // Makes the model's message and prepares it with the port settings' time-out and
    // retries; false when the model has none.
    bool Start();
    TransferMessage& Message() { return *m_message; }
    const TransferMessage& Message() const { return *m_message; }
    bool IsProjectMode() const { return m_projectMode; }
    bool IsCommandRunning() const { return m_running; }
    bool IsChannelOpen() const { return m_channelOpen; }

    // The TCP/IP road: the settings choose TCP/IP and the model has network connections.
    bool UsesTCP() const;
    // Opens the serial channel with the settings (the TCP/IP road opens nothing); false
    // with status 40 when the port cannot be opened.
    bool OpenChannel();
    // With automatic switching on the serial road: the terminal goes into transfer mode
    // ("TF") or back into run mode ("RU") on its talking line. The speed step ("BS")
    // gives it the configured rate. Each leaves the channel to be opened again.
    bool SwitchToTransferMode();
    bool SetTransferSpeed();
    void SwitchToRunMode();
    // Reads the settings again after they changed: time-out, retries and, on the serial
    // road, the port with its line as the settings give it (parity and stop bits too);
    // false when the port cannot be opened.
    bool ApplyChangedSettings();

    // The commands; false when nothing was started.
    bool Send(const TransferValues& values);
    bool Receive(const TransferValues& values);
    bool Verify(const TransferValues& values);
    void Stop();

    // What the dialog's values ask of a transfer.
    TransferOptions MakeOptions(const TransferChoices& choices, int32_t firstBlock, int32_t lastBlock) const;

    // The line's parity character of a parity setting (2 odd, 3 even, else none).
    static char ParityCharacter(int32_t parity);
    // Break pulses that wake a terminal talking at baud whose default rate is defaultBaud.
    static int32_t GetBreakPulseCount(uint32_t baud, uint32_t defaultBaud);
    // Progress bytes in whole kilobytes, rounded up.
    static uint32_t KiloBytes(uint32_t bytes);
    // The status text with the item in work; at the end of a receive that left objects out,
    // how many.
    static std::string StatusLine(const TransferMessage& message);
    // The objects a receive left out, one line each: its kind, its list (or its block) and
    // its number there.
    static std::vector<std::string> LeftOutLines(const TransferMessage& message);

private:
    // Counters reset, the settings' reply time-out and retries.
    void prepareMessage();
    // The terminal's talking line: its default rate (the configured one for a modem), no
    // parity, 8 data bits, 1 stop bit; pulses gets the break pulses for it.
    bool openTalkingLine(int32_t& pulses);
    // The serial port with the settings' line as they are, the baud rate made acceptable.
    bool openConfiguredLine();
    bool openTCPWithLogin(bool autoSwitch, const std::string& caption);
    // Opens the channel for reading the terminal's project. With stopAtFailedSwitch, a failed
    // switch to transfer mode ends the opening at once (no speed setting is tried after it).
    bool openForReceive(bool autoSwitch, const std::string& caption, bool stopAtFailedSwitch);
    bool passesProjectTest();
    // Switches back to run mode and ends a TCP/IP session, keeping the transfer's status
    // and what failed in it.
    void finishTransfer();
    // The serial road asks its question and opens the channel; false when the user said
    // No or the command cannot start.
    bool mayStart(const char* question, const char* caption);
    static bool takeBlocks(const TransferValues& values, int32_t& first, int32_t& last);

    DKDPort& m_port;
    DProject& m_project;
    bool m_projectMode;
    TransferSessionView& m_view;
    std::unique_ptr<TransferMessage> m_message;
    bool m_channelOpen = false;
    bool m_running = false;
    // The running command's automatic run/transfer switching.
    bool m_autoSwitch = false;
};

} // namespace td
