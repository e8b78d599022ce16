// The border radio group of the object sheets on a static text of a real terminal model:
// the buttons stand for the frame values 0, 1 and 2, and a value without a button survives
// OK unless the user picks one.

#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrStaticText.h"
#include "platform/UserPrompt.h"
#include "support/ClickButton.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro90.h"
#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/dialogs/ObjectSheet.h"

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace td {
namespace {

// Exercises the border group in two steps: first the functions that convert between button index
// and frame value, then a sheet with one page bound to a static text. The sheet works on a copy of
// the text. Showing it takes the frame from the copy to the buttons, storing the page takes the
// button back to the copy, and OK brings the copy's value to the text.
constexpr uint32_t kTitle = 14640;
constexpr uint32_t kGeneralCaption = 21155;

class BorderPage : public CPropertyPageGeneral {
public:
    BorderPage() : CPropertyPageGeneral(kGeneralCaption) {}

    int32_t border = 0;
    std::array<QRadioButton*, 3> buttons {};

protected:
    // The three buttons share the group box as parent, which is what makes Qt treat them as
    // exclusive.
    void CreateControls() override
    {
        auto* layout = new QVBoxLayout(this);
        auto* group = new QGroupBox("&Border style", this);
        auto* groupLayout = new QVBoxLayout(group);
        const char* texts[3] = {"&None", "&Raised", "&Sunken"};
        const int32_t ids[3] = {kBorderNoneId, kBorderRaisedId, kBorderSunkenId};
        for (size_t i = 0; i < 3; ++i) {
            buttons[i] = new QRadioButton(texts[i], group);
            SetDialogItemId(buttons[i], ids[i]);
            groupLayout->addWidget(buttons[i]);
        }
        layout->addWidget(group);
    }
    void OnPageInit() override { SetupItemControls(); }
};

class BorderSheet : public ObjectSheet<DGrStaticText> {
public:
    explicit BorderSheet(DGrStaticText& text) : ObjectSheet(kTitle, text)
    {
        page = new BorderPage;
        AddPage(page);
    }
    bool DescribeItem(int n, FieldBinding& record) override
    {
        if (n != 0) {
            record.Clear();
            return false;
        }
        // Bound to the frame of the copy, not of the text passed in, so that rejecting the sheet
        // has nothing to undo.
        BindBorderGroup(record, page, Copy().frame, page->border, page->buttons[0]);
        return true;
    }
    BorderPage* page;
};

TEST(BorderGroup, ConvertersMapTheThreeButtonsAndNothingElse)
{
    EXPECT_EQ(BorderIndexToValue(0), 0);
    EXPECT_EQ(BorderIndexToValue(1), 1);
    EXPECT_EQ(BorderIndexToValue(2), 2);
    // The converters are not inverses outside 0 to 2: value 3 gives index -1, and index -1 gives
    // value 0. Storing without a check for -1 would therefore turn a 3 into None.
    EXPECT_EQ(BorderIndexToValue(-1), 0);
    EXPECT_EQ(BorderValueToIndex(2), 2);
    EXPECT_EQ(BorderValueToIndex(3), -1);
    EXPECT_EQ(BorderValueToIndex(-4), -1);
}

class BorderGroupOnSheet : public ::testing::Test {
protected:
    BorderGroupOnSheet() : m_project(std::make_unique<TAVIRO90_420>())
    {
        m_text = new DGrStaticText;
        m_text->text.SetText("Pump");
        m_block.AddTail(m_text);
    }
    // Declared first, so the project exists before the block and the text are made and goes after
    // the block.
    test::ProjectWithTerminal m_project;
    ScriptedUserPrompt m_prompt;
    // Takes m_prompt by name, so it has to stay declared after it.
    UserPromptScope m_promptScope {m_prompt};
    DGraphicBlock m_block;
    DGrStaticText* m_text = nullptr;
};

// A value without a button is not turned into "None" when the page stores its items: the
// copy keeps it, and the terminal's own check then decides.
TEST_F(BorderGroupOnSheet, AValueWithoutAButtonIsNotStoredAsNone)
{
    m_text->frame.GetValueStorage() = 7;
    BorderSheet sheet(*m_text);
    sheet.show();
    for (QRadioButton* button : sheet.page->buttons)
        EXPECT_FALSE(button->isChecked());
    // Makes the page store its items without closing the sheet, so the copy can be looked at
    // before the reject.
    ASSERT_TRUE(sheet.page->OnKillActive());
    EXPECT_EQ(sheet.Copy().frame.GetValue(), 7);
    sheet.reject();
    EXPECT_EQ(m_text->frame.GetValue(), 7);
}

TEST_F(BorderGroupOnSheet, TheCheckedButtonGivesTheFrame)
{
    m_text->frame.GetValueStorage() = 2;
    BorderSheet sheet(*m_text);
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    EXPECT_TRUE(sheet.page->buttons[2]->isChecked());
    ASSERT_TRUE(sheet.page->buttons[1]->isEnabled());
    test::ClickIndicator(sheet.page->buttons[1]);
    sheet.OnOKButton();
    EXPECT_EQ(m_text->frame.GetValue(), 1);
}

} // namespace
} // namespace td
