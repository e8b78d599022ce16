// The property sheet and page bases on a static symbol in a graphic block of a real
// terminal model (its compiled size grows with the name of its picture file): a sheet over
// a working copy of the symbol with a page of its name and a page of further settings,
// driven offscreen with Qt Test input.

#include "core/ChildWalks.h"
#include "core/Validation.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "platform/UserPrompt.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro90.h"
#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/CPropertySheetGeneral.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

constexpr uint32_t kSymbolCaption = 14780;
constexpr uint32_t kNamesCaption = 539;
constexpr uint32_t kMoreCaption = 21164;

class SymbolSheet;

// The symbol's name: one edit.
class NamesPage : public CPropertyPageGeneral {
public:
    explicit NamesPage(DGrStaticSymbol& copy) : CPropertyPageGeneral(kNamesCaption), m_copy(copy) {}

    QLineEdit* symbolName = nullptr;

protected:
    void CreateControls() override
    {
        auto* layout = new QVBoxLayout(this);
        symbolName = new QLineEdit(this);
        layout->addWidget(symbolName);
    }
    bool DoDataExchange(bool save) override
    {
        if (save)
            m_copy.Symbol().SetText(symbolName->text().toStdString());
        else
            symbolName->setText(QString::fromStdString(m_copy.Symbol().Get()));
        return true;
    }

private:
    DGrStaticSymbol& m_copy;
};

// Further settings: an inner tab control that opens the page, a note edit of several
// lines, and a page check the test can make fail.
class MorePage : public CPropertyPageGeneral {
public:
    MorePage() : CPropertyPageGeneral(kMoreCaption) {}

    QTabWidget* inner = nullptr;
    QLineEdit* innerLast = nullptr;
    QTextEdit* note = nullptr;
    bool refuse = false;
    int checks = 0;

    bool ValidatePage(CPropertySheetGeneral&) override
    {
        ++checks;
        if (!refuse)
            return true;
        SetValidationMessage("Note is missing");
        return false;
    }

protected:
    void CreateControls() override
    {
        auto* layout = new QVBoxLayout(this);
        inner = new QTabWidget(this);
        auto* first = new QWidget;
        auto* firstLayout = new QVBoxLayout(first);
        firstLayout->addWidget(new QLineEdit(first));
        innerLast = new QLineEdit(first);
        firstLayout->addWidget(innerLast);
        inner->addTab(first, "A");
        inner->addTab(new QWidget, "B");
        layout->addWidget(inner);
        note = new QTextEdit(this);
        layout->addWidget(note);
    }
};

class SymbolSheet : public CPropertySheetGeneral {
public:
    explicit SymbolSheet(DGrStaticSymbol& original) : CPropertySheetGeneral(kSymbolCaption, nullptr), m_original(original)
    {
        m_copy.CopyFrom(original);
        m_copy.SetParent(original.GetParent());
        names = new NamesPage(m_copy);
        more = new MorePage;
        AddPage(names);
        AddPage(more);
    }

    DBase* GetEditedObject() override { return &m_copy; }
    void ApplyToObject() override
    {
        m_original.CopyFrom(m_copy);
        m_original.SetModified(true);
    }

    NamesPage* names;
    MorePage* more;

private:
    DGrStaticSymbol& m_original;
    DGrStaticSymbol m_copy;
};

class PropertySheet : public ::testing::Test {
protected:
    PropertySheet() : m_project(std::make_unique<TAVIRO90_420>())
    {
        m_symbol = new DGrStaticSymbol;
        m_symbol->Symbol().SetText("P.BMP");
        m_block.AddTail(m_symbol);
        m_block.ComputeSize();
    }

    // The children's sizes computed afresh, and what the block counts of them.
    int32_t ChildrenTotal()
    {
        std::vector<DBase*> children;
        m_block.CollectChildren(children);
        return ComputeChildSizes(children, m_block);
    }
    int32_t CountedTotal() const { return m_block.GetSize() - m_block.GetSizeMember(); }

    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static QPushButton* Button(SymbolSheet& sheet, QDialogButtonBox::StandardButton which)
    {
        return sheet.GetButton(which);
    }

    test::ProjectWithTerminal m_project;
    ScriptedUserPrompt m_prompt;
    UserPromptScope m_promptScope {m_prompt};
    DGraphicBlock m_block;
    DGrStaticSymbol* m_symbol = nullptr;
};

TEST_F(PropertySheet, OpensWithItsButtonTextsAndMakesOnlyTheShownPagesControls)
{
    SymbolSheet sheet(*m_symbol);
    sheet.show();
    EXPECT_EQ(Button(sheet, QDialogButtonBox::Ok)->text(), "OK");
    EXPECT_EQ(Button(sheet, QDialogButtonBox::Cancel)->text(), "Cancel");
    EXPECT_EQ(Button(sheet, QDialogButtonBox::Apply)->text(), "Apply");
    EXPECT_EQ(Button(sheet, QDialogButtonBox::Help)->text(), "Help");
    EXPECT_FALSE(Button(sheet, QDialogButtonBox::Apply)->isEnabled());
    EXPECT_FALSE(sheet.windowTitle().endsWith(" *"));
    EXPECT_EQ(sheet.names->symbolName->text(), "P.BMP");
    EXPECT_TRUE(sheet.more->findChildren<QWidget*>().isEmpty());

    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_TRUE(sheet.more->HasControls());
    EXPECT_NE(sheet.more->note, nullptr);
}

TEST_F(PropertySheet, ANewObjectOpensMarkedWithApplyEnabledAndApplyKeepsTheTotal)
{
    const int32_t before = CountedTotal();
    SymbolSheet sheet(*m_symbol);
    sheet.SetNewObject(true);
    sheet.show();
    EXPECT_TRUE(sheet.windowTitle().endsWith(" *"));
    EXPECT_TRUE(sheet.IsModified());
    EXPECT_TRUE(Button(sheet, QDialogButtonBox::Apply)->isEnabled());

    Type(sheet.names->symbolName, "V.BMP");
    QTest::mouseClick(Button(sheet, QDialogButtonBox::Apply), Qt::LeftButton);
    EXPECT_EQ(m_symbol->Symbol().Get(), "V.BMP");
    EXPECT_FALSE(sheet.windowTitle().endsWith(" *"));
    EXPECT_FALSE(Button(sheet, QDialogButtonBox::Apply)->isEnabled());
    EXPECT_EQ(CountedTotal(), before);
}

TEST_F(PropertySheet, EnterInAMultiLineEditClosesTheSheetWithOK)
{
    SymbolSheet sheet(*m_symbol);
    sheet.show();
    ASSERT_TRUE(sheet.SetActivePage(1));
    sheet.more->note->setFocus();
    QTest::keyClicks(sheet.more->note, "line");
    QTest::keyClick(sheet.more->note, Qt::Key_Return);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.more->note->toPlainText(), "line");
}

TEST_F(PropertySheet, ShiftTabFromOkEntersTheInnerPageOfATabControlThatOpensThePage)
{
    SymbolSheet sheet(*m_symbol);
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    ASSERT_TRUE(sheet.SetActivePage(1));
    QApplication::processEvents();  // the page's new controls come up
    Button(sheet, QDialogButtonBox::Ok)->setFocus();
    QTest::keyClick(Button(sheet, QDialogButtonBox::Ok), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), sheet.more->innerLast);

    // A page that does not open with a tab control takes Shift+Tab as usual.
    ASSERT_TRUE(sheet.SetActivePage(0));
    Button(sheet, QDialogButtonBox::Ok)->setFocus();
    QTest::keyClick(Button(sheet, QDialogButtonBox::Ok), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), sheet.more->innerLast);
}

TEST_F(PropertySheet, ApplyWithAnErrorOnAnotherPageShowsThatPageAndLeavesTheProjectAlone)
{
    SymbolSheet sheet(*m_symbol);
    sheet.more->refuse = true;
    sheet.show();
    Type(sheet.names->symbolName, "V.BMP");
    EXPECT_FALSE(sheet.OnApplyButton());
    EXPECT_EQ(sheet.GetActivePage(), sheet.more);
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Note is missing");
    EXPECT_EQ(m_prompt.Asked()[0].caption, "Entry is not valid");
    EXPECT_EQ(m_symbol->Symbol().Get(), "P.BMP");
    EXPECT_FALSE(m_symbol->IsModified());
}

TEST_F(PropertySheet, APageNeverShownIsStillCheckedByItsPageCheck)
{
    SymbolSheet sheet(*m_symbol);
    sheet.show();
    QTest::mouseClick(Button(sheet, QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(sheet.more->checks, 1);
    EXPECT_FALSE(sheet.more->HasControls());
}

// The container's running total equals the sum of its children's compiled sizes after any
// run of Apply, OK and Cancel, once the opener has added what the sheet leaves to it.
TEST_F(PropertySheet, SizeTotalsMatchTheChildrenAfterAnyRunOfApplyOkAndCancel)
{
    enum Step { Apply, Ok, Cancel };
    struct Case {
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {{Apply, Apply, Ok}},  // counted the first growth twice before each Apply moved the count
        {{Apply, Ok}},
        {{Ok}},
        {{Apply, Cancel}},
        {{Apply, Apply, Cancel}},
        {{Cancel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps.size());
        m_symbol->Symbol().SetText("P.BMP");
        m_block.ComputeSize();
        ASSERT_EQ(CountedTotal(), ChildrenTotal());
        SymbolSheet sheet(*m_symbol);
        sheet.show();
        std::string name = "P";
        for (Step step : c.steps) {
            name += "X";
            Type(sheet.names->symbolName, QString::fromStdString(name + ".BMP"));
            if (step == Apply) {
                ASSERT_TRUE(sheet.OnApplyButton());
                EXPECT_EQ(CountedTotal(), ChildrenTotal());
            } else if (step == Ok) {
                QTest::mouseClick(Button(sheet, QDialogButtonBox::Ok), Qt::LeftButton);
            } else {
                QTest::mouseClick(Button(sheet, QDialogButtonBox::Cancel), Qt::LeftButton);
            }
        }
        ASSERT_FALSE(sheet.isVisible());
        m_block.AddSize(sheet.GetSizeToAdd());
        EXPECT_EQ(CountedTotal(), ChildrenTotal());
    }
}

} // namespace
} // namespace td
