// The order in which an object sheet refuses what the user entered, as the user meets it:
// OK pressed on any page, the first refused entry in the sheet's order of checks (the bound
// fields, the signal address, the pages' own checks, the object's check) is the one message
// shown, its page comes to the front and its control has the focus; nothing reaches the
// object until every check passes, and then OK writes the object and marks the project
// modified. The sheets are opened through the objects' EditProperties on a populated
// TAVIRO70_420 project.

#include "ui-sheets/BoundSheetTest.h"

#include "core/Validation.h"
#include "core/fields/DFFixedFont.h"
#include "core/fields/RefinementKinds.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxLibText.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/DMoveFunc.h"
#include "ui/sheets/AnalogGeneralPage.h"
#include "ui/sheets/CMoveFuncPage.h"
#include "ui/sheets/DiaDynamics.h"
#include "ui/sheets/DiaFont.h"
#include "ui/sheets/DiaGrAnaNumericGeneral.h"
#include "ui/sheets/DiaGrAnaNumericInput.h"
#include "ui/sheets/DiaGrText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include <vector>

namespace td::test {
namespace {

// The text of a validation code's message.
std::string MessageOf(int32_t code)
{
    CheckValidationCode(code);
    std::string message = GetValidationMessage();
    ClearValidationMessage();
    return message;
}

// Every field of the object as text, in its enumerators' order.
std::string ObjectText(DBase& object)
{
    std::string text;
    for (int32_t level = 0; FieldEnumerator enumerate = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerate(object, n, &ref); ++n)
            if (ref.field)
                text += ref.field->GetTextValue() + "\n";
    }
    return text;
}

class SheetCheckOrder : public BoundSheetTest {
protected:
    void SetUp() override
    {
        BoundSheetTest::SetUp();
        PlaceAnalogNumeric();
        auto* text = new DGrStaticText(10, 100);
        text->text.SetText("Pump");
        ASSERT_TRUE(GraphicBlock().AddTail(text));
        PlaceMessages(kMessages);
    }
    // The populated project's message library.
    static constexpr uint32_t kMessages = 5;

    static void Activate(CPropertySheetGeneral& sheet)
    {
        QApplication::setActiveWindow(&sheet);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    }
    // Turns to the page by its tab as a user does.
    static void TurnTo(CPropertySheetGeneral& sheet, const QString& caption)
    {
        QTabBar* tabs = SheetTabs(&sheet)->tabBar();
        const int index = TabCaptions(&sheet).indexOf(caption);
        ASSERT_GE(index, 0) << caption.toStdString();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        ASSERT_EQ(sheet.GetActiveIndex(), index) << caption.toStdString();
    }
    static QString ActiveCaption(CPropertySheetGeneral& sheet)
    {
        return TabCaptions(&sheet).value(sheet.GetActiveIndex());
    }
    // OK pressed on the page of the caption: the sheet closes without a message when it
    // accepts; otherwise it stays open with the one message given (any text when empty).
    void PressOk(CPropertySheetGeneral& sheet, const QString& on, bool accepts, const std::string& message = {})
    {
        TurnTo(sheet, on);
        m_prompt.ClearAsked();
        Click(sheet, QDialogButtonBox::Ok);
        EXPECT_EQ(sheet.isVisible(), !accepts);
        if (accepts) {
            EXPECT_TRUE(m_prompt.Asked().empty());
            return;
        }
        ASSERT_EQ(m_prompt.Asked().size(), 1u);
        if (!message.empty()) {
            EXPECT_EQ(m_prompt.Asked()[0].text, message);
        }
    }
    // The item of the id on the page of the caption.
    static QWidget* ItemOn(CPropertySheetGeneral& sheet, const QString& caption, int32_t id)
    {
        const int index = TabCaptions(&sheet).indexOf(caption);
        return index < 0 ? nullptr : FindDialogItem(sheet.GetPage(index), id);
    }
};

// One entry a user types: the page it is on, the edit and the text.
struct Entry {
    const char* page;
    int32_t id;
    const char* text;
};

// The numeric display's checks, an entry breaking two of them: the bound field's check
// (positions 0) comes before the signal address and before the object's check (minimum
// above maximum); the address before the object's check; the object's check names its
// field, whose page is shown whichever page OK was pressed on.
TEST_F(SheetCheckOrder, TheNumericDisplayShowsTheFirstRefusalOfItsChecksOnItsPage)
{
    constexpr int32_t kPositionsId = 222;
    constexpr int32_t kAddressId = AnalogGeneralPage::kAddressId;
    constexpr int32_t kMinId = 224;
    constexpr int32_t kMaxId = 225;
    const Entry minAboveMax[] = {{"Access", kMinId, "10"}, {"Access", kMaxId, "5"}};
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        // The page the user presses OK on.
        const char* okOn;
        // The message shown (empty: the driver's, one message in any case), the page and
        // the control that shows the refusal.
        std::string message;
        const char* page;
        int32_t focus;
    };
    const std::string tooSmall = MessageOf(1003);
    const std::string inverted = MessageOf(1006);
    const Case cases[] = {
        {"positions 0, minimum above maximum",
         {{"General", kPositionsId, "0"}, minAboveMax[0], minAboveMax[1]},
         "Access", tooSmall, "General", kPositionsId},
        {"address refused, minimum above maximum",
         {{"General", kAddressId, "Q77"}, minAboveMax[0], minAboveMax[1]},
         "Access", "", "General", kAddressId},
        {"minimum above maximum, OK on General",
         {minAboveMax[0], minAboveMax[1]},
         "General", inverted, "Access", kMinId},
    };
    auto& numeric = static_cast<DGrAnaNumeric&>(ObjectOf(DGrAnaNumeric::kTypeId));
    const double minValue = numeric.minValue.GetValue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_document.modified = false;
        const bool accepted = Edit(numeric, [&](CPropertySheetGeneral& sheet) {
            Activate(sheet);
            for (const Entry& entry : c.entries) {
                TurnTo(sheet, entry.page);
                Type(static_cast<QLineEdit*>(ItemOn(sheet, entry.page, entry.id)), entry.text);
            }
            PressOk(sheet, c.okOn, false, c.message);
            EXPECT_EQ(ActiveCaption(sheet), c.page);
            EXPECT_EQ(QApplication::focusWidget(), ItemOn(sheet, c.page, c.focus));
            Click(sheet, QDialogButtonBox::Cancel);
        });
        EXPECT_FALSE(accepted);
        EXPECT_EQ(numeric.positions.GetValue(), 6u);
        EXPECT_EQ(numeric.io.GetAddress(), kWord);
        EXPECT_EQ(numeric.minValue.GetValue(), minValue);
        EXPECT_EQ(numeric.maxValue.GetValue(), 500);
        EXPECT_FALSE(m_document.modified);
    }

    // The same entries within the rules pass every check on OK.
    const bool accepted = Edit(numeric, [&](CPropertySheetGeneral& sheet) {
        Activate(sheet);
        Type(static_cast<QLineEdit*>(ItemOn(sheet, "General", kPositionsId)), "4");
        TurnTo(sheet, "Access");
        Type(static_cast<QLineEdit*>(ItemOn(sheet, "Access", kMinId)), "5");
        Type(static_cast<QLineEdit*>(ItemOn(sheet, "Access", kMaxId)), "10");
        PressOk(sheet, "Access", true);
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(numeric.positions.GetValue(), 4u);
    EXPECT_EQ(numeric.minValue.GetValue(), 5);
    EXPECT_EQ(numeric.maxValue.GetValue(), 10);
    EXPECT_TRUE(m_document.modified);
}

// The static text's font size is one of its sheet's bound items: a size the model does not
// draw, typed on the "Font" page, keeps the sheet on that page with the size combo focused
// and the model's message, also when OK is pressed on "General"; a size the model draws is
// written. Without the item such a size was written into the object unchecked.
TEST_F(SheetCheckOrder, AStaticTextsFontSizeTheModelDoesNotDrawIsShownOnTheFontPage)
{
    auto& text = static_cast<DGrStaticText&>(ObjectOf(DGrStaticText::kTypeId));
    auto* font = dynamic_cast<DFFixedFont*>(FindFieldOfKind(text, FieldKind::Font));
    ASSERT_NE(font, nullptr);
    font->SetSizeText("8x8");
    const std::string refused = MessageOf(1037);
    struct Case {
        // Null: the last size the list offers.
        const char* size;
        const char* okOn;
        bool accepted;
    };
    const Case cases[] = {{"9x9", "Font", false}, {"9x9", "General", false}, {nullptr, "General", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size ? c.size : "listed") + " OK on " + c.okOn);
        m_document.modified = false;
        std::string typed;
        const bool accepted = Edit(text, [&](CPropertySheetGeneral& sheet) {
            Activate(sheet);
            TurnTo(sheet, "Font");
            auto* size = static_cast<QComboBox*>(ItemOn(sheet, "Font", DiaFont::kSizeComboId));
            ASSERT_TRUE(size->isEnabled());
            ASSERT_GT(size->count(), 1);
            typed = c.size ? c.size : size->itemText(size->count() - 1).toStdString();
            ASSERT_NE(typed, "8x8");
            size->setFocus();
            size->lineEdit()->selectAll();
            QTest::keyClicks(size->lineEdit(), QString::fromStdString(typed));
            PressOk(sheet, c.okOn, c.accepted, refused);
            if (c.accepted)
                return;
            EXPECT_EQ(ActiveCaption(sheet), "Font");
            EXPECT_EQ(QApplication::focusWidget(), size);
            Click(sheet, QDialogButtonBox::Cancel);
        });
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(font->GetSizeText(), c.accepted ? typed : "8x8");
        EXPECT_EQ(m_document.modified, c.accepted);
    }
}

// The move function's checks, reached with OK on another page while another function's tab
// is in front: the first rule broken is the one message, on the "Dynamics" page with the
// "Move" tab and its page in front and the tab control
// focused; a value the edit cannot take is refused by the range check alone. Before, the
// sheet followed the range message with "Undefined validation error.".
TEST_F(SheetCheckOrder, TheMoveTabShowsTheFirstRefusalOfItsChecksOnce)
{
    enum Number { FromX, FromY, ToX, ToY, ValueLowX, ValueHighX };
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> numbers;
        std::string message;
        bool accepted;
    };
    const Case cases[] = {
        {"equal positions and equal values",
         {{FromX, "50"}, {ToX, "50"}, {ValueLowX, "100"}, {ValueHighX, "100"}},
         "From value must be smaller than To value", false},
        {"a value above 65535 and equal positions",
         {{FromX, "50"}, {ToX, "50"}, {ValueHighX, "65536"}},
         "Please enter an integer between 0 and 65535.", false},
        {"positions and values in order",
         {{FromX, "10"}, {ToX, "50"}, {ValueLowX, "0"}, {ValueHighX, "65535"}}, "", true},
    };
    auto& numeric = static_cast<DGrAnaNumeric&>(ObjectOf(DGrAnaNumeric::kTypeId));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_document.modified = false;
        const bool accepted = Edit(numeric, [&](CPropertySheetGeneral& sheet) {
            Activate(sheet);
            TurnTo(sheet, "Dynamics");
            auto* dynamics = dynamic_cast<DiaDynamics*>(sheet.GetActivePage());
            ASSERT_NE(dynamics, nullptr);
            ShowTab(*dynamics, DiaDynamics::FunctionKind::Move);
            auto* move = dynamic_cast<CMoveFuncPage*>(dynamics->FunctionPage(DiaDynamics::FunctionKind::Move));
            ASSERT_NE(move, nullptr);
            Type(move->SignalEdit(false), kWord);
            for (const auto& [number, text] : c.numbers)
                Type(move->NumberEdit(number), text);
            // Another function's tab in front when OK is pressed.
            QTabBar* bar = dynamics->TabControl()->tabBar();
            const int other = dynamics->TabOf(DiaDynamics::FunctionKind::Move) == 0 ? 1 : 0;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(other).center());
            ASSERT_FALSE(move->isVisible());
            PressOk(sheet, "General", c.accepted, c.message);
            if (c.accepted)
                return;
            EXPECT_EQ(ActiveCaption(sheet), "Dynamics");
            EXPECT_EQ(dynamics->TabControl()->currentIndex(), dynamics->TabOf(DiaDynamics::FunctionKind::Move));
            // The "Move" tab was highlighted over the other function's page.
            EXPECT_EQ(dynamics->TabControl()->currentWidget(), move);
            EXPECT_TRUE(move->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), dynamics->TabControl()->tabBar());
            Click(sheet, QDialogButtonBox::Cancel);
        });
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(CountOf(numeric, DMoveFunc::kTypeId), c.accepted ? 1 : 0);
        EXPECT_EQ(m_document.modified, c.accepted);
    }
    ASSERT_NE(FunctionOf<DMoveFunc>(numeric), nullptr);
    EXPECT_EQ(FunctionOf<DMoveFunc>(numeric)->x1.GetValue(), 10u);
    EXPECT_EQ(FunctionOf<DMoveFunc>(numeric)->valHighX.GetValue(), 65535u);
}

// The sheets whose object's own check refuses a pair of values on their "Access" page and
// names the field: OK pressed on "General" opens "Access" with that field focused and the
// check's message; the object keeps its values. (The graphic message's check names no
// field for its index range, so its sheet shows "General".)
TEST_F(SheetCheckOrder, TheObjectsCheckOpensTheAccessPageAtTheFieldItNames)
{
    struct Case {
        int32_t typeId;
        // The two edits of the range, the first the one the check names.
        int32_t first;
        int32_t second;
    };
    const Case cases[] = {{DGrAnaNumeric::kTypeId, 224, 225},
                          {DTxAnaNumeric::kTypeId, 224, 225},
                          {DTxLibText::kTypeId, 223, 224}};
    const std::string inverted = MessageOf(1006);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeId);
        DBase& object = ObjectOf(c.typeId);
        const std::string before = ObjectText(object);
        m_document.modified = false;
        const bool accepted = Edit(object, [&](CPropertySheetGeneral& sheet) {
            Activate(sheet);
            TurnTo(sheet, "Access");
            Type(static_cast<QLineEdit*>(ItemOn(sheet, "Access", c.first)), "10");
            Type(static_cast<QLineEdit*>(ItemOn(sheet, "Access", c.second)), "5");
            PressOk(sheet, "General", false, inverted);
            EXPECT_EQ(ActiveCaption(sheet), "Access");
            EXPECT_EQ(QApplication::focusWidget(), ItemOn(sheet, "Access", c.first));
            Click(sheet, QDialogButtonBox::Cancel);
        });
        EXPECT_FALSE(accepted);
        EXPECT_EQ(ObjectText(object), before);
        EXPECT_FALSE(m_document.modified);
    }
}

} // namespace
} // namespace td::test
