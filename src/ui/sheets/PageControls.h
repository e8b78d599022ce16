#pragma once
// Small control makers the object pages share: a colour button with its caption, and an
// edit with its label on one row of a grid.

#include <cstdint>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace td {

class CColorSelectButton;

CColorSelectButton* CreateColorButton(QWidget* page, int32_t id, const char* text);
// The label in column 0 and the edit in column 1 of the row; the label is the edit's buddy.
void CreateLabelledEdit(QWidget* page, QGridLayout& grid, int row, const char* text, int32_t labelId,
                        int32_t editId, QLabel*& label, QLineEdit*& edit);

} // namespace td
