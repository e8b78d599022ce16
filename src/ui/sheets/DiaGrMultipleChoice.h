#pragma once
// The property sheet of the graphic multiple choice: "General", "Font" and "Dynamics"
// where the terminal supports them, and "Access" where it supports security levels. The
// selecting signal is the sheet's address group; the texts are copied sharing the language
// library's texts.

#include "objects/graphics/DGrMultipleChoice.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/sheets/ConverterCheckedSheet.h"

namespace td {

class DiaDynamics;
class DiaFont;
class DiaGrMultiChoiceGeneral;
class DiaInputSecurity;

class DiaGrMultipleChoice : public ConverterCheckedSheet<DGrMultipleChoice> {
public:
    static constexpr uint32_t kTitle = 14700;

    explicit DiaGrMultipleChoice(DGrMultipleChoice& object);

    IOAddressEntry* GetBinder() override { return &m_binder; }
    bool DescribeItem(int n, FieldBinding& record) override;

    DiaGrMultiChoiceGeneral* GeneralPage() const { return m_general; }
    DiaFont* FontPage() const { return m_font; }
    DiaInputSecurity* AccessPage() const { return m_access; }
    DiaDynamics* DynamicsPage() const { return m_dynamics; }

private:
    IOAddressEntry m_binder;
    DiaGrMultiChoiceGeneral* m_general;
    DiaFont* m_font;
    DiaInputSecurity* m_access;
    DiaDynamics* m_dynamics;
};

} // namespace td
