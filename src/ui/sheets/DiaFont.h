#pragma once
// The "Font" page of the objects that draw text in a terminal font: a fixed size from the
// sizes the project's terminal draws, or the resizable font with its style, 3D effect and
// shadow. The page finds the object's font field itself and moves the values by hand; it
// has no bound items.

#include "ui/dialogs/CPropertyPageGeneral.h"

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace td {

class DFFixedFont;
class DFFont;

class DiaFont : public CPropertyPageGeneral {
public:
    static constexpr int32_t kSizeComboId = 422;
    static constexpr int32_t kItalicId = 1429;
    static constexpr int32_t kUnderlineId = 1430;
    static constexpr int32_t kResizableId = 1457;
    static constexpr int32_t kFixedId = 1459;
    // 3D effect none, raised, sunken; shadow none, up, down.
    static constexpr int32_t kEffectIds[3] = {1460, 1461, 1462};
    static constexpr int32_t kShadowIds[3] = {1463, 1464, 1465};

    explicit DiaFont(uint32_t captionId);

    QRadioButton* FixedButton() const { return m_fixed; }
    QRadioButton* ResizableButton() const { return m_resizable; }
    QComboBox* SizeCombo() const { return m_size; }
    QCheckBox* ItalicBox() const { return m_italic; }
    QCheckBox* UnderlineBox() const { return m_underline; }
    QRadioButton* EffectButton(int effect) const { return m_effects[static_cast<size_t>(effect)]; }
    QRadioButton* ShadowButton(int index) const { return m_shadows[static_cast<size_t>(index)]; }

    // The size combo's text.
    std::string sizeText;

    void StoreChangedItems() override {}
    void LoadItems() override {}

protected:
    void CreateControls() override;
    bool DoDataExchange(bool save) override;
    void OnPageInit() override;
    void OnPageLeave() override;

private:
    // The sizes of the field's table the terminal accepts, up to "Resizable".
    void fillSizes(const DFFixedFont& field);
    void onSizeKind();
    void applyEnabling();

    QRadioButton* m_fixed = nullptr;
    QRadioButton* m_resizable = nullptr;
    QComboBox* m_size = nullptr;
    QCheckBox* m_italic = nullptr;
    QCheckBox* m_underline = nullptr;
    std::array<QRadioButton*, 3> m_effects {};
    std::array<QRadioButton*, 3> m_shadows {};
    // Loaded at the first showing when supported; null otherwise.
    DFFont* m_font = nullptr;
    DFFixedFont* m_fixedFont = nullptr;
};

} // namespace td
