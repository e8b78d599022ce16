/*
 * Writes and reads the four line parameters of a serial port in one fixed order: baud rate,
 * parity, stop bits, data bits. The terminal's settings converter translates the rate, while the
 * caller supplies the parity translation.
 */
#include "compiler/settings/SerialLineRecord.h"

#include "compiler/settings/TOSetup.h"
#include "core/DDataField.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

// The terminal's settings converter names the baud rates; the base version serves a model
// without one.
template <typename Use>
auto withSettingsConverter(Terminal* terminal, Use use)
{
    if (auto* setup = dynamic_cast<TOSetup*>(terminal->GetTOSetup()))
        return use(*setup);
    // This converter lives only for the call, so use must not keep a reference to it.
    TOSetup base(terminal);
    return use(base);
}

// Reads a number; false when the field was empty or missing.
bool readNumber(TransferMessage& message, uint32_t& n)
{
    return message.ReadUnsignedLong(n) && !message.WasFieldEmpty();
}

} // namespace

bool WriteSerialLine(TransferMessage& message, Terminal* terminal, const SerialLineFields& line, int32_t parityCode)
{
    const std::string rate =
        withSettingsConverter(terminal, [&](TOSetup& setup) { return setup.BaudRateToText(line.baudrate.GetValue()); });
    // The parity comes from parityCode; line.parity is not looked at here.
    return message.AddString(rate) && message.AddShort(parityCode) &&
           message.AddShort(int32_t(line.stopBits.GetValue())) && message.AddShort(int32_t(line.dataBits.GetValue()));
}

void ReadSerialLine(TransferMessage& message, Terminal* terminal, const SerialLineFields& line,
                    const std::function<void(int32_t)>& parityFromCode)
{
    uint32_t n = 0;
    // A rate sent as "115" arrives as the number 115, and BaudRateFromText restores 115200. An
    // empty field is still consumed, so the reads after it stay in step.
    if (readNumber(message, n))
        line.baudrate.SetValue(withSettingsConverter(terminal, [&](TOSetup& setup) { return setup.BaudRateFromText(n); }));
    if (readNumber(message, n))
        parityFromCode(int32_t(n));
    if (readNumber(message, n))
        line.stopBits.SetValue(n);
    if (readNumber(message, n))
        line.dataBits.SetValue(n);
}

} // namespace td
