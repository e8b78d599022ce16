#pragma once
// Free-size objects that draw texts in a font of their own (bars, meters, diagrams,
// trends). No model shows the font field, so it stays out of project files but travels in
// the clipboard.

#include "core/fields/DFFont.h"
#include "objects/graphics/DGrDynFreeSize.h"

namespace td {

class DGrDynFontFreeSize : public OwnFieldList<DGrDynFontFreeSize, DGrDynFreeSize> {
public:
    class FontField : public DFFont {
    public:
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };

    using OwnFieldList::OwnFieldList;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The label font the converters size, send and read back.
    FontField& Font() { return m_font; }
    const FontField& Font() const { return m_font; }

protected:
    FontField m_font;
};

} // namespace td
