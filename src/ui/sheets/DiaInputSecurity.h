#pragma once
// The "Access" page of the objects the operator can change on the terminal (the graphic
// multiple choice, the touch key, the text-block multiple choice): the security level the
// operator must be logged in with, as a level number and a level name that mirror each
// other, and, for objects that take a numeric input, the range the terminal accepts. The
// range edits are enabled only while the working copy has a supported minimum or maximum
// field; otherwise they keep the page's own values.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/ObjectBindings.h"

#include <array>
#include <cstdint>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace td {

class CZEVComboBox;
class DGrMultipleChoice;
class DGrTouchKey;
class DTxMultipleChoice;

class DiaInputSecurity : public CPropertyPageGeneral {
public:
    static constexpr int32_t kLevelLabelId = 573;
    static constexpr int32_t kLevelComboId = 608;
    static constexpr int32_t kNameComboId = 609;
    static constexpr int32_t kMinLabelId = 153;
    static constexpr int32_t kMinEditId = 224;
    static constexpr int32_t kMaxLabelId = 154;
    static constexpr int32_t kMaxEditId = 225;

    // The sheets' binding rows of the page: the touch key binds the level and its input
    // range, the multiple choices the level alone.
    static const std::array<BindingRow<DiaInputSecurity, DGrTouchKey>, 3> kTouchKeyRows;
    static const std::array<BindingRow<DiaInputSecurity, DGrMultipleChoice>, 1> kMultipleChoiceRows;
    static const std::array<BindingRow<DiaInputSecurity, DTxMultipleChoice>, 1> kTextMultipleChoiceRows;

    explicit DiaInputSecurity(uint32_t captionId);

    QLabel* LevelLabel() const { return m_levelLabel; }
    QComboBox* LevelCombo() const { return m_level; }
    CZEVComboBox* NameCombo() const { return m_name; }
    QLabel* MinLabel() const { return m_minLabel; }
    QLineEdit* MinEdit() const { return m_min; }
    QLabel* MaxLabel() const { return m_maxLabel; }
    QLineEdit* MaxEdit() const { return m_max; }

    // The texts of the name and the level combo, and the input range.
    std::string nameText;
    std::string levelText;
    double maxValue = 77.0;
    double minValue = 76.0;

    bool OnSetActive() override;

protected:
    void CreateControls() override;
    bool DoDataExchange(bool save) override;
    void OnPageInit() override;

private:
    QLabel* m_levelLabel = nullptr;
    QComboBox* m_level = nullptr;
    CZEVComboBox* m_name = nullptr;
    QLabel* m_minLabel = nullptr;
    QLabel* m_maxLabel = nullptr;
    QLineEdit* m_min = nullptr;
    QLineEdit* m_max = nullptr;
};

} // namespace td
