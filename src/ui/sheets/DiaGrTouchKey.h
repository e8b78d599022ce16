#pragma once
// The property sheet of the touch key: "General"; "Text", "Font" and "Symbol" where the
// model gives touch keys texts; "Access" where it supports security levels; "Dynamics"
// where it supports them. The key's signal is the sheet's address group; the texts are
// written back sharing the language library's texts.

#include "objects/graphics/DGrTouchKey.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/sheets/ConverterCheckedSheet.h"

namespace td {

class DiaDynamics;
class DiaFont;
class DiaGrTouchKeyGeneral;
class DiaGrTouchKeySymbol;
class DiaGrTouchKeyText;
class DiaInputSecurity;

class DiaGrTouchKey : public ConverterCheckedSheet<DGrTouchKey> {
public:
    static constexpr uint32_t kTitle = 15425;
    static constexpr uint32_t kTextCaption = 579;
    static constexpr uint32_t kSymbolCaption = 901;

    explicit DiaGrTouchKey(DGrTouchKey& object);

    IOAddressEntry* GetBinder() override { return &m_binder; }
    bool DescribeItem(int n, FieldBinding& record) override;

    // Null for a page the sheet does not have.
    DiaGrTouchKeyGeneral* GeneralPage() const { return m_general; }
    DiaGrTouchKeyText* TextPage() const { return m_text; }
    DiaFont* FontPage() const { return m_font; }
    DiaGrTouchKeySymbol* SymbolPage() const { return m_symbol; }
    DiaInputSecurity* AccessPage() const { return m_access; }
    DiaDynamics* DynamicsPage() const { return m_dynamics; }

private:
    IOAddressEntry m_binder;
    DiaGrTouchKeyGeneral* m_general;
    DiaGrTouchKeyText* m_text = nullptr;
    DiaFont* m_font = nullptr;
    DiaGrTouchKeySymbol* m_symbol = nullptr;
    DiaInputSecurity* m_access;
    DiaDynamics* m_dynamics;
};

} // namespace td
