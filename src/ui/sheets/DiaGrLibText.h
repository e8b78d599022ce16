#pragma once
// The property sheet of a message on a graphic block: "General" with its signal, "Font"
// when supported, "Access" always and "Dynamics" when supported.

#include "objects/graphics/DGrLibText.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/sheets/ConverterCheckedSheet.h"

namespace td {

class DiaDynamics;
class DiaFont;
class DiaGrLibTextGeneral;
class DiaLibTextInput;

class DiaGrLibText : public ConverterCheckedSheet<DGrLibText> {
public:
    static constexpr uint32_t kTitle = 15450;

    explicit DiaGrLibText(DGrLibText& object);

    IOAddressEntry* GetBinder() override { return &m_binder; }
    bool DescribeItem(int n, FieldBinding& record) override;

    DiaGrLibTextGeneral* GeneralPage() const { return m_general; }
    // Null for a page the sheet does not have.
    DiaFont* FontPage() const { return m_font; }
    DiaLibTextInput* AccessPage() const { return m_access; }
    DiaDynamics* DynamicsPage() const { return m_dynamics; }

private:
    IOAddressEntry m_binder;
    DiaGrLibTextGeneral* m_general;
    DiaFont* m_font;
    DiaLibTextInput* m_access;
    DiaDynamics* m_dynamics;
};

} // namespace td
