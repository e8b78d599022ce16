#pragma once
// The "General" page of the jump in a text: the block that holds it and the block it jumps
// to, by number or by name (the names sorted); the two follow each other.

#include "ui/dialogs/CPropertyPageGeneral.h"

#include <cstdint>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace td {

class CZEVComboBox;
class DTxJump;

class DiaTxJumpGeneral : public CPropertyPageGeneral {
public:
    static constexpr int32_t kCurrentLabelId = 344;
    static constexpr int32_t kCurrentEditId = 223;
    static constexpr int32_t kBlockNoLabelId = 343;
    static constexpr int32_t kBlockNoComboId = 342;
    static constexpr int32_t kBlockNameComboId = 312;

    explicit DiaTxJumpGeneral(uint32_t captionId);

    // The block that holds the object, shown as the current block; none in an alarm's text.
    // Set before the page opens.
    void SetCurrentBlock(std::optional<int64_t> number) { m_currentBlock = number; }

    // The row: the block number. Follows DescribeRows.
    bool DescribeItem(int& n, FieldBinding& record, DTxJump& copy);

    std::string blockNoText;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    std::optional<int64_t> m_currentBlock;
    QLabel* m_currentLabel = nullptr;
    QLineEdit* m_current = nullptr;
    QLabel* m_blockNoLabel = nullptr;
    QComboBox* m_blockNo = nullptr;
    CZEVComboBox* m_blockName = nullptr;
};

} // namespace td
