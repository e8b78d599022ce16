#pragma once
// The bindings that recur in the object sheets' item tables. Each clears the record, then
// fills it for a control of the page owner bound to a field of the working copy.

#include "ui/dialogs/FieldBinding.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class QWidget;

namespace td {

class DBoolean;
class DDouble;
class DEnumerated;
class DFColor;
class DMultiLangString;
class DUnsigned;

// One row of a page's binding table: fills the record for one control of the page bound
// to a field of the sheet's working copy.
template <class Page, class Object>
using BindingRow = void (*)(FieldBinding& record, Page& page, Object& copy);

// Item n among the page's rows. True with the record filled when n is one of them;
// otherwise the record is cleared, n moves past the rows (a page the sheet did not add has
// none) and the answer is false, so that a sheet's DescribeItem chains the tables of its
// pages: DescribeRows(n, record, general, generalRows, copy) || DescribeRows(n, ...).
template <class Page, class Object, size_t N>
bool DescribeRows(int& n, FieldBinding& record, Page* page, const std::array<BindingRow<Page, Object>, N>& rows,
                  Object& copy)
{
    record.Clear();
    if (!page)
        return false;
    if (n >= 0 && n < static_cast<int>(N)) {
        rows[static_cast<size_t>(n)](record, *page, copy);
        return true;
    }
    n -= static_cast<int>(N);
    return false;
}

// The same for a page that describes its own rows (page->DescribeItem(n, record, copy)).
template <class Page, class Object>
bool DescribePageRows(int& n, FieldBinding& record, Page* page, Object& copy)
{
    record.Clear();
    if (!page)
        return false;
    int rows = 0;
    FieldBinding probe;
    while (page->DescribeItem(rows, probe, copy))
        ++rows;
    if (n >= 0 && n < rows)
        return page->DescribeItem(n, record, copy);
    record.Clear();
    n -= rows;
    return false;
}

// The border radio buttons "&None", "&Raised" and "&Sunken" in the group "&Border style".
inline constexpr int32_t kBorderNoneId = 196;
inline constexpr int32_t kBorderRaisedId = 553;
inline constexpr int32_t kBorderSunkenId = 554;
inline constexpr std::array<int32_t, 3> kBorderIds{kBorderNoneId, kBorderRaisedId, kBorderSunkenId};

// Radio index 1 gives border 1, index 2 border 2, any other index 0.
int32_t BorderIndexToValue(int32_t index);
// Border 0, 1, 2 give indexes 0, 1, 2; any other value has no button (-1).
int32_t BorderValueToIndex(int32_t value);

// The border radio group, its first button the control: the variable is the index of the
// checked button; the buttons (ids None, Raised, Sunken) are enabled each with the value it
// stands for.
void BindBorderGroup(FieldBinding& record, QWidget* owner, DEnumerated& frame, int32_t& index,
                     QWidget* noneButton, const std::array<int32_t, 3>& buttonIds = kBorderIds);
// A colour button.
void BindColorButton(FieldBinding& record, QWidget* owner, DFColor& field, DFColor& colour, QWidget* button);
// The edit of a scaled number with its label.
void BindScaledNumber(FieldBinding& record, QWidget* owner, DDouble& field, double& value, QWidget* edit,
                      QWidget* label);
void BindScaledNumber(FieldBinding& record, QWidget* owner, DUnsigned& field, uint32_t& value, QWidget* edit,
                      QWidget* label);
// A check box (the access page's operator input, a shape's "Filled").
void BindCheckBox(FieldBinding& record, QWidget* owner, DBoolean& field, int32_t& check, QWidget* box);
// A combo box of an enumerated field's display texts, with its label (none: null).
void BindChoiceText(FieldBinding& record, QWidget* owner, DEnumerated& field, std::string& text, QWidget* combo,
                    QWidget* label);
// The security level combo of the access page, with its label and the level name combo.
void BindSecurityLevel(FieldBinding& record, QWidget* owner, DUnsigned& field, std::string& text,
                       QWidget* levelCombo, QWidget* label, QWidget* nameCombo);
// A multi-language text edit: the wide variable while the project is in Unicode text mode,
// the text variable otherwise; printable characters up to the field's maximum length.
void BindMultiLangText(FieldBinding& record, QWidget* owner, DMultiLangString& field, std::string& text,
                       std::u16string& wide, QWidget* edit);

} // namespace td
