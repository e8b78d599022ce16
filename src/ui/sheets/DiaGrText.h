#pragma once
// The property sheet of the static text: "General", "Font" and "Dynamics" where the
// terminal supports them. The text is edited up to what one line of the object's font
// holds and written back sharing the language library's texts.

#include "objects/graphics/DGrStaticText.h"
#include "ui/sheets/ConverterCheckedSheet.h"

namespace td {

class DiaDynamics;
class DiaFont;
class DiaGrTextGeneral;

class DiaGrText : public ConverterCheckedSheet<DGrStaticText> {
public:
    static constexpr uint32_t kTitle = 14640;
    // The font page's size combo among the items, between the text colour and the alignment.
    static constexpr int kFontItem = 2;

    explicit DiaGrText(DGrStaticText& object);

    bool DescribeItem(int n, FieldBinding& record) override;

    DiaGrTextGeneral* GeneralPage() const { return m_general; }
    DiaFont* FontPage() const { return m_font; }
    DiaDynamics* DynamicsPage() const { return m_dynamics; }

private:
    bool describeFont(FieldBinding& record);

    DiaGrTextGeneral* m_general;
    DiaFont* m_font;
    DiaDynamics* m_dynamics;
};

} // namespace td
