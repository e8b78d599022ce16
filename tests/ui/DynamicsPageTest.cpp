// The "Dynamics" page and the function page framework on a static symbol of a real
// terminal model, with stand-in function pages (the real ones are built elsewhere) that add
// a move function to the working container when the user has typed into them. Driven
// offscreen with Qt Test input.

#include "core/DFuncContainer.h"
#include "core/Validation.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DMoveFunc.h"
#include "platform/UserPrompt.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro90.h"
#include "ui/dialogs/CPropertyPageFunc.h"
#include "ui/dialogs/CTabCtrlGeneral.h"
#include "ui/dialogs/ObjectSheet.h"
#include "ui/sheets/DiaDynamics.h"
#include "ui/sheets/SharedPages.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace td {
namespace {

constexpr uint32_t kTitle = 14780;
constexpr uint32_t kGeneralCaption = 21155;
using Kind = DiaDynamics::FunctionKind;

// Turns typing into a stored function: an edit in first sets pending, and the next OnOK adds one
// DMoveFunc for it, whichever function kind the page stands for. The counters let a test see which
// calls the framework made on the page.
class StandInFunctionPage : public CPropertyPageFunc {
public:
    explicit StandInFunctionPage(DBase& object) : m_object(object)
    {
        auto* layout = new QVBoxLayout(this);
        first = new QLineEdit(this);
        auto* go = new QPushButton("&Go", this);
        last = new QLineEdit(this);
        // The click count shows whether the Alt+G shortcut of this button was acted on; the key
        // test expects it to stay 0.
        connect(go, &QPushButton::clicked, this, [this] { ++goes; });
        layout->addWidget(first);
        layout->addWidget(go);
        layout->addWidget(last);
        // QLineEdit emits textEdited for user input but not for setText, so filling the edit from
        // code would leave the page unmodified.
        connect(first, &QLineEdit::textEdited, this, [this] {
            pending = true;
            SetModified(true);
        });
    }

    // Counts the call even when nothing is pending, so a test can tell a page stored without
    // changes from one that was skipped. Clearing pending makes a second OnOK without new typing
    // add nothing.
    void OnOK() override
    {
        ++oks;
        if (!pending)
            return;
        // GetFunctions is used without a null check, so the object must have a container before a
        // page with pending input is stored.
        m_object.GetFunctions()->AddTail(new DMoveFunc);
        pending = false;
    }
    bool Validate(PageValidationResult& result) override
    {
        if (!refuse)
            return true;
        SetValidationMessage("Move is wrong");
        result.SetFailingControl(last);
        return false;
    }
    // Reads nothing back from the object: typed text stays in first and pending keeps its value.
    void Reload() override { ++reloads; }

    QLineEdit* first;
    QLineEdit* last;
    bool pending = false;
    bool refuse = false;
    int oks = 0;
    int reloads = 0;
    int goes = 0;

private:
    // Held by reference, so the object must outlive the page.
    DBase& m_object;
};

// A symbol whose terminal offers no size or move functions for it.
class PropertyOnlySymbol : public DGrStaticSymbol {
public:
    bool SupportsSizeFunc() const override { return false; }
    bool SupportsMoveFunc() const override { return false; }
};

class GeneralPage : public CPropertyPageGeneral {
public:
    GeneralPage() : CPropertyPageGeneral(kGeneralCaption) {}
    // Null until CreateControls has run, so a test can type into it only once the page has its
    // controls.
    QLineEdit* edit = nullptr;

protected:
    void CreateControls() override
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        layout->addWidget(edit);
    }
};

// Puts the general page at index 0 and the Dynamics page behind it, an order the tests rely on
// when they call SetActivePage(0).
template <class T>
class SymbolSheet : public ObjectSheet<T> {
public:
    explicit SymbolSheet(T& object) : ObjectSheet<T>(kTitle, object)
    {
        general = new GeneralPage;
        this->AddPage(general);
        // The function pages get the sheet's copy, not the object passed in, so what they add
        // reaches the original only when the sheet commits.
        dynamics = AddDynamicsPage(*this, this->Copy());
    }
    GeneralPage* general;
    DiaDynamics* dynamics;
};

// An object without a container counts as 0, the same as one with an empty container.
int32_t FunctionCount(const DBase& object)
{
    return object.GetFunctions() ? object.GetFunctions()->GetCount() : 0;
}

class DynamicsPage : public ::testing::Test {
protected:
    // Each factory notes the page it made in m_pages, where Page() finds it; a later page of the
    // same kind replaces the entry.
    DynamicsPage() : m_project(std::make_unique<TAVIRO90_420>())
    {
        for (const Kind kind : {Kind::Property, Kind::Size, Kind::Move, Kind::Event})
            DiaDynamics::RegisterFunctionPage(kind, [this, kind](DBase& object) {
                auto* page = new StandInFunctionPage(object);
                m_pages[kind] = page;
                return page;
            });
        m_symbol = new DGrStaticSymbol;
        m_symbol->Symbol().SetText("P.BMP");
        m_block.AddTail(m_symbol);
    }
    ~DynamicsPage() override
    {
        // The registrations outlive the fixture and their lambdas capture this, so they are
        // emptied here. Left in place, a sheet opened later would call them with a dangling
        // pointer.
        for (const Kind kind : {Kind::Property, Kind::Size, Kind::Move, Kind::Event})
            DiaDynamics::RegisterFunctionPage(kind, {});
    }

    // An ASSERT that fails in here returns from Open alone; the calling test still runs on.
    template <class Sheet>
    void Open(Sheet& sheet)
    {
        ASSERT_NE(sheet.dynamics, nullptr);
        sheet.show();
        // focusWidget() reports the focus within the active window, so the sheet has to be
        // activated before focus can be checked.
        QApplication::setActiveWindow(&sheet);
        ASSERT_TRUE(sheet.SetActivePage(sheet.dynamics));
    }
    // Throws for a kind whose page has not been created, so the Dynamics page has to be opened
    // first.
    StandInFunctionPage& Page(Kind kind) { return *m_pages.at(kind); }

    // Members are destroyed in reverse order, so the project outlives the block and its symbols;
    // likewise the prompt must precede the scope that takes it.
    test::ProjectWithTerminal m_project;
    ScriptedUserPrompt m_prompt;
    UserPromptScope m_promptScope {m_prompt};
    DGraphicBlock m_block;
    DGrStaticSymbol* m_symbol = nullptr;
    std::map<Kind, StandInFunctionPage*> m_pages;
};

TEST_F(DynamicsPage, ShowsTheFunctionPagesTheObjectSupportsInTheirOrder)
{
    SymbolSheet<DGrStaticSymbol> sheet(*m_symbol);
    Open(sheet);
    CTabCtrlGeneral& tabs = *sheet.dynamics->TabControl();
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(0), "Property");
    EXPECT_EQ(tabs.tabText(1), "Size");
    EXPECT_EQ(tabs.tabText(2), "Move");
    EXPECT_EQ(sheet.dynamics->TabOf(Kind::Move), 2);
    // A factory is registered for Event as well, so the missing tab comes from what the object
    // supports and not from a missing page.
    EXPECT_EQ(sheet.dynamics->TabOf(Kind::Event), -1);
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_TRUE(Page(Kind::Property).isVisible());
    sheet.reject();
}

TEST_F(DynamicsPage, APropertyOnlyObjectShowsOneTabPropertyAtIndexZero)
{
    auto* symbol = new PropertyOnlySymbol;
    symbol->Symbol().SetText("P.BMP");
    m_block.AddTail(symbol);
    SymbolSheet<PropertyOnlySymbol> sheet(*symbol);
    Open(sheet);
    ASSERT_EQ(sheet.dynamics->TabControl()->count(), 1);
    EXPECT_EQ(sheet.dynamics->TabControl()->tabText(0), "Property");
    EXPECT_EQ(sheet.dynamics->TabOf(Kind::Property), 0);
    sheet.reject();
}

TEST_F(DynamicsPage, WithoutARegisteredPageItsTabIsLeftOut)
{
    // Empties the registration made by the fixture. Move then closes the gap and goes from tab 2
    // to tab 1.
    DiaDynamics::RegisterFunctionPage(Kind::Size, {});
    SymbolSheet<DGrStaticSymbol> sheet(*m_symbol);
    Open(sheet);
    ASSERT_EQ(sheet.dynamics->TabControl()->count(), 2);
    EXPECT_EQ(sheet.dynamics->TabOf(Kind::Move), 1);
    sheet.reject();
}

TEST_F(DynamicsPage, ApplyThenCancelKeepsTheCommittedFunctions)
{
    SymbolSheet<DGrStaticSymbol> sheet(*m_symbol);
    Open(sheet);
    QTest::keyClicks(Page(Kind::Property).first, "a");
    EXPECT_TRUE(sheet.GetButton(QDialogButtonBox::Apply)->isEnabled());
    EXPECT_TRUE(sheet.windowTitle().endsWith(" *"));
    // Apply runs the page's OnOK, which adds the function, then commits: the original and the
    // edited object both hold one function afterwards, and the page is reloaded once for further
    // editing.
    ASSERT_TRUE(sheet.OnApplyButton());
    EXPECT_EQ(FunctionCount(*m_symbol), 1);
    EXPECT_EQ(Page(Kind::Property).reloads, 1);
    EXPECT_EQ(FunctionCount(*sheet.GetEditedObject()), 1);

    // This second input is pending but not yet stored, so Cancel drops it and the count stays at 1
    // instead of going to 2 or back to 0.
    QTest::keyClicks(Page(Kind::Property).first, "b");
    QTest::mouseClick(sheet.GetButton(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(FunctionCount(*m_symbol), 1);
}

TEST_F(DynamicsPage, CancelPutsTheContainerTheCopyHadBeforeBack)
{
    m_symbol->GetOrCreateFunctions()->AddTail(new DMoveFunc);
    SymbolSheet<DGrStaticSymbol> sheet(*m_symbol);
    // Has to be read before Open, because opening the Dynamics page gives the copy another
    // container to work on.
    const DFuncContainer* before = sheet.Copy().GetFunctions();
    Open(sheet);
    EXPECT_NE(sheet.Copy().GetFunctions(), before);
    EXPECT_EQ(FunctionCount(sheet.Copy()), 1);
    QTest::keyClicks(Page(Kind::Property).first, "a");
    // Stores straight into the working container without the sheet, taking it from 1 to 2
    // functions. Rejecting then has a real change to discard, while the original keeps its 1.
    Page(Kind::Property).OnOK();
    EXPECT_EQ(FunctionCount(sheet.Copy()), 2);
    sheet.reject();
    EXPECT_EQ(sheet.Copy().GetFunctions(), before);
    EXPECT_EQ(FunctionCount(*m_symbol), 1);
}

TEST_F(DynamicsPage, OkStoresThePagesInOrderAndWritesTheFunctions)
{
    SymbolSheet<DGrStaticSymbol> sheet(*m_symbol);
    Open(sheet);
    QTest::keyClicks(Page(Kind::Move).first, "a");  // the move page is not the visible one
    // Leaves the Dynamics page before OK, so its function pages have to be stored while it is
    // inactive.
    ASSERT_TRUE(sheet.SetActivePage(0));
    sheet.OnOKButton();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    // Size and Property had no input, yet their OnOK runs too; the one function comes from Move
    // alone.
    EXPECT_EQ(Page(Kind::Size).oks, 1);
    EXPECT_EQ(Page(Kind::Property).oks, 1);
    EXPECT_EQ(FunctionCount(*m_symbol), 1);
}

TEST_F(DynamicsPage, AFailingMoveCheckOnAnInactivePageShowsTheMoveTabAndFocusesTheTabBar)
{
    SymbolSheet<DGrStaticSymbol> sheet(*m_symbol);
    Open(sheet);
    Page(Kind::Move).refuse = true;
    ASSERT_TRUE(sheet.SetActivePage(0));
    QTest::keyClicks(sheet.general->edit, "x");
    EXPECT_FALSE(sheet.OnApplyButton());
    EXPECT_EQ(sheet.GetActivePage(), sheet.dynamics);
    EXPECT_EQ(sheet.dynamics->TabControl()->currentIndex(), sheet.dynamics->TabOf(Kind::Move));
    // The page named its edit last as the failing control, but the focus is expected on the tab
    // bar.
    EXPECT_EQ(QApplication::focusWidget(), sheet.dynamics->TabControl()->tabBar());
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Move is wrong");
    EXPECT_EQ(FunctionCount(*m_symbol), 0);
    sheet.reject();
}

TEST_F(DynamicsPage, APageNeverShownIsNeverChecked)
{
    SymbolSheet<DGrStaticSymbol> sheet(*m_symbol);
    // Shows the sheet without Open, so the Dynamics page is not activated and no factory has run
    // by the time OK is handled.
    sheet.show();
    sheet.OnOKButton();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_TRUE(m_pages.empty());
}

// Tab and Shift+Tab stay with the page until its ends; Ctrl+Tab, Escape, Enter and Alt
// act for the sheet or the tab control.
TEST_F(DynamicsPage, TheKeysOfAFunctionPageReachTheSheet)
{
    SymbolSheet<DGrStaticSymbol> sheet(*m_symbol);
    Open(sheet);
    StandInFunctionPage& page = Page(Kind::Property);
    page.first->setFocus();
    QTest::keyClick(page.first, Qt::Key_Tab);
    // The Go button is not kept as a member, so the key goes to whatever the first Tab focused.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.last);
    QTest::keyClick(page.last, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), sheet.GetButton(QDialogButtonBox::Ok));

    page.first->setFocus();
    QTest::keyClick(page.first, Qt::Key_Tab, Qt::ShiftModifier);
    QWidget* outside = QApplication::focusWidget();
    EXPECT_NE(outside, nullptr);
    EXPECT_FALSE(page.isAncestorOf(outside));

    // Enter reaches the page and leaves the sheet open.
    page.first->setFocus();
    QTest::keyClick(page.first, Qt::Key_Return);
    EXPECT_EQ(page.oks, 1);
    EXPECT_TRUE(sheet.isVisible());

    // Alt on the focused tab bar enters the page; the key itself is dropped.
    sheet.dynamics->TabControl()->tabBar()->setFocus();
    QTest::keyClick(sheet.dynamics->TabControl()->tabBar(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), page.first);
    EXPECT_EQ(page.goes, 0);
    EXPECT_EQ(sheet.dynamics->TabControl()->currentIndex(), 0);
    // Tab on the tab bar enters the page too.
    sheet.dynamics->TabControl()->tabBar()->setFocus();
    QTest::keyClick(sheet.dynamics->TabControl()->tabBar(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.first);

    QTest::keyClick(page.first, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(sheet.GetActivePage(), sheet.general);
    // Ctrl+Tab has left the Dynamics page; it must be active again for Escape to be tried from a
    // function page.
    ASSERT_TRUE(sheet.SetActivePage(sheet.dynamics));

    page.first->setFocus();
    QTest::keyClick(page.first, Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
}

} // namespace
} // namespace td
