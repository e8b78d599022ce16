#pragma once
// The "General" page of a jump: the block that holds it, the block it jumps to by number
// or by name, its text (Unicode in Unicode text mode, else 8-bit) with the number of
// positions, the alignment, the border style and the text and background colours. When
// the text edit loses the focus, a text longer than the positions raises the positions.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/TextStyleControls.h"

#include <cstdint>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace td {

class CUniCodeEdit;
class CZEVComboBox;
class DGrJump;

class DiaGrJumpGeneral : public CPropertyPageGeneral {
public:
    static constexpr int32_t kCurrentLabelId = 344;
    static constexpr int32_t kCurrentEditId = 223;
    static constexpr int32_t kBlockNoLabelId = 343;
    static constexpr int32_t kBlockNoComboId = 342;
    static constexpr int32_t kBlockNameComboId = 312;
    static constexpr int32_t kTextLabelId = 304;
    static constexpr int32_t kTextEditId = 296;
    static constexpr int32_t kPositionsLabelId = 151;
    static constexpr int32_t kPositionsEditId = 222;

    explicit DiaGrJumpGeneral(uint32_t captionId);

    // The rows: block number, positions, text, alignment, text and background colour,
    // border. Follows DescribeRows.
    bool DescribeItem(int& n, FieldBinding& record, DGrJump& copy);

    QLineEdit* CurrentBlockEdit() const { return m_current; }
    QComboBox* BlockNoCombo() const { return m_blockNo; }
    QComboBox* BlockNameCombo() const;
    CUniCodeEdit* TextEdit() const { return m_text; }
    QLineEdit* PositionsEdit() const { return m_positions; }

    std::string blockNoText;
    uint32_t positions = 0;
    std::string text;
    std::u16string wideText;

protected:
    void CreateControls() override;
    void OnPageInit() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DGrJump* copy() const;
    // A text longer than the positions raises them to its length.
    void textLeft();

    QLabel* m_currentLabel = nullptr;
    QLineEdit* m_current = nullptr;
    QLabel* m_blockNoLabel = nullptr;
    QComboBox* m_blockNo = nullptr;
    CZEVComboBox* m_blockName = nullptr;
    QLabel* m_textLabel = nullptr;
    CUniCodeEdit* m_text = nullptr;
    QLabel* m_positionsLabel = nullptr;
    QLineEdit* m_positions = nullptr;
    TextStyleControls m_style;
};

} // namespace td
