/*
 * Translates between property names and their display names by scanning the property-name table,
 * and gives the property functions a common signal test and row text. Each lookup consults
 * IsPropertyAvailable, so its answer depends on the current terminal as well as on the object
 * type.
 */
#include "objects/graphics/DProp.h"

#include "objects/graphics/PropertyNameTable.h"
#include "platform/Numbers.h"

namespace td {

uint32_t DProp::GetPropertyDisplayName(std::string& text, int32_t objectTypeId, int32_t index)
{
    const auto table = GetPropertyNameTable();
    if (index < 0 || static_cast<size_t>(index) >= table.size())
        return 0;
    const PropertyNameEntry& entry = table[static_cast<size_t>(index)];
    const bool offered = entry.objectTypeId == objectTypeId && IsPropertyAvailable(static_cast<size_t>(index));
    text = offered ? LoadPropertyDisplayName(static_cast<size_t>(index)) : std::string();
    // The id comes back for an entry that is not offered too; only the empty text tells the two
    // apart.
    return entry.stringId;
}

bool DProp::GetDisplayNameOfProperty(std::string& text, const std::string& name, int32_t objectTypeId)
{
    const auto table = GetPropertyNameTable();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].objectTypeId == objectTypeId && name == table[i].name && IsPropertyAvailable(i)) {
            text = LoadPropertyDisplayName(i);
            return true;
        }
    }
    text = name;
    return false;
}

bool DProp::FindPropertyName(const std::string& displayText, std::string& name, int32_t objectTypeId)
{
    // Without a line feed, find gives npos and substr keeps the whole text. "Width\nin pixels" is
    // looked up as "Width".
    const std::string wanted = displayText.substr(0, displayText.find('\n'));
    const auto table = GetPropertyNameTable();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].objectTypeId == objectTypeId && IsPropertyAvailable(i) && LoadPropertyDisplayName(i) == wanted) {
            name = table[i].name;
            return true;
        }
    }
    return false;
}

int32_t DProp::checkSignal(bool (DIOValue::*kind)() const, int32_t code, DDataField** failing) const
{
    // An unset signal fails here before the kind test is called on it.
    const bool passes = !io.IsEmpty() && (io.*kind)();
    if (failing)
        *failing = passes ? nullptr : const_cast<IOField*>(&io);
    return passes ? 0 : code;
}

std::string DProp::rowStart() const
{
    std::string signal;
    io.GetText(signal);
    return propertyName.Get() + " " + FormatC("%u", GetObjectId().GetValue()) + " - " + signal;
}

} // namespace td
