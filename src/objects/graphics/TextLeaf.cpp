/*
 * Answers questions the text objects share about their attached functions and writes two of their
 * print-out lines. The text length comes from walking the object's function container and picking
 * property functions by type and property name. The print helpers load a label by its id and pass
 * it with the value's text to the page, returning the page's answer.
 */
#include "objects/graphics/TextLeaf.h"

#include "core/DFuncContainer.h"
#include "core/FuncContainerSeam.h"
#include "core/PrintContext.h"
#include "platform/StringTable.h"
#include "objects/graphics/DAnaProp.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/StringDatatype.h"

#include <algorithm>
#include <vector>

namespace td {

namespace {

bool isNamed(const DProp& prop, std::initializer_list<std::string_view> names)
{
    // The name must match exactly, letter case included.
    const std::string& name = prop.propertyName.Get();
    return std::find(names.begin(), names.end(), std::string_view(name)) != names.end();
}

} // namespace

int32_t LongestPropertyText(const DBase& object, std::initializer_list<std::string_view> names)
{
    // Objects may carry no function container at all, so it is tested before its children are
    // collected.
    if (!object.GetFunctions())
        return 0;
    std::vector<DBase*> functions;
    object.GetFunctions()->CollectChildren(functions);
    size_t longest = 0;
    for (DBase* function : functions) {
        if (auto* digital = dynamic_cast<DDigProp*>(function); digital && isNamed(*digital, names)) {
            // The longer of the two state texts counts: an off text of 3 and an on text of 5 bytes
            // give 5.
            longest = std::max({longest, digital->offValue.Get().size(), digital->onValue.Get().size()});
        } else if (auto* analog = dynamic_cast<DAnaProp*>(function); analog && isNamed(*analog, names)) {
            const DIOValue& io = analog->io;
            // Analog functions count only with a string signal, whose configured length is the
            // limit; a numeric or unset signal adds nothing.
            if (!io.IsEmpty() && io.IsAnalog() && io.GetDatatype() == kStringDatatype)
                longest = std::max<size_t>(longest, analog->length.GetValue());
        }
    }
    // Clamped before the cast, so that a huge length cannot turn negative.
    return static_cast<int32_t>(std::min<size_t>(longest, INT32_MAX));
}

bool HasFunctions(const DBase& object)
{
    return object.GetFunctions() && GetFuncContainerChildCount(*object.GetFunctions()) > 0;
}

bool PrintFontLine(PrintContext& page, uint32_t labelId, const DGrDynText& object)
{
    DFFont font;
    object.GetFont(font);
    return page.PrintLabelValue(LoadResString(labelId), font.GetSizeText());
}

bool PrintAdjustLine(PrintContext& page, uint32_t labelId, const DEnumerated& adjust)
{
    return page.PrintLabelValue(LoadResString(labelId), adjust.GetOemText());
}

} // namespace td
