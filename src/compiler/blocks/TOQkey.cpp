/*
 * Transfers the header of an attached Qkey keyboard, checks and defaults its settings, and
 * supplies the painter and the key and LED converters that go with it. WriteRecord sends the
 * header first and then has the keyboard's key and LED containers compile their own records into
 * the same message. ReadRecord handles the header alone, reading into a scratch keyboard and
 * copying the fields over once none was refused. The free functions look up the converter of the
 * current terminal and fall back to a default when there is none.
 */
#include "compiler/blocks/TOQkey.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "compiler/blocks/CheckRun.h"
#include "compiler/blocks/TOKey.h"
#include "compiler/blocks/TOLED.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DQkey.h"
#include "render/front/ModelPainters.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <new>

namespace td {

namespace {

// Message type the message is reset to when a header did not fit.
constexpr int32_t kKeyboardMessage = 49;

bool putIO(TransferMessage& message, DIOValue& io)
{
    return message.AddString(GetTerminalIOText(io));
}

// A received number field: false when absent at the record's end. A number of 0 to 65535
// is stored and an empty field leaves it as it is; any other number would be kept cut, so
// it marks the keyboard refused.
bool getNumber(TransferMessage& message, DUnsigned& field, bool& refused)
{
    // Returns true even for a refused number, so the caller reads on and decides at the end. For
    // example 65535 is stored, while 65536 or -1 only sets refused, which is never cleared here.
    int32_t number = 0;
    if (!message.ReadInt(number))
        return false;
    if (message.WasFieldEmpty())
        return true;
    if (!message.WasWord(number))
        refused = true;
    else
        field.SetValue(static_cast<uint32_t>(number));
    return true;
}

bool getIO(TransferMessage& message, DIOValue& io)
{
    std::string text;
    if (!message.ReadString(text))
        return false;
    // The received text goes through TranslateIOText before it is stored; an empty field skips
    // this and keeps the current signal.
    if (!message.WasFieldEmpty())
        io.SetText(TranslateIOText(text));
    return true;
}

} // namespace

TOQkey* GetTOQkeyForCurrentTerminal()
{
    return GetFamilyConverter<TOQkey>(DQkey::kTypeId);
}

QkeyKeyRange GetQkeyKeyRange()
{
    // The lookup can give null, in which case callers receive a default range instead of having to
    // test for a converter themselves.
    TOQkey* keyboards = GetTOQkeyForCurrentTerminal();
    return keyboards ? QkeyKeyRange{keyboards->GetFirstKeyNo(), keyboards->GetKeyCount()} : QkeyKeyRange{};
}

int32_t GetQkeyLEDCount()
{
    TOQkey* keyboards = GetTOQkeyForCurrentTerminal();
    return keyboards ? keyboards->GetLEDCount() : 0;
}

TOQkey::TOQkey(Terminal* terminal) : TObject(terminal) {}

TOQkey::~TOQkey() = default;

TerminalPainter* TOQkey::GetQkeyPainter()
{
    // Created on first use and owned by this converter, so callers must not delete it. The nothrow
    // new means the result can be null when memory runs out; the next call then tries again.
    if (!m_painter)
        m_painter.reset(new (std::nothrow) TerminalPainter_Qkey16(nullptr));
    return m_painter.get();
}

TOKey* TOQkey::GetTOKeyForCurrentTerminal()
{
    // Whatever the terminal, the class is TOKey_Q900_600; only the terminal passed to it differs.
    // The object is kept for later calls and lives as long as this converter.
    if (!m_keyConverter)
        m_keyConverter = std::make_unique<TOKey_Q900_600>(GetTerminal());
    return m_keyConverter.get();
}

TOLED* TOQkey::GetTOLEDForCurrentTerminal()
{
    if (!m_ledConverter)
        m_ledConverter = std::make_unique<TOLED>(GetTerminal());
    return m_ledConverter.get();
}

// ---- transfer ------------------------------------------------------------------------------

int32_t TOQkey::Put(TransferMessage& message, DBase& object)
{
    auto* keyboard = dynamic_cast<DQkey*>(&object);
    return keyboard ? WriteRecord(message, *keyboard) : 0;
}

int32_t TOQkey::Get(TransferMessage& message, DBase& object)
{
    auto* keyboard = dynamic_cast<DQkey*>(&object);
    return keyboard ? ReadRecord(message, *keyboard) : 0;
}

int32_t TOQkey::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    const int32_t overhead = terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE();
    auto* keyboard = dynamic_cast<DQkey*>(&object);
    if (!keyboard)
        return 1 + overhead;
    // With a reference size of 4, 16 keys and 8 LEDs this gives 2 * 4 + 7 + 16 * 12 + 8 * 4 = 239,
    // plus the overhead. The counts come from the keyboard's own fields, not from the model's
    // limits.
    const int32_t k = terminal.GetIOReferenceSize();
    return 2 * k + 7 + static_cast<int32_t>(keyboard->numFKeys.GetValue()) * (k + 8) +
           static_cast<int32_t>(keyboard->numLEDs.GetValue()) * k + overhead;
}

int32_t TOQkey::WriteRecord(TransferMessage& message, DQkey& keyboard)
{
    message.SetSequenceNo(0);
    // The field order is the one ReadRecord expects. The chain stops at the first field that does
    // not fit.
    const bool fitted = message.AddShort(static_cast<int32_t>(keyboard.station.GetValue())) &&
                        message.AddString(YesNoOfBoolean(keyboard.ledAck)) && putIO(message, keyboard.ioEnable) &&
                        putIO(message, keyboard.ioDim) && message.AddWord(keyboard.numFKeys.GetValue()) &&
                        message.AddWord(keyboard.numLEDs.GetValue());
    // A cut header would give the terminal a keyboard it never had: nothing of this
    // keyboard is sent, and the message is left empty for the next one.
    if (!fitted) {
        message.Reset(kKeyboardMessage);
        return message.FailCutRecord("Qkey");
    }
    // The header has to go out before the containers add anything, and the LEDs are compiled only
    // if the keys succeeded.
    if (!message.Send(0, true))
        return 0;
    return keyboard.GetKeys().CompileQkeyKeys(message) && keyboard.GetLEDs().CompileQkeyLEDs(message) ? 1 : 0;
}

int32_t TOQkey::ReadRecord(TransferMessage& message, DQkey& keyboard)
{
    // Read into a scratch keyboard, so that a header without a station changes nothing.
    DQkey received;
    SetDefaults(received);
    bool refused = false;
    if (!getNumber(message, received.station, refused))
        return 0;
    // The header counts as read once its station field was; fields it lacks at its end keep
    // their defaults. A number a field cannot hold makes the header unreadable.
    std::string ledAck;
    if (message.ReadString(ledAck)) {
        if (!ledAck.empty())
            received.ledAck.SetValue(IsYesText(ledAck));
        // Each step runs only if the field before it was present, so a header that ends after
        // ioEnable leaves ioDim and both counts at their defaults.
        if (getIO(message, received.ioEnable) && getIO(message, received.ioDim) &&
            getNumber(message, received.numFKeys, refused))
            getNumber(message, received.numLEDs, refused);
    }
    // Tested before the first copy, so one refused number leaves the caller's keyboard entirely
    // unchanged, even if the other fields were good.
    if (refused)
        return 0;
    // Copies the six header fields one by one, which leaves the keyboard's keys and LEDs as they
    // were.
    keyboard.station.CopyFrom(received.station);
    keyboard.ledAck.CopyFrom(received.ledAck);
    keyboard.ioEnable.CopyFrom(received.ioEnable);
    keyboard.ioDim.CopyFrom(received.ioDim);
    keyboard.numFKeys.CopyFrom(received.numFKeys);
    keyboard.numLEDs.CopyFrom(received.numLEDs);
    return 1;
}

// ---- checks and defaults -------------------------------------------------------------------

int32_t TOQkey::CheckBitIO(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    // An unset signal passes; one that is set must be digital.
    return IsIOSet(io) && !IsDigitalIO(io) ? kValidationMustBeBit : 0;
}

int32_t TOQkey::CheckIODim(DIOValue& io) { return CheckBitIO(io); }
int32_t TOQkey::CheckIOEnable(DIOValue& io) { return CheckBitIO(io); }

int32_t TOQkey::CheckAll(DQkey& keyboard, DDataField** failing)
{
    // The two arrays run in parallel: fields[n] must be the field that codes[n] was computed from.
    // Their order also decides which failure is reported when several fields fail. All four checks
    // run before the walk starts.
    DDataField* const fields[] = {&keyboard.ioEnable, &keyboard.ioDim, &keyboard.numFKeys, &keyboard.numLEDs};
    const int32_t codes[] = {CheckIOEnable(keyboard.ioEnable), CheckIODim(keyboard.ioDim),
                             CheckField(keyboard.numFKeys), CheckField(keyboard.numLEDs)};
    if (failing)
        *failing = nullptr;
    for (size_t n = 0; n < std::size(codes); ++n) {
        if (EndsCheckWalk(codes[n])) {
            if (failing)
                *failing = fields[n];
            return codes[n];
        }
    }
    return 0;
}

void TOQkey::SetDefaults(DQkey& keyboard)
{
    keyboard.station.SetValue(0);
    keyboard.ledAck.SetValue(false);
    keyboard.ioEnable.SetRawText("");
    keyboard.ioDim.SetRawText("");
    // The counts default to this converter's own key and LED numbers, so a received header without
    // them describes a fully equipped keyboard.
    keyboard.numFKeys.SetValue(static_cast<uint32_t>(m_keyCount));
    keyboard.numLEDs.SetValue(static_cast<uint32_t>(m_ledCount));
}

} // namespace td
