#pragma once
// Transfer status numbers and their texts. The project's steps, the converters and the
// channels set the status of a message; the dialog shows its text. From 36 on the
// status is final: the transfer has ended.

#include <cstdint>
#include <string>

namespace td {

namespace TransferStatus {
inline constexpr int32_t None = 0;
inline constexpr int32_t SettingSpeed = 1;
inline constexpr int32_t SwitchingToRun = 2;
inline constexpr int32_t SwitchingToTransfer = 3;
inline constexpr int32_t InitSend = 4;
// The blocks are sent or read; the message's block number names the block in work.
inline constexpr int32_t Block = 7;
inline constexpr int32_t SettingClock = 23;
inline constexpr int32_t ExpansionKeyboards = 31;
inline constexpr int32_t TransmissionReady = 33;
inline constexpr int32_t Ready = 36;
inline constexpr int32_t Aborted = 37;
inline constexpr int32_t Error = 38;
inline constexpr int32_t TimeOut = 39;
inline constexpr int32_t PortFailed = 40;
inline constexpr int32_t AllocFailed = 41;
inline constexpr int32_t Connecting = 42;
inline constexpr int32_t LoggingIn = 43;
inline constexpr int32_t WaitingForTerminal = 44;

// The first final status.
inline constexpr int32_t FirstFinal = Ready;
} // namespace TransferStatus

// The text shown for a status; "???" for a number without one.
std::string TransferStepText(int32_t status);

// What a received object is whose object code the model does not know: "object code"
// and the code.
std::string UnknownObjectKind(const std::string& code);

} // namespace td
