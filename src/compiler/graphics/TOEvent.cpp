/*
 * Converts an event function to its record and back, in one of two layouts that share the event
 * name, condition value and object id at the front. A macro event packs its macro number into the
 * action text, while other events send an action, an argument and a second parameter. Write picks
 * the layout from the event and Read from the prefix of the received action, so both depend on the
 * same prefix text.
 */
#include "compiler/graphics/TOEvent.h"

#include "compiler/SharedConversions.h"
#include "compiler/graphics/FunctionRecords.h"
#include "core/FuncContainerSeam.h"
#include "objects/graphics/DEvent.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr const char* kMacroText = "MACRO";

} // namespace

int32_t TOEvent::Put(TransferMessage& message, DBase& object)
{
    auto* event = dynamic_cast<DEvent*>(&object);
    return event ? Write(message, *event) : 0;
}

int32_t TOEvent::Get(TransferMessage& message, DBase& object)
{
    auto* event = dynamic_cast<DEvent*>(&object);
    return event ? Read(message, *event) : 0;
}

int32_t TOEvent::GetCompiledSize(DBase& object)
{
    auto* event = dynamic_cast<DEvent*>(&object);
    if (!event)
        return 0;
    const bool withFunctions = event->GetFunctions() && GetFuncContainerChildCount(*event->GetFunctions()) > 0;
    // The end size takes 4 instead of 1 only when the terminal has a digital property converter
    // and the event carries at least one function.
    const bool finalWord = GetTerminal()->GetTODigitalProperty() && withFunctions;
    return TextSize(event->eventName.Get(), 4, 1) + TextSize(event->conditionValue.Get(), 3) +
           TextSize(event->action.Get(), 6, 3) + TextSize(event->parameter.Get(), 3) +
           TextSize(event->parameter2.Get(), 3) + FunctionSizeEnd(*GetTerminal(), finalWord ? 4 : 1);
}

int32_t TOEvent::Write(TransferMessage& message, DEvent& event)
{
    if (!BeginFunctionRecord(message, GetTypeCode()) || !message.AddString(event.eventName.Get()) ||
        !message.AddString(event.conditionValue.Get()) || !message.AddWord(event.GetObjectId().GetValue()))
        return 0;
    // A parameter2 of "12" travels as the action "MACRO12"; the two zeros keep this layout at
    // three closing fields, like the other one.
    if (event.IsRunMacro())
        return message.AddString(kMacroText + event.parameter2.Get()) && message.AddShort(0) && message.AddShort(0);
    const std::string argument = event.IsIOAction() ? GetTerminalIOText(event.io) : event.parameter.Get();
    return message.AddString(event.action.Get()) && message.AddString(argument) &&
                   message.AddString(event.parameter2.Get())
               ? 1
               : 0;
}

int32_t TOEvent::Read(TransferMessage& message, DEvent& event)
{
    FunctionRecordReader reader(message);
    // Read into a local first, because its prefix decides how the remaining fields are taken.
    std::string action = event.action.Get();
    reader.Text(event.eventName).Text(event.conditionValue).Number(event.GetObjectId()).Text(action);
    if (reader.HasEnded() || reader.Result() == 0)
        return reader.Result();
    if (action.rfind(kMacroText, 0) == 0) {
        // The two fields after the macro number are not the parameter: the writer puts
        // zeros there, so the parameter keeps its value.
        event.SetRunMacro();
        event.parameter2.SetText(action.substr(std::string(kMacroText).size()));
        reader.Skip().Skip();
        return reader.Result();
    }
    // Stored before the next field is read, so that IsIOAction answers for the received action and
    // not for the old one.
    event.action.SetText(action);
    if (event.IsIOAction())
        reader.IO(event.io);
    else
        reader.Text(event.parameter);
    reader.Text(event.parameter2);
    return reader.Result();
}

} // namespace td
