/*
 * Carries a digital property as a function record that ends in its off and on texts, with Put and
 * Get narrowing the object for the overridable Write and Read.
 */
#include "compiler/graphics/TODigitalProperty.h"

#include "compiler/SharedConversions.h"
#include "compiler/graphics/FunctionRecords.h"
#include "objects/graphics/DDigProp.h"
#include "terminal/Terminal.h"

namespace td {

int32_t TODigitalProperty::Put(TransferMessage& message, DBase& object)
{
    auto* prop = dynamic_cast<DDigProp*>(&object);
    return prop ? Write(message, *prop) : 0;
}

int32_t TODigitalProperty::Get(TransferMessage& message, DBase& object)
{
    auto* prop = dynamic_cast<DDigProp*>(&object);
    return prop ? Read(message, *prop) : 0;
}

int32_t TODigitalProperty::GetCompiledSize(DBase& object)
{
    auto* prop = dynamic_cast<DDigProp*>(&object);
    if (!prop)
        return 0;
    return PropertyHeadSize(*GetTerminal(), *prop) + TextSize(prop->offValue.Get(), 3) +
           TextSize(prop->onValue.Get(), 3) + FunctionSizeEnd(*GetTerminal());
}

int32_t TODigitalProperty::Write(TransferMessage& message, DDigProp& prop)
{
    // The chain stops at the first field that cannot be added, and nothing here takes back the
    // fields already in the message when the result is 0.
    return BeginFunctionRecord(message, GetTypeCode()) && message.AddString(GetTerminalIOText(prop.io)) &&
                   message.AddWord(prop.GetObjectId().GetValue()) && message.AddString(prop.propertyName.Get()) &&
                   message.AddString(prop.offValue.Get()) && message.AddString(prop.onValue.Get())
               ? 1
               : 0;
}

int32_t TODigitalProperty::Read(TransferMessage& message, DDigProp& prop)
{
    FunctionRecordReader reader(message);
    // The off text comes before the on text, as in Write; swapping them on one side alone would
    // exchange the two values on a round trip.
    reader.IO(prop.io).Number(prop.GetObjectId()).Text(prop.propertyName).Text(prop.offValue).Text(prop.onValue);
    return reader.Result();
}

} // namespace td
