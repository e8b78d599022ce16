#pragma once
// The "Access" page of the messages on graphic and text blocks: the range of text numbers
// the operator may choose from when entering a value, and the security level the operator
// must be logged in with, as a level number and a level name that mirror each other.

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
class DGrLibText;
class DTxLibText;

class DiaLibTextInput : public CPropertyPageGeneral {
public:
    static constexpr int32_t kStartLabelId = 1083;
    static constexpr int32_t kStartEditId = 223;
    static constexpr int32_t kEndLabelId = 1084;
    static constexpr int32_t kEndEditId = 224;
    static constexpr int32_t kLevelLabelId = 573;
    static constexpr int32_t kLevelComboId = 608;
    static constexpr int32_t kNameComboId = 609;
    static constexpr int32_t kIndexDigits = 5;

    // The message sheets' binding rows of the page: security level, first and last text
    // number of the input range.
    static const std::array<BindingRow<DiaLibTextInput, DGrLibText>, 3> kGraphicRows;
    static const std::array<BindingRow<DiaLibTextInput, DTxLibText>, 3> kTextRows;

    explicit DiaLibTextInput(uint32_t captionId);

    QLineEdit* StartEdit() const { return m_start; }
    QLineEdit* EndEdit() const { return m_end; }
    QComboBox* LevelCombo() const { return m_level; }
    QComboBox* NameCombo() const;

    std::string levelText;
    uint32_t startIndex = 0;
    uint32_t endIndex = 0;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    template <class Object>
    static void levelRow(FieldBinding& record, DiaLibTextInput& page, Object& copy);
    template <class Object>
    static void startRow(FieldBinding& record, DiaLibTextInput& page, Object& copy);
    template <class Object>
    static void endRow(FieldBinding& record, DiaLibTextInput& page, Object& copy);
    void bindIndex(FieldBinding& record, DUnsigned& field, uint32_t& value, QLineEdit* edit, QLabel* label);

    QLabel* m_startLabel = nullptr;
    QLineEdit* m_start = nullptr;
    QLabel* m_endLabel = nullptr;
    QLineEdit* m_end = nullptr;
    QLabel* m_levelLabel = nullptr;
    QComboBox* m_level = nullptr;
    CZEVComboBox* m_name = nullptr;
};

} // namespace td
