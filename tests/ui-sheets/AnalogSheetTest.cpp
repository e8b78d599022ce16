// The property sheets of the analog objects (bar graph, analog fill, analog numeric, slide,
// speedometer, VU meter) on the objects of a populated project's graphic block, opened
// through the objects' EditProperties and driven offscreen with Qt Test input while they
// run modally. The radio values each button stands for are written out here as the
// sheets must store them, not taken from the sheets' tables.

#include "ui-sheets/SheetFixture.h"

#include "core/FindField.h"
#include "objects/graphics/DGrAnaBar.h"
#include "objects/graphics/DGrAnaFill.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "objects/graphics/DGrAnaSMeter.h"
#include "objects/graphics/DGrAnaSlide.h"
#include "objects/graphics/DGrAnaVU.h"
#include "project/ProjectFile.h"
#include "support/SheetUser.h"
#include "support/TempDir.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/sheets/AnalogGeneralPage.h"
#include "ui/sheets/CDiaOffsetGainCalc.h"
#include "ui/sheets/DiaGrAnaBar.h"
#include "ui/sheets/DiaGrAnaNumeric.h"
#include "ui/sheets/DiaGrAnaNumericInput.h"
#include "ui/sheets/DiaGrAnaSMeterGeneral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace td::test {
namespace {

using RadioValues = std::map<int32_t, int32_t>;

struct SheetCase {
    int32_t typeId;
    const char* title;
    // The pages after "General" that the sheet always has ("Access"), before "Dynamics".
    bool access;
    bool onlyGeneral;
    // Every radio button of the sheet with the value it stands for.
    RadioValues radios;
};

const RadioValues kBorder = {{196, 0}, {553, 1}, {554, 2}};

RadioValues with(RadioValues values, const RadioValues& more)
{
    values.insert(more.begin(), more.end());
    return values;
}

const std::vector<SheetCase>& Cases()
{
    static const std::vector<SheetCase> cases = {
        {DGrAnaBar::kTypeId, "Bargraph", false, false,
         with(kBorder, {{413, 1}, {414, 2}, {354, 3}, {355, 4}, {416, 1}, {417, 4}, {356, 3}, {357, 2}})},
        {DGrAnaFill::kTypeId, "Analog fill", false, true, {}},
        {DGrAnaNumeric::kTypeId, "Analog numeric", true, false, with(kBorder, {{566, 1}, {412, 3}})},
        {DGrAnaSlide::kTypeId, "Slide", true, false, with(kBorder, {{413, 1}, {354, 2}})},
        {DGrAnaSMeter::kTypeId, "Speedometer", false, false, with(kBorder, {{197, 0}, {548, 1}, {549, 2}})},
        {DGrAnaVU::kTypeId, "VU-meter", false, false, kBorder},
    };
    return cases;
}

// What one bound item shows or holds: a number, or the text of a combo box.
struct Shown {
    double number = 0;
    std::string text;
    bool operator==(const Shown&) const = default;
};

std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The radio buttons of the group that begins with the first.
QList<QRadioButton*> GroupOf(QWidget* first)
{
    return first->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

Shown FieldShown(DDataField& field, FieldBinding::FieldKind kind, bool asText)
{
    Shown shown;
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
// shows -1.
Shown ControlShown(QWidget* control, const RadioValues& radios)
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
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        shown.number = edit->text().toDouble();
    }
    return shown;
}

class AnalogSheet : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // The populated block has no graphic analog numeric: one is placed beside the others.
        auto* numeric = new DGrAnaNumeric(150, 70);
        numeric->io.SetText(kWord);
        numeric->positions.SetValue(6u);
        numeric->maxValue.SetValue(500);
        ASSERT_TRUE(GraphicBlock().AddTail(numeric));
    }

    DBase& ObjectOf(int32_t typeId)
    {
        DContainer::Position position;
        for (DBase* child = GraphicBlock().GetFirst(position); child; child = GraphicBlock().GetNext(position))
            if (child->GetTypeId() == typeId)
                return *child;
        ADD_FAILURE() << "no object of type " << typeId;
        return GraphicBlock();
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
    static void ClickItem(CPropertySheetGeneral& sheet, int32_t id) { QTest::mouseClick(Item(sheet, id), Qt::LeftButton); }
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
    static bool AsText(const FieldBinding& row) { return qobject_cast<QComboBox*>(row.GetControl()) != nullptr; }

    // One change of the row's control as a user makes it; answers what the field must then hold.
    static Shown Change(const FieldBinding& row, const RadioValues& radios)
    {
        QWidget* control = row.GetControl();
        Shown expected = ControlShown(control, radios);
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
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            expected.number += 1;
            Type(edit, QString::number(expected.number));
        }
        return expected;
    }
};

// Every sheet: its title, its pages in order, each binding row on an existing control and
// field showing the object's value; one change per row then OK reaches the object.
TEST_F(AnalogSheet, EachRowShowsItsFieldAndOneChangePerRowReachesTheObject)
{
    for (const SheetCase& c : Cases()) {
        SCOPED_TRACE(c.title);
        DBase& object = ObjectOf(c.typeId);
        // Flags that enable other items start cleared, so that their change enables them.
        if (auto* slide = dynamic_cast<DGrAnaSlide*>(&object))
            slide->man.SetValue(false);
        if (auto* meter = dynamic_cast<DGrAnaSMeter*>(&object))
            meter->showBar.SetValue(false);
        m_document.modified = false;
        struct Expected {
            const char* keyword;
            FieldBinding::FieldKind kind;
            bool asText;
            Shown value;
        };
        std::vector<Expected> expected;
        size_t changeable = 0;
        const bool accepted = Edit(object, [&](CPropertySheetGeneral& sheet) {
            EXPECT_EQ(sheet.windowTitle(), c.title);
            std::unique_ptr<DBase> probe = object.CreateNew();
            probe->CopyFrom(object);
            QStringList pages {"General"};
            DDataField* font = FindFieldOfKind(*probe, FieldKind::FixedFont);
            if (!c.onlyGeneral && font && font->IsSupported())
                pages << "Font";
            if (c.access)
                pages << "Access";
            if (!c.onlyGeneral &&
                (probe->SupportsAnalogProperty() || probe->SupportsDigitalProperty() || probe->SupportsEvents()))
                pages << "Dynamics";
            EXPECT_EQ(TabCaptions(&sheet), pages);

            const std::vector<FieldBinding> rows = Rows(sheet);
            EXPECT_EQ(rows.empty(), c.onlyGeneral);
            for (const FieldBinding& row : rows) {
                ASSERT_NE(row.GetControl(), nullptr);
                changeable += row.GetField()->IsSupported() ? 1 : 0;
                ASSERT_NE(row.GetField(), nullptr);
                SCOPED_TRACE(row.GetField()->GetKeyword());
                // The working copy's field, which holds the object's value at opening.
                EXPECT_TRUE(ControlShown(row.GetControl(), c.radios) ==
                            FieldShown(*row.GetField(), row.GetFieldKind(), AsText(row)));
            }
            // The rows are changed page by page, each page in front while its rows change.
            for (int page = 0; page < sheet.GetPageCount(); ++page) {
                ASSERT_TRUE(sheet.SetActivePage(page));
                for (const FieldBinding& row : rows) {
                    if (row.GetDialog() != sheet.GetPage(page) || !row.GetControl()->isEnabled())
                        continue;
                    expected.push_back({row.GetField()->GetKeyword(), row.GetFieldKind(), AsText(row), Change(row, c.radios)});
                }
            }
            Click(sheet, QDialogButtonBox::Ok);
        });
        ASSERT_TRUE(accepted);
        // Every control the model enables took its change.
        EXPECT_EQ(expected.size(), changeable);
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.keyword);
            DDataField* field = FindField(object, e.keyword);
            ASSERT_NE(field, nullptr);
            EXPECT_TRUE(FieldShown(*field, e.kind, e.asText) == e.value);
        }
        EXPECT_TRUE(m_document.modified);
    }
}

} // namespace
} // namespace td::test
