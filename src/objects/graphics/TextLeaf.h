#pragma once
// What the text objects of graphic blocks (static, digital and ASCII texts, multiple
// choices and messages) answer alike: the dynamics the model lets them carry, their
// colours and frame (Self's textColor, bgColor and frame fields), the common terminal
// change, and the longest text their property functions can show.

#include "core/fields/DFColor.h"
#include "objects/graphics/ConverterLeaf.h"
#include "objects/graphics/DGrDynText.h"

#include <initializer_list>
#include <string_view>

namespace td {

// The longest text the object's property functions of the names can show: the off and on
// texts of a digital property, the length of an analog property's string signal; 0 for
// an object without such functions.
int32_t LongestPropertyText(const DBase& object, std::initializer_list<std::string_view> names);
// Whether the object has functions attached.
bool HasFunctions(const DBase& object);

// Detail lines of the print-outs: the object's font size, and the alignment's display text.
bool PrintFontLine(PrintContext& page, uint32_t labelId, const DGrDynText& object);
bool PrintAdjustLine(PrintContext& page, uint32_t labelId, const DEnumerated& adjust);

// Makes a text object with the defaults of its fields alone, without the converter's
// defaults of a new object: what the compiled sizes count against.
struct FieldDefaultsOnly {};

template <class Self, class Family, TObject* (Terminal::*Getter)(), int32_t Type, uint32_t NameId>
class TextLeaf : public ConverterLeaf<Self, DGrDynText, Family, Getter, Type, NameId> {
public:
    using Leaf = ConverterLeaf<Self, DGrDynText, Family, Getter, Type, NameId>;
    using Leaf::Leaf;

    bool SupportsSizeFunc() const override { return CurrentTerminalHas(&Terminal::GetTOSizeFunc); }
    int32_t GetFrameStyle() const override { return self().frame.GetValue(); }
    bool GetFgColor(DFColor& color) const override { return copyColor(self().textColor, color); }
    bool SetFgColor(const DFColor& color) override { return copyColor(color, self().textColor); }
    bool GetBgColor(DFColor& color) const override { return copyColor(self().bgColor, color); }
    bool SetBgColor(const DFColor& color) override { return copyColor(color, self().bgColor); }
    bool OnTerminalChange(bool apply) override { return this->CommonTerminalChange(apply); }

protected:
    // The most characters of the converter; 0 (no limit) without it.
    static int32_t MaxTextLength()
    {
        Family* family = Leaf::Converter();
        return family ? family->GetMaxTextLength() : 0;
    }
    // The count of characters from the longest text: at least dynamic, at most the
    // converter's limit where it has one.
    static int32_t BoundedCount(int32_t longest)
    {
        const int32_t max = MaxTextLength();
        return max > 0 && longest > max ? max : longest;
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
    static bool copyColor(const DFColor& from, DFColor& to)
    {
        to.SetValue(from.GetValue());
        return true;
    }
};

} // namespace td
