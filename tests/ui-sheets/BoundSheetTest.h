#pragma once
// The fixture of the tests that open the screen objects' sheets through EditProperties and
// walk their binding rows: what a bound control shows and what its field holds, in the
// same terms, and one change of a control as a user makes it.

#include "ui-sheets/SheetFixture.h"

#include "core/DBase.h"
#include "core/FindField.h"
#include "core/fields/DFFixedFont.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "objects/graphics/DGrLibText.h"
#include "objects/text/DTxLibText.h"
#include "objects/lists/DMultiLangString.h"
#include "objects/text/TextModes.h"
#include "support/SheetUser.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/DialogItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace td::test {

// Every radio button of a sheet with the value it stands for.
using RadioValues = std::map<int32_t, int32_t>;

inline const RadioValues kBorder = {{196, 0}, {553, 1}, {554, 2}};

inline RadioValues with(RadioValues values, const RadioValues& more)
{
    values.insert(more.begin(), more.end());
    return values;
}

// What one bound item shows or holds: a number, or the text of a combo box.
struct Shown {
    double number = 0;
    std::string text;
    bool operator==(const Shown&) const = default;
};

inline std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The radio buttons of the group that begins with the first.
inline QList<QRadioButton*> GroupOf(QWidget* first)
{
    return first->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

inline Shown FieldShown(DDataField& field, FieldBinding::FieldKind kind, bool asText)
{
    Shown shown;
    if (kind == FieldBinding::FieldKind::MultiLangString) {
        // The wording in the current language, as the edit shows it.
        auto& text = static_cast<DMultiLangString&>(field);
        shown.text = IsUnicodeTextOn() ? QString::fromStdU16String(text.GetWideText()).toStdString()
                                       : text.GetCurrentText();
        return shown;
    }
    if (kind == FieldBinding::FieldKind::Font) {
        // The font page's combo shows the size alone.
        shown.text = static_cast<DFFixedFont&>(field).GetSizeText();
        return shown;
    }
    if (asText) {
        field.GetText(shown.text);
        return shown;
    }
    switch (kind) {
    case FieldBinding::FieldKind::Boolean:
        shown.number = static_cast<DBoolean&>(field).GetValue() ? 1 : 0;
        break;
    case FieldBinding::FieldKind::Enumerated:
        shown.number = static_cast<DEnumerated&>(field).GetValue();
        break;
    case FieldBinding::FieldKind::Double:
        shown.number = static_cast<DDouble&>(field).GetValue();
        break;
    default:
        shown.number = static_cast<DUnsigned&>(field).GetValue();
        break;
    }
    return shown;
}

// What the control shows, in the field's terms; a radio group without a checked button
// shows -1. An edit of a text field shows its text.
inline Shown ControlShown(QWidget* control, const RadioValues& radios, bool asText = false)
{
    Shown shown;
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        shown.number = box->isChecked() ? 1 : 0;
    } else if (qobject_cast<QRadioButton*>(control)) {
        shown.number = -1;
        for (QRadioButton* button : GroupOf(control))
            if (button->isChecked())
                shown.number = radios.at(button->property("dialogItemId").toInt());
    } else if (auto* colour = qobject_cast<CColorSelectButton*>(control)) {
        shown.number = colour->GetColor().GetValue();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        shown.text = combo->currentText().toStdString();
    } else if (auto* edit = qobject_cast<QLineEdit*>(control); edit && asText) {
        shown.text = edit->text().toStdString();
    } else if (edit) {
        shown.number = edit->text().toDouble();
    }
    return shown;
}


// Where a field stands among an object's fields, so that the same field is found in another
// object of its type (the entries of a field array share one keyword).
struct FieldPlace {
    int32_t level = -1;
    int n = -1;
};

inline FieldPlace PlaceOf(const DBase& object, const DDataField* field)
{
    auto& source = const_cast<DBase&>(object);
    for (int32_t level = 0; FieldEnumerator enumerate = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerate(source, n, &ref); ++n)
            if (ref.field == field)
                return {level, n};
    }
    return {};
}

inline DDataField* FieldAt(DBase& object, FieldPlace place)
{
    FieldRef ref;
    FieldEnumerator enumerate = place.level < 0 ? nullptr : object.GetFieldEnumerator(place.level);
    return enumerate && enumerate(object, place.n, &ref) ? ref.field : nullptr;
}

// The object's field at the place, or of the keyword for a field no enumerator lists.
inline DDataField* FieldAt(DBase& object, FieldPlace place, const char* keyword)
{
    return place.level < 0 ? FindField(object, keyword) : FieldAt(object, place);
}

class BoundSheetTest : public SheetTest {
protected:
    // What a field changed through its row must hold once the sheet wrote its copy back.
    struct Expected {
        const char* keyword;
        FieldPlace place;
        FieldBinding::FieldKind kind;
        bool asText;
        Shown value;
    };

    // The first object of the type in the graphic block, else in the text block.
    DBase& ObjectOf(int32_t typeId)
    {
        for (DBlock* block : {&GraphicBlock(), TextBlock()}) {
            DContainer::Position position;
            for (DBase* child = block ? block->GetFirst(position) : nullptr; child; child = block->GetNext(position))
                if (child->GetTypeId() == typeId)
                    return *child;
        }
        ADD_FAILURE() << "no object of type " << typeId;
        return GraphicBlock();
    }

    // The populated block has no graphic analog numeric: one is placed beside the others, on
    // a word signal with 6 positions and the maximum 500.
    void PlaceAnalogNumeric()
    {
        auto* numeric = new DGrAnaNumeric(150, 70);
        numeric->io.SetText(kWord);
        numeric->positions.SetValue(6u);
        numeric->maxValue.SetValue(500);
        ASSERT_TRUE(GraphicBlock().AddTail(numeric));
    }

    // A message of the library on the graphic block, and one on the text block's empty
    // third row where the model has text blocks.
    void PlaceMessages(uint32_t library)
    {
        auto* message = new DGrLibText(100, 130);
        message->io.SetText(kWord);
        message->no.SetValue(library);
        message->positions.SetValue(6u);
        ASSERT_TRUE(GraphicBlock().AddTail(message));
        if (DBlock* block = TextBlock()) {
            auto* text = new DTxLibText;
            text->io.SetText(kWord2);
            text->no.SetValue(library);
            int32_t row = 2;
            int32_t column = 0;
            ASSERT_TRUE(static_cast<DTextBlock*>(block)->InsertObjectAt(row, column, text));
        }
    }

    // Opens the object's sheet through EditProperties; user acts on it and must close it.
    static bool Edit(DBase& object, const std::function<void(CPropertySheetGeneral&)>& user, bool creating = false)
    {
        bool accepted = false;
        WorkSheet(
            [&] {
                accepted = object.EditProperties(creating);
                return short(0);
            },
            [&](QDialog* dialog) {
                auto* sheet = dynamic_cast<CPropertySheetGeneral*>(dialog);
                ASSERT_NE(sheet, nullptr);
                user(*sheet);
            });
        return accepted;
    }

    static QWidget* Item(CPropertySheetGeneral& sheet, int32_t id) { return FindDialogItem(sheet.GetPage(0), id); }
    // A click on the item; on a check box or radio button, on its box.
    static void ClickItem(CPropertySheetGeneral& sheet, int32_t id)
    {
        QWidget* item = Item(sheet, id);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(4, item->height() / 2));
    }
    // The rows of the sheet's binding table, every page shown first so that each has its controls.
    static std::vector<FieldBinding> Rows(CPropertySheetGeneral& sheet)
    {
        for (int page = sheet.GetPageCount() - 1; page >= 0; --page)
            EXPECT_TRUE(sheet.SetActivePage(page));
        std::vector<FieldBinding> rows;
        FieldBinding record;
        for (int n = 0; sheet.DescribeItem(n, record); ++n)
            rows.push_back(record);
        return rows;
    }
    // A combo box, or an edit of a text field.
    static bool AsText(const FieldBinding& row)
    {
        using Kind = FieldBinding::FieldKind;
        const Kind kind = row.GetFieldKind();
        return qobject_cast<QComboBox*>(row.GetControl()) != nullptr || kind == Kind::String ||
               kind == Kind::WideString || kind == Kind::MultiLangString;
    }

    // Every binding row of a field the model has shows the value the object holds; then, each
    // page in front in turn, every enabled row on it takes one change as a user makes it.
    // Answers the changes; supported counts the rows whose field the model has.
    static std::vector<Expected> ShowAndChangeEveryRow(CPropertySheetGeneral& sheet, const RadioValues& radios,
                                                       size_t& supported)
    {
        std::vector<Expected> expected;
        const std::vector<FieldBinding> rows = Rows(sheet);
        for (const FieldBinding& row : rows) {
            if (!row.GetControl() || !row.GetField()) {
                ADD_FAILURE() << "a row without control or field";
                return expected;
            }
            SCOPED_TRACE(row.GetField()->GetKeyword());
            // The working copy's field, which holds the object's value at opening. The control
            // of a field the model lacks is closed (a closed combo box is not filled).
            if (!row.GetField()->IsSupported()) {
                EXPECT_FALSE(row.GetControl()->isEnabled());
                continue;
            }
            ++supported;
            const Shown shown = ControlShown(row.GetControl(), radios, AsText(row));
            const Shown held = FieldShown(*row.GetField(), row.GetFieldKind(), AsText(row));
            EXPECT_TRUE(shown == held) << "shows " << shown.number << " '" << shown.text << "', holds " << held.number
                                       << " '" << held.text << "'";
        }
        for (int page = 0; page < sheet.GetPageCount(); ++page) {
            EXPECT_TRUE(sheet.SetActivePage(page));
            for (const FieldBinding& row : rows) {
                if (row.GetDialog() != sheet.GetPage(page) || !row.GetControl()->isEnabled())
                    continue;
                expected.push_back({row.GetField()->GetKeyword(), PlaceOf(*sheet.GetEditedObject(), row.GetField()),
                                    row.GetFieldKind(), AsText(row), Change(row, radios)});
            }
        }
        return expected;
    }
    // Each changed field of the object holds its change.
    static void ExpectChanges(DBase& object, const std::vector<Expected>& expected)
    {
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.keyword);
            DDataField* field = FieldAt(object, e.place, e.keyword);
            ASSERT_NE(field, nullptr);
            EXPECT_TRUE(FieldShown(*field, e.kind, e.asText) == e.value);
        }
    }

    // One change of the row's control as a user makes it; answers what the field must then hold.
    static Shown Change(const FieldBinding& row, const RadioValues& radios)
    {
        QWidget* control = row.GetControl();
        Shown expected = ControlShown(control, radios, AsText(row));
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            expected.number = 1 - expected.number;
        } else if (qobject_cast<QRadioButton*>(control)) {
            for (QRadioButton* button : GroupOf(control)) {
                if (button->isEnabled() && !button->isChecked()) {
                    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
                    expected.number = radios.at(button->property("dialogItemId").toInt());
                    break;
                }
            }
        } else if (auto* colour = qobject_cast<CColorSelectButton*>(control)) {
            expected.number = expected.number == 1 ? 2 : 1;
            colour->SetColor(DFColor(static_cast<uint32_t>(expected.number)));
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
            expected.text = combo->currentText().toStdString();
        } else if (auto* edit = qobject_cast<QLineEdit*>(control); edit && AsText(row)) {
            // The last character moves on within its kind, so that a hexadecimal text stays
            // one and a text at its limit stays within it.
            std::string& text = expected.text;
            if (text.empty())
                text = "A";
            else if (char& last = text.back(); last == '9')
                last = '0';
            else if (last == 'F' || last == 'f' || last == 'Z' || last == 'z')
                last = 'A';
            else
                ++last;
            Type(edit, QString::fromStdString(text));
        } else if (edit) {
            expected.number += 1;
            Type(edit, QString::number(expected.number));
        }
        return expected;
    }
};

} // namespace td::test
