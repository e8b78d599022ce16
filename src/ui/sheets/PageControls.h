#pragma once
// Small control makers the object pages share: a colour button with its caption, an edit
// with its label on one row of a grid, and a group box of radio buttons.

#include "ui/sheets/AnalogSheetItems.h"

#include <cstdint>
#include <span>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace td {

class CColorSelectButton;

CColorSelectButton* CreateColorButton(QWidget* page, int32_t id, const char* text);
// The label in column 0 and the edit in column 1 of the row; the label is the edit's buddy.
void CreateLabelledEdit(QWidget* page, QGridLayout& grid, int row, const char* text, int32_t labelId,
                        int32_t editId, QLabel*& label, QLineEdit*& edit);
// The group box (its id and caption) with the buttons in order as its only children, so
// that they exclude each other and a binding finds them from the first.
QGroupBox* CreateRadioGroup(QWidget* page, int32_t groupId, const char* caption,
                            std::span<const AnalogRadio> buttons);

} // namespace td
