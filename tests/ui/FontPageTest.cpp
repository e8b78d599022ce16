// The "Font" page on real terminal models: the sizes each terminal draws, the resizable font
// where the terminal has one, its style and effects, and what reaches the object. The
// objects are small stand-ins with a font field the terminal supports (the text objects'
// fonts wait for the dynamic-text converter): one with a styled font, one with a fixed font
// only.

#include "core/fields/DFFont.h"
#include "objects/blocks/DGraphicBlock.h"
#include "core/fields/DFFixedFont.h"
#include "objects/graphics/DGrObject.h"
#include "objects/graphics/OwnFieldList.h"
#include "platform/UserPrompt.h"
#include "support/ClickButton.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro20.h"
#include "terminal/models/Taviro90.h"
#include "ui/dialogs/ObjectSheet.h"
#include "ui/sheets/DiaFont.h"
#include "ui/sheets/SharedPages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace td {
namespace {

// Runs the font page against an object whose single field is a font, on a project with a chosen
// terminal. Open() builds the project, the object and the sheet in that order; a test then clicks
// the page's controls, and OnOKButton() carries the choices to the object, where Written() reads
// them. The object, sheet and fixture are templates over the font type, so the same page is tested
// with a styled font and with a fixed one.
constexpr uint32_t kFontSheetTitle = 14640;

template <class Font>
class FontObject : public OwnFieldList<FontObject<Font>, DGrObject> {
public:
    // Gives the fields by index: 0 is the font, and any other index returns false and leaves ref
    // untouched. The cast is unchecked, so the object passed in must be a FontObject of this same
    // font type.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref)
    {
        if (n != 0)
            return false;
        ref->field = &static_cast<FontObject&>(object).font;
        return true;
    }
    Font font;
};

template <class Font>
class FontSheet : public ObjectSheet<FontObject<Font>> {
public:
    explicit FontSheet(FontObject<Font>& object) : ObjectSheet<FontObject<Font>>(kFontSheetTitle, object)
    {
        // The page works on what Copy() returns, not on the object passed in. The "this->" is
        // needed because the base class depends on the template parameter and a bare name would
        // not be looked up there.
        page = AddFontPage(*this, this->Copy());
    }
    DiaFont* page;
};

QStringList Sizes(const QComboBox& combo)
{
    QStringList sizes;
    for (int i = 0; i < combo.count(); ++i)
        sizes << combo.itemText(i);
    return sizes;
}

template <class Font>
class FontPageOn : public ::testing::Test {
protected:
    void Open(std::unique_ptr<Terminal> terminal, const char* size)
    {
        // The project comes first, because neither the object nor the sheet is handed the
        // terminal.
        m_project = std::make_unique<test::ProjectWithTerminal>(std::move(terminal));
        m_object = new FontObject<Font>;
        m_object->font.SetSizeText(size);
        // The fixture does not delete the object itself; it passes it to the block and keeps a
        // plain pointer for Written().
        m_block.AddTail(m_object);
        m_sheet = std::make_unique<FontSheet<Font>>(*m_object);
        ASSERT_NE(m_sheet->page, nullptr);
        m_sheet->show();
        QApplication::setActiveWindow(m_sheet.get());
    }
    DiaFont& Page() { return *m_sheet->page; }
    const Font& Written() const { return m_object->font; }

    // Members are destroyed in reverse order, so the sheet goes first while its object, the block
    // and the project still exist. The prompt scope likewise ends before the prompt it refers to.
    std::unique_ptr<test::ProjectWithTerminal> m_project;
    ScriptedUserPrompt m_prompt;
    UserPromptScope m_promptScope {m_prompt};
    DGraphicBlock m_block;
    FontObject<Font>* m_object = nullptr;
    std::unique_ptr<FontSheet<Font>> m_sheet;
};
using FontPage = FontPageOn<DFFont>;
using FixedFontPage = FontPageOn<DFFixedFont>;

TEST_F(FontPage, OffersOnlyTheFixedSizesTheTerminalDrawsAndStopsBeforeResizable)
{
    Open(std::make_unique<TAVIRO90_420>(), "8x16");
    const QStringList sizes = Sizes(*Page().SizeCombo());
    EXPECT_FALSE(sizes.isEmpty());
    EXPECT_FALSE(sizes.contains("Resizable"));
    for (const QString& size : sizes) {
        // Each offered size is tried on a fresh font, so that one size cannot influence the check
        // of the next.
        DFFont candidate;
        EXPECT_TRUE(candidate.IsValidText(size.toStdString())) << size.toStdString();
    }
    EXPECT_EQ(Page().SizeCombo()->currentText(), "8x16");
    EXPECT_TRUE(Page().FixedButton()->isChecked());
    EXPECT_TRUE(Page().ResizableButton()->isEnabled());
    // The terminal has a resizable font, but style and effects stay disabled as long as a fixed
    // size is selected.
    EXPECT_FALSE(Page().ItalicBox()->isEnabled());
    EXPECT_FALSE(Page().EffectButton(1)->isEnabled());
}

TEST_F(FontPage, TheResizableFontCarriesItsStyleAndEffectsToTheObject)
{
    Open(std::make_unique<TAVIRO90_420>(), "8x16");
    // This click has to come first: it is what enables the italic box and the effect buttons used
    // below.
    test::ClickIndicator(Page().ResizableButton());
    EXPECT_FALSE(Page().SizeCombo()->isEnabled());
    ASSERT_TRUE(Page().ItalicBox()->isEnabled());
    ASSERT_TRUE(Page().EffectButton(2)->isEnabled());
    test::ClickIndicator(Page().ItalicBox());
    test::ClickIndicator(Page().EffectButton(2));
    test::ClickIndicator(Page().ShadowButton(2));
    m_sheet->OnOKButton();
    const DFFont& font = Written();
    EXPECT_TRUE(font.IsResizable());
    EXPECT_TRUE(font.GetItalic());
    EXPECT_FALSE(font.GetUnderline());
    EXPECT_EQ(font.GetEffect(), 2);
    // The stored shadow is not the button's index: button 2 gives 4 here, while effect button 2
    // gives 2.
    EXPECT_EQ(font.GetShadow(), 4);
}

TEST_F(FontPage, SwitchingAResizableFontToFixedProposes8x8)
{
    Open(std::make_unique<TAVIRO90_420>(), "Resizable");
    EXPECT_TRUE(Page().ResizableButton()->isChecked());
    EXPECT_EQ(Page().SizeCombo()->currentText(), "");
    test::ClickIndicator(Page().FixedButton());
    // The object started out resizable, so there is no earlier fixed size to go back to and the
    // page proposes 8x8.
    EXPECT_EQ(Page().SizeCombo()->currentText(), "8x8");
    EXPECT_TRUE(Page().SizeCombo()->isEnabled());
    m_sheet->OnOKButton();
    EXPECT_EQ(Written().GetSizeText(), "8x8");
}

TEST_F(FontPage, ATerminalWithoutResizableFontsDisablesResizable)
{
    Open(std::make_unique<TAVIRO20_420>(), "8x8");
    EXPECT_FALSE(Page().ResizableButton()->isEnabled());
    EXPECT_TRUE(Page().FixedButton()->isChecked());
    EXPECT_FALSE(Sizes(*Page().SizeCombo()).contains("Resizable"));
    m_sheet->reject();
}

TEST_F(FontPage, ATwoColourDisplayKeepsTheEffectsDisabledWithTheResizableFont)
{
    auto terminal = std::make_unique<TAVIRO30_420>();
    // Checks that the model has no colour index above 1, which the test relies on. It must happen
    // before Open(), since the move leaves this pointer null.
    ASSERT_LE(terminal->GetMaxColorIndex(), 1);
    Open(std::move(terminal), "Resizable");
    ASSERT_TRUE(Page().ResizableButton()->isChecked());
    // Italic does not depend on colours, so it stays available; only effects and shadows are held
    // back.
    EXPECT_TRUE(Page().ItalicBox()->isEnabled());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Page().EffectButton(i)->isEnabled());
        EXPECT_FALSE(Page().ShadowButton(i)->isEnabled());
    }
    m_sheet->reject();
}

TEST_F(FixedFontPage, AFixedFontOnlyObjectOffersTheFixedSizesAlone)
{
    Open(std::make_unique<TAVIRO90_420>(), "8x16");
    EXPECT_TRUE(Page().FixedButton()->isChecked());
    EXPECT_TRUE(Page().FixedButton()->isEnabled());
    // The same terminal enables this button for a styled font, so here it is the field's type that
    // disables it.
    EXPECT_FALSE(Page().ResizableButton()->isEnabled());
    EXPECT_FALSE(Page().ItalicBox()->isEnabled());
    EXPECT_FALSE(Page().ShadowButton(0)->isEnabled());
    EXPECT_FALSE(Sizes(*Page().SizeCombo()).isEmpty());
    EXPECT_EQ(Page().SizeCombo()->currentText(), "8x16");
    Page().SizeCombo()->setCurrentText("8x8");
    m_sheet->OnOKButton();
    EXPECT_EQ(Written().GetSizeText(), "8x8");
}

} // namespace
} // namespace td
