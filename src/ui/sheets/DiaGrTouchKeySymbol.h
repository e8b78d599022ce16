#pragma once
// The "Symbol" page of the touch key: the key's symbol by its shown name, its preview and
// its placement on the key. The typed name reaches the working copy when the name edit
// loses the focus (a name that matches no symbol clears the symbol); the placement through
// the page's one binding row.

#include "ui/dialogs/CPropertyPageGeneral.h"

#include <array>
#include <string>

class QPushButton;
class QRadioButton;

namespace td {

class CZEVEditOem;
class DGrTouchKey;
class SymbolPreview;

class DiaGrTouchKeySymbol : public CPropertyPageGeneral {
public:
    static constexpr int32_t kSymbolLabelId = 420;
    static constexpr int32_t kNameEditId = 423;
    static constexpr int32_t kSelectId = 758;

    explicit DiaGrTouchKeySymbol(uint32_t captionId);

    // The binding rows: 0 the symbol placement of the copy.
    bool DescribeItem(int n, FieldBinding& record, DGrTouchKey& copy);
    void OnCommand(int32_t command);

    CZEVEditOem* NameEdit() const { return m_edit; }
    QPushButton* SelectButton() const { return m_select; }
    SymbolPreview* Preview() const { return m_preview; }
    QRadioButton* PlacementButton(int index) const { return m_placement[static_cast<size_t>(index)]; }

    int32_t placement = -1;

protected:
    void CreateControls() override;
    void OnPageInit() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DGrTouchKey* object() const;
    void refresh();
    // Stores the edit's text as the symbol and shows what was stored.
    void storeTypedName();

    CZEVEditOem* m_edit = nullptr;
    QPushButton* m_select = nullptr;
    SymbolPreview* m_preview = nullptr;
    std::array<QRadioButton*, 10> m_placement{};
    std::string m_stored;
};

} // namespace td
