/*
 * Converts the transparent connection settings to and from message fields and answers which of
 * them the terminal offers. The overloads taking a DBase go through ForwardRecord to the typed
 * overloads, which do the field work. Writer and reader must keep the same order of mode,
 * controller and time-out, because the values travel without a name.
 */
#include "compiler/settings/TOSetupTranspCfg.h"

#include "compiler/SharedConversions.h"
#include "setup/DSetupTranspCfg.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

bool hasTwoControllers(Terminal* terminal)
{
    // Without a terminal the answer is false, so mode, controller and time-out all count as
    // unsupported.
    return terminal && terminal->SupportsTwoControllers();
}

} // namespace

bool TOSetupTranspCfg::IsTimeOutSupported(DDataField&) { return hasTwoControllers(GetTerminal()); }

bool TOSetupTranspCfg::IsControllerSupported(DDataField&) { return hasTwoControllers(GetTerminal()); }

bool TOSetupTranspCfg::IsModeSupported(DDataField&) { return hasTwoControllers(GetTerminal()); }

void TOSetupTranspCfg::SetDefaults(DSetupTranspCfg& settings)
{
    settings.mode.SetValue(1);
    settings.timeOut.SetValue(5);
}

int32_t TOSetupTranspCfg::WriteFields(TransferMessage& message, DBase& object)
{
    return ForwardRecord<DSetupTranspCfg>(*this, &TOSetupTranspCfg::WriteFields, message, object);
}

int32_t TOSetupTranspCfg::ReadFields(TransferMessage& message, DBase& object)
{
    return ForwardRecord<DSetupTranspCfg>(*this, &TOSetupTranspCfg::ReadFields, message, object);
}

int32_t TOSetupTranspCfg::WriteFields(TransferMessage& message, DSetupTranspCfg& settings)
{
    // A failed append is reported, so that the record writer does not send the settings
    // record cut short.
    return message.AddShort(ChoiceToFlag(settings.mode.GetValue())) &&
                   message.AddShort(ChoiceToFlag(settings.controller.GetValue())) &&
                   message.AddShort(int32_t(settings.timeOut.GetValue()))
               ? 1
               : 0;
}

int32_t TOSetupTranspCfg::ReadFields(TransferMessage& message, DSetupTranspCfg& settings)
{
    // One variable serves all three reads, so each value is used before the next read.
    // WasFieldEmpty has to be asked after the read, since it concerns the field just read.
    uint32_t code = 0;
    if (message.ReadUnsignedLong(code) && !message.WasFieldEmpty())
        ChoiceFromFlag(code == 1 ? 1 : 0, settings.mode);
    if (message.ReadUnsignedLong(code) && !message.WasFieldEmpty())
        ChoiceFromFlag(code == 1 ? 1 : 0, settings.controller);
    if (ReadWordField(message, code))
        settings.timeOut.SetValue(code);
    return 1;
}

} // namespace td
