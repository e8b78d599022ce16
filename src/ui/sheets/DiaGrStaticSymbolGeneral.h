#pragma once
// The "General" page of the static symbol: the symbol by its shown name (or, with "Use
// dynamic bitmaps", the name of a picture file the terminal loads itself), its preview and
// the size it is scaled to. The page writes the working copy's symbol while the name is
// typed and its stored size when the page is left; the sheet binds nothing of it and calls
// ApplySizes when it applies the object.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/SymbolSizeBoxes.h"

#include <string>

class QCheckBox;
class QPushButton;

namespace td {

class CZEVEditOem;
class DGrStaticSymbol;
class SymbolPreview;

class DiaGrStaticSymbolGeneral : public CPropertyPageGeneral {
public:
    static constexpr int32_t kSymbolLabelId = 420;
    static constexpr int32_t kNameEditId = 423;
    static constexpr int32_t kSelectId = 758;
    static constexpr int32_t kDynamicId = 1450;

    explicit DiaGrStaticSymbolGeneral(uint32_t captionId);

    // The stored size of the working copy from the size boxes.
    void ApplySizes();
    // The commands of the preview's pop-up menu: select, clear.
    void OnCommand(int32_t command);

    CZEVEditOem* NameEdit() const { return m_edit; }
    QPushButton* SelectButton() const { return m_select; }
    SymbolPreview* Preview() const { return m_preview; }
    QCheckBox* DynamicBox() const { return m_dynamic; }
    const SymbolSizeBoxes& Sizes() const { return m_sizes; }

protected:
    void CreateControls() override;
    void OnPageInit() override;
    void OnPageLeave() override;
    bool DoDataExchange(bool save) override;

private:
    DGrStaticSymbol* object() const;
    // The check boxes from the edit's text and the object's stored size.
    void synchronise();
    void enable();
    // Shows the object's symbol: its stored name while it is a picture file, else its shown
    // name; then the preview.
    void refresh();
    // Stores the edit's text as the symbol.
    void storeTypedName();
    void dynamicClicked();
    void resizableClicked();
    void select();

    CZEVEditOem* m_edit = nullptr;
    QPushButton* m_select = nullptr;
    SymbolPreview* m_preview = nullptr;
    QCheckBox* m_dynamic = nullptr;
    SymbolSizeBoxes m_sizes;
    // The symbol field's stored name (OEM).
    std::string m_stored;
};

} // namespace td
