/*
 * Carries an analog property as a function record of signal, object id, property name and length,
 * where Put and Get narrow the object and leave the layout to the overridable Write and Read.
 */
#include "compiler/graphics/TOAnalogProperty.h"

#include "compiler/SharedConversions.h"
#include "compiler/graphics/FunctionRecords.h"
#include "objects/graphics/DAnaProp.h"
#include "terminal/Terminal.h"

namespace td {

int32_t TOAnalogProperty::Put(TransferMessage& message, DBase& object)
{
    auto* prop = dynamic_cast<DAnaProp*>(&object);
    return prop ? Write(message, *prop) : 0;
}

int32_t TOAnalogProperty::Get(TransferMessage& message, DBase& object)
{
    auto* prop = dynamic_cast<DAnaProp*>(&object);
    return prop ? Read(message, *prop) : 0;
}

int32_t TOAnalogProperty::GetCompiledSize(DBase& object)
{
    auto* prop = dynamic_cast<DAnaProp*>(&object);
    if (!prop)
        return 0;
    // A length of 0 passes 1 to the end size and any other length passes 4, although Write sends
    // the length field in both cases.
    return PropertyHeadSize(*GetTerminal(), *prop) + FunctionSizeEnd(*GetTerminal(), prop->length.GetValue() == 0 ? 1 : 4);
}

int32_t TOAnalogProperty::Write(TransferMessage& message, DAnaProp& prop)
{
    return BeginFunctionRecord(message, GetTypeCode()) && message.AddString(GetTerminalIOText(prop.io)) &&
                   message.AddWord(prop.GetObjectId().GetValue()) && message.AddString(prop.propertyName.Get()) &&
                   message.AddShort(static_cast<int32_t>(prop.length.GetValue()))
               ? 1
               : 0;
}

int32_t TOAnalogProperty::Read(TransferMessage& message, DAnaProp& prop)
{
    FunctionRecordReader reader(message);
    // The chain must keep the field order of Write, or values would land in the wrong fields.
    reader.IO(prop.io).Number(prop.GetObjectId()).Text(prop.propertyName).Number(prop.length);
    return reader.Result();
}

} // namespace td
