#pragma once
// The key field of one block: how many label rows it shows, whether empty labels show,
// and the upper and lower label texts of up to six keys of the terminal's key-field
// range. The dialog edits a copy and writes it back on OK; Cancel leaves the block alone.

#include "objects/blocks/DKeyField.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/panels/KeyFieldRules.h"

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace td {

class CUniCodeEdit;

class DiaKeyField : public CDiaGeneral {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kSizeGroup = 722, kDisabled = 713, kOneLine = 714, kTwoLines = 715, kUpperOnly = 716, kShowEmpty = 747,
        kTextsGroup = 723, kUpperLabel = 724, kLowerLabel = 725,
    };
    static constexpr std::array<int32_t, 6> kKeyNameIds{726, 727, 728, 729, 730, 731};
    static constexpr std::array<int32_t, 6> kUpperIds{540, 542, 544, 546, 548, 550};
    static constexpr std::array<int32_t, 6> kLowerIds{529, 541, 543, 545, 547, 549};

    // focusKeyNo: the key whose text takes the focus on opening; -1 for none.
    DiaKeyField(DKeyField& source, int32_t focusKeyNo, QWidget* parent = nullptr);

    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;
    void UpdateSizeControls();

protected:
    void PreInitDialog() override;
    bool OnInitDialog() override;
    bool DoDataExchange(bool save) override;

private:
    bool unicodeMode() const;

    std::array<std::string, 6> m_lower;
    std::array<std::string, 6> m_upper;
    std::array<std::u16string, 6> m_lowerWide;
    std::array<std::u16string, 6> m_upperWide;
    std::array<QString, 6> m_keyNames;
    int32_t m_sizeIndex = -1;
    int32_t m_showEmpty = 0;
    DKeyField& m_source;
    DKeyField m_copy;
    int32_t m_focusKeyNo;
    KeyFieldColumns m_columns;
    bool m_singleRow = false;

    std::array<QRadioButton*, 4> m_size{};
    QCheckBox* m_showEmptyBox;
    QGroupBox* m_texts;
    QLabel* m_upperLabel;
    QLabel* m_lowerLabel;
    std::array<QLabel*, 6> m_keyName{};
    std::array<CUniCodeEdit*, 6> m_upperEdit{};
    std::array<CUniCodeEdit*, 6> m_lowerEdit{};
};

} // namespace td
