#pragma once
// The TCP/IP channel: the ordinary transfer frames travel unchanged over a stream socket
// to the terminal's data port. With automatic run/transfer switching (the login flag) the
// channel first logs in on the terminal's control port and asks it to switch into
// transfer mode, and on Close logs in again and switches it back into run mode. The login
// is a challenge and response: the terminal sends a challenge, the channel answers with
// the MD5 digest of the challenge directly followed by the password.
//
// Every wait polls the socket and calls Idle between polls, through which the owning
// message keeps the user interface alive and delivers Stop. The password stays in the
// channel: no error text, status or dump shows it.

#include "transfer/BaseIO.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <sys/types.h>
#include <string>
#include <vector>

namespace td {

class CTCPFrame;

class CTCPTransfer : public BaseIO {
public:
    // Why the channel failed (GetError); GetErrorText gives the words for the user.
    static constexpr int32_t kNoError = 0;
    static constexpr int32_t kConnectionLost = 1;
    static constexpr int32_t kUserRejected = 2;
    static constexpr int32_t kWrongPassword = 3;
    static constexpr int32_t kRunModeRefused = 4;
    static constexpr int32_t kCancelled = 5;
    static constexpr int32_t kProtocolError = 6;
    static constexpr int32_t kConnectRefused = 7;
    static constexpr int32_t kOutOfMemory = -1;

    // Pause before connecting and between the tries of the data port.
    static constexpr uint32_t kConnectPauseMs = 500;
    // How long the data port is tried after the login while the terminal refuses it.
    static constexpr uint32_t kDataPortWaitMs = 60000;
    // The longest text or command name a control-port frame may carry.
    static constexpr int32_t kMaxControlText = 1024;

    static std::string GetErrorText(int32_t error);

    CTCPTransfer() = default;
    ~CTCPTransfer() override;

    // Connects to the data port of host (a dotted address or a name), first logging in
    // on the control port and switching the terminal into transfer mode when login is
    // set. False with GetError telling why. A connect that neither completes nor fails
    // within the owning message's reply time-out counts as refused.
    virtual bool Open(const std::string& host, uint32_t dataPort, uint32_t controlPort, bool login,
                      const std::string& user, const std::string& password);
    // Closes the data socket and, with the login flag, switches the terminal back into run
    // mode. True when both succeeded.
    virtual bool Close();
    // The socket library needs no start-up here: always true.
    virtual bool IsWinsockAvailable();

    int32_t GetError() const { return m_error; }
    bool IsConnected() const { return m_socket >= 0; }
    // How long the data port is tried after the login (kDataPortWaitMs unless set).
    void SetDataPortWait(uint32_t ms) { m_dataPortWaitMs = ms; }
    // The state for a diagnostic dump: "WSAInitialized:<0|1> Connected:<0|1>".
    void Dump(std::ostream& out) const;

    int32_t Idle() override;
    std::string GetPlace() const override;
    bool SetBreak() override { return true; }
    bool ClearBreak() override { return true; }
    bool PurgeInput() override { return true; }
    bool PurgeOutput() override { return true; }
    bool Write(const uint8_t* bytes, int32_t n) override;
    // Reads up to n bytes, each within timeoutMs of the one before; the count read, or
    // -1 when Stop ended the wait. One receive takes in whatever has come (a whole reply
    // at once); the reads are served from it before the socket is asked again.
    int32_t Read(uint8_t* buffer, int32_t n, uint32_t timeoutMs) override;
    int32_t ReadUntil(uint8_t* buffer, int32_t n, uint8_t endByte, uint32_t timeoutMs) override;
    int32_t GetOutQueueCount() override { return 0; }
    // 1 when the data socket has something to read (or was closed by the terminal).
    int32_t GetInQueueCount() override;
    bool WaitForInput(uint32_t ms) override;

private:
    enum class Ready { Yes, TimedOut, Failed };
    // Polls fd for events, calling Idle between polls, until it is ready, limitMs passed
    // (0: no limit) or the wait failed (error 1 or, after Stop, 5).
    Ready waitFor(int fd, short events, uint32_t limitMs);
    // One receive from the data socket into the empty receive buffer, without waiting:
    // recv's result.
    ssize_t takeIn();
    // Refills the empty receive buffer from the data socket, waiting up to limitMs (0: no
    // limit) for the first byte, as waitFor.
    Ready receiveData(uint32_t limitMs);
    bool hasReceived() const { return m_receivedBegin < m_receivedEnd; }
    bool pause(uint32_t ms);
    // A connected socket to port on the host, or -1 with the error set.
    int connectTo(uint32_t port);
    bool connectData();
    bool sendAll(int fd, const uint8_t* bytes, size_t n);
    bool sendFrame(int fd, const CTCPFrame& frame);
    bool receiveBytes(int fd, uint8_t* buffer, size_t n);
    // Appends received bytes up to and including endByte; more than limit bytes is the
    // protocol error.
    bool receiveUpTo(int fd, uint8_t endByte, size_t limit, std::vector<uint8_t>& bytes);
    bool receiveFrame(int fd, CTCPFrame& frame);
    bool commandExchange(int fd, int32_t command);
    bool fail(int32_t error);
    void closeData();

    bool m_started = false;
    int m_socket = -1;
    bool m_login = false;
    std::string m_user;
    std::string m_password;
    std::string m_host;
    uint32_t m_controlPort = 0;
    uint32_t m_dataPort = 0;
    uint32_t m_dataPortWaitMs = kDataPortWaitMs;
    int32_t m_error = kNoError;
    // Bytes received on the data socket and not read yet.
    std::array<uint8_t, 4096> m_received {};
    size_t m_receivedBegin = 0;
    size_t m_receivedEnd = 0;
};

} // namespace td
