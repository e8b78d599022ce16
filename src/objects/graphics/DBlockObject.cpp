#include "objects/graphics/DBlockObject.h"

#include "core/TypeRegistry.h"
#include "core/fields/DIOValue.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

namespace td {

std::string DBlockObject::GetIOSummaryText() const
{
    std::string name;
    TypeDisplayNameFromId(GetTypeId(), name);
    std::string summary = OemToAnsi(name);
    std::string signals;
    DBase& self = const_cast<DBlockObject&>(*this);
    for (int32_t level = 0; FieldEnumerator enumerator = GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerator(self, n, &ref); ++n) {
            if (!ref.field->IsFieldKind(FieldKind::IOValue))
                continue;
            auto* io = static_cast<DIOValue*>(ref.field);
            if (io->IsEmpty())
                continue;
            if (!signals.empty())
                signals += ", ";
            signals += io->FormatDisplayText(false);
        }
    }
    return signals.empty() ? summary : summary + " IO: " + signals;
}

bool DBlockObject::PrintKeepsTogether(PrintContext&, const PrintRange&)
{
    return true;
}

std::string DBlockObject::FormatScaling(double offset, double gain)
{
    std::string text;
    if (offset != 0)
        text += FormatC("%G", offset) + "+";
    if (gain != 0)
        text += FormatC("%G", gain) + "*X";
    return text;
}

std::string DBlockObject::FormatOffOn(const std::string& offText, const std::string& onText)
{
    return FormatC("0[%8s] 1[%8s]", offText.c_str(), onText.c_str());
}

} // namespace td
