#pragma once
// The two texts of a digital text, shown while its signal is off and on: "Text &Off:" and
// "Text O&n:" with their Unicode edits, and the variables the sheet binds them to (wide in
// Unicode text mode, else 8-bit). The graphic and the text-block digital text share them.

#include "ui/dialogs/FieldBinding.h"

#include <cstdint>
#include <string>

class QGridLayout;
class QLabel;
class QWidget;

namespace td {

class CUniCodeEdit;
class DMultiLangString;

class DigitalTextPair {
public:
    static constexpr int32_t kOffLabelId = 341;
    static constexpr int32_t kOffEditId = 343;
    static constexpr int32_t kOnLabelId = 342;
    static constexpr int32_t kOnEditId = 344;
    static constexpr int kRows = 2;

    // The off text on the grid's row, the on text on the next, across the columns after the
    // labels.
    void Create(QWidget* page, QGridLayout& grid, int row, int columns);
    // Row 0 the off text, 1 the on text; false for any other.
    bool Describe(int n, FieldBinding& record, QWidget* owner, DMultiLangString& off, DMultiLangString& on);

    CUniCodeEdit* OffEdit() const { return m_offEdit; }
    CUniCodeEdit* OnEdit() const { return m_onEdit; }

    std::string offText;
    std::u16string wideOffText;
    std::string onText;
    std::u16string wideOnText;

private:
    QLabel* m_offLabel = nullptr;
    CUniCodeEdit* m_offEdit = nullptr;
    QLabel* m_onLabel = nullptr;
    CUniCodeEdit* m_onEdit = nullptr;
};

} // namespace td
