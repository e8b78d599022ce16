/*
 * Sends the terminal settings as one record, reads them back, and translates baud rates, expansion
 * cards and the backlight choice between the settings and the numbers on the wire. Put and Get do
 * the status, sending and progress work common to the versions, while the virtual WriteSettings,
 * ReadSettings and GetMessageType supply the record itself. Versions that know more cards replace
 * only the table in CardTypeToCode; CardTypeFromCode searches that same table backwards, so the
 * two directions cannot drift apart.
 */
#include "compiler/settings/TOSetup.h"

#include "setup/DSetup.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <initializer_list>
#include <utility>

namespace td {

namespace {

// The transfer step of the settings record.
constexpr int32_t kSettingsStatus = 6;
// What the transfer dialog names when the record fails.
constexpr const char* kSettingsItem = "Setup";
// The type id of the data buffer settings and their converter.
constexpr int32_t kDataBufferType = 76;

// Baud rates from this one on travel as their thousands, cut to "115".
constexpr uint32_t kFastBaudrate = 115200;
constexpr uint32_t kFastBaudrateCode = 115;

// Expansion card types.
constexpr int32_t kCardNotUsed = 1;
constexpr int32_t kCardPBDP = 2;
constexpr int32_t kCard50E = 3;
constexpr int32_t kCard128E = 4;
constexpr int32_t kCardMEM = 6;
constexpr int32_t kCardGA = 7;
constexpr int32_t kCardPI = 8;
// Upper end of the search in CardTypeFromCode; a card type numbered above it could be sent but
// would not be recognised when read back.
constexpr int32_t kLastCardType = 11;

// The wire code of a card type in a generation's table; 0 for a card it lacks.
int32_t cardCode(int32_t cardType, std::initializer_list<std::pair<int32_t, int32_t>> table)
{
    for (const auto& [type, code] : table) {
        if (type == cardType)
            return code;
    }
    return 0;
}

} // namespace

int32_t TOSetup::Put(TransferMessage& message, DBase& object)
{
    auto* settings = dynamic_cast<DSetup*>(&object);
    if (!settings || !IsRecordBuilt())
        return 0;
    message.status = kSettingsStatus;
    message.Reset(GetMessageType());
    // A cut record would leave the terminal with settings it was never given.
    if (!WriteSettings(message, *settings)) {
        message.status = TransferStatus::Error;
        message.currentItem = kSettingsItem;
        return 0;
    }
    message.BuildFrame();
    const int32_t result = message.SendAndWait();
    // Both the result of the send and the type of the received frame must say acknowledged before
    // the settings count as sent.
    if (result != TransferMessage::kAcknowledged || message.GetReceiveFrame().GetType() != MessageType::Ack) {
        message.status = TransferStatus::Error;
        return 0;
    }
    // The first generation takes the record twice; the second answer changes nothing.
    if (!IsSentOnce())
        message.SendAndWait();
    // Counted once even where the record went out twice, and not at all after a failure.
    message.progressBytes += static_cast<uint32_t>(object.GetSize());
    return 1;
}

int32_t TOSetup::Get(TransferMessage& message, DBase& object)
{
    auto* settings = dynamic_cast<DSetup*>(&object);
    if (!settings || !IsRecordBuilt())
        return 0;
    message.status = kSettingsStatus;
    if (!ReadSettings(message, *settings))
        return 0;
    message.progressBytes += static_cast<uint32_t>(GetCompiledSize(object));
    return 1;
}

void TOSetup::SetDefaults(DSetup&) {}

std::string TOSetup::BaudRateToText(uint32_t baudrate)
{
    // The exact rate is lost above the threshold: 230400 goes out as "115" and comes back as
    // 115200, while 9600 travels unchanged.
    return std::to_string(baudrate >= kFastBaudrate ? kFastBaudrateCode : baudrate);
}

uint32_t TOSetup::BaudRateFromText(uint32_t number)
{
    return number == kFastBaudrateCode ? kFastBaudrate : number;
}

int32_t TOSetup::CardTypeToCode(int32_t) { return 0; }

int32_t TOSetup::CardTypeFromCode(int32_t code)
{
    // Code 0 has to be caught before the search, because CardTypeToCode also answers 0 for cards a
    // version lacks. With the table of TOSetup_Q700_110 the loop would otherwise take code 0 for
    // type 4, the first type missing there.
    if (code == 0)
        return kCardNotUsed;
    for (int32_t type = kCardPBDP; type <= kLastCardType; ++type) {
        // With the table of TOSetup_Q900, code 5 passes types 2 to 6, which give 1, 2, 3, 0 and 4,
        // and stops at type 7.
        if (CardTypeToCode(type) == code)
            return type;
    }
    return kCardNotUsed;
}

int32_t TOSetup::CardVariantToCode(int32_t) { return 0; }

int32_t TOSetup::CardVariantFromCode(int32_t) { return kCardNotUsed; }

int32_t TOSetup::BacklightToCode(int32_t) { return 0; }

int32_t TOSetup::BacklightFromCode(int32_t) { return 1; }

int32_t TOSetup::GetMessageType() const { return MessageType::Setup; }

int32_t TOSetup_90::GetCompiledSize(DBase& object)
{
    auto* settings = dynamic_cast<DSetup*>(&object);
    DBase* dataBuffer = settings ? settings->GetMember(DSetup::DataBuffert) : nullptr;
    TObject* converter = GetTerminal() ? GetTerminal()->GetTOForType(kDataBufferType) : nullptr;
    // The data buffer is all that counts here. Settings of another type, or a missing buffer,
    // terminal or converter, give 0 bytes.
    return dataBuffer && converter ? converter->GetCompiledSize(*dataBuffer) : 0;
}

int32_t TOSetup_Q700_110::CardTypeToCode(int32_t cardType)
{
    return cardCode(cardType, {{kCardPBDP, 1}, {kCard50E, 2}});
}

// The code is ignored: first code 1 already means the PBDP card in this table and in those of the
// derived versions.
int32_t TOSetup_Q700_110::CardVariantFromCode(int32_t) { return kCardPBDP; }

int32_t TOSetup_Q700_120::CardTypeToCode(int32_t cardType)
{
    // This table replaces the inherited one instead of extending it, so the earlier codes must be
    // repeated or those cards would go out as 0.
    return cardCode(cardType, {{kCardPBDP, 1}, {kCard50E, 2}, {kCard128E, 3}});
}

int32_t TOSetup_Q700_200::CardTypeToCode(int32_t cardType)
{
    return cardCode(cardType, {{kCardPBDP, 1}, {kCard50E, 2}, {kCard128E, 3}, {kCardMEM, 4}});
}

int32_t TOSetup_Q700_200::BacklightToCode(int32_t backlight)
{
    return backlight == 2 ? 1 : backlight == 3 ? 2 : 0;
}

int32_t TOSetup_Q700_200::BacklightFromCode(int32_t code)
{
    // Must stay the inverse of BacklightToCode: choice 3 goes out as 2 and returns as 3. Codes
    // other than 1 and 2 read as choice 1.
    return code == 1 ? 2 : code == 2 ? 3 : 1;
}

int32_t TOSetup_Q900::CardTypeToCode(int32_t cardType)
{
    // Codes are not a fixed distance from the types, since type 5 has no entry: type 4 gives 3,
    // but type 6 gives 4.
    return cardCode(cardType,
                    {{kCardPBDP, 1}, {kCard50E, 2}, {kCard128E, 3}, {kCardMEM, 4}, {kCardGA, 5}, {kCardPI, 6}});
}

int32_t TOSetup_TAVIRO30::GetMessageType() const { return MessageType::SetupMore; }

int32_t TOSetup_Q700_400::GetMessageType() const { return MessageType::SetupMore; }

int32_t TOSetup_TAVIRO70::GetMessageType() const { return MessageType::SetupMore; }

int32_t TOSetup_TAVIRO20::GetMessageType() const { return MessageType::SetupMore; }

} // namespace td
