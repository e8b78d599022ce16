// The property sheet and page bases on a static symbol in a graphic block of a real
// terminal model (its compiled size grows with the name of its picture file): a sheet over
// a working copy of the symbol with a page of its name and a page of further settings,
// driven offscreen with Qt Test input.

#include "compiler/graphics/TOGrStaticSymbol.h"
#include "core/ChildWalks.h"
#include "core/fields/DIOValue.h"
#include "core/ObjectSheetSeam.h"
#include "core/Validation.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxText.h"
#include "platform/UserPrompt.h"
#include "render/TerminalDrawContext.h"
#include "support/ProjectWithTerminal.h"
#include "support/ReplaceText.h"
#include "ShellFixture.h"
#include "terminal/models/Taviro90.h"
#include "terminal/models/ZevModels.h"
#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/dialogs/ObjectEditorSeam.h"
#include "ui/dialogs/ObjectSheet.h"
#include "ui/graphic/GraphBlockEditor.h"
#include "ui/graphic/GraphEditorHost.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/text/TextBlockCursor.h"
#include "ui/text/TextEditorHost.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::Type;

constexpr uint32_t kSymbolCaption = 14780;
constexpr uint32_t kNamesCaption = 539;
constexpr uint32_t kMoreCaption = 21164;

class SymbolSheet;

// The symbol's name: one edit.
class NamesPage : public CPropertyPageGeneral {
public:
    NamesPage() : CPropertyPageGeneral(kNamesCaption) {}

    std::string name;
    QLineEdit* symbolName = nullptr;
    QLineEdit* address = nullptr;

protected:
    void CreateControls() override
    {
        auto* layout = new QVBoxLayout(this);
        symbolName = new QLineEdit(this);
        layout->addWidget(symbolName);
        address = new QLineEdit(this);
        layout->addWidget(address);
    }
};

// A graphic editor's window that shows nothing.
class HiddenGraphicWindow : public GraphEditorHost {
public:
    void InvalidateDeviceRect(const GrRect& rect) override { invalidated.push_back(rect); }
    void ScrollWindow(int32_t, int32_t) override {}
    void UpdateScrollBars(const ScrollBar&, const ScrollBar&) override {}
    void HideCaret() override {}
    void ShowCaret() override {}
    void InvertHandleSquare(const GrRect&, bool, bool) override {}
    bool ShowsBackgroundBlock() override { return false; }
    bool IsReferenceViewOpen() override { return false; }
    void SendHint(int32_t, DBase*) override {}
    void UpdateStyleBar() override {}
    bool RunSeriesDialog(SeriesChoice&) override { return false; }
    void PrepareDragBackground(int32_t) override {}
    void DragUpdate(const GrPoint&, const GrPoint&) override {}
    void ReleaseDragBackground() override {}
    void InvertFrame(const GrRect&, bool) override {}
    void InvertLine(const GrPoint&, const GrPoint&, bool) override {}
    void UpdateWindow() override {}
    void PlaceCaret(const GrRect&) override {}
    bool WriteClipboardBlock(DGraphicBlock&) override { return false; }
    std::unique_ptr<DGraphicBlock> ReadClipboardBlock() override { return nullptr; }

    std::vector<GrRect> invalidated;
};

// A text editor's window that shows nothing.
class HiddenTextWindow : public TextEditorHost {
public:
    void DrawText(int32_t, int32_t, const std::string&, bool) override {}
    void InvalidateCells(int32_t, int32_t, int32_t, int32_t) override {}
    void ScrollCells(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void UpdateWindow() override {}
    void HideCaret() override {}
    void ShowCaret() override {}
    void PlaceCaret(int32_t, int32_t) override {}
    void RebuildCaret(bool) override {}
    void DrawGuideLines() override {}
    void UpdateScrollBars(const ScrollBar&, const ScrollBar&) override {}
    bool IsFrontShown() override { return false; }
    bool StoreClipboardObjects(const std::string&) override { return false; }
    std::string GetClipboardObjects() override { return {}; }
    bool IsReferenceViewOpen() override { return false; }
    void SendHint(int32_t, DBase*) override {}
};

// Further settings: an inner tab control that opens the page, the object id, a note edit
// of several lines, and a page check the test can make fail.
class MorePage : public CPropertyPageGeneral {
public:
    MorePage() : CPropertyPageGeneral(kMoreCaption) {}

    uint32_t objectId = 0;
    QLineEdit* objectIdEdit = nullptr;
    QTabWidget* inner = nullptr;
    QLineEdit* innerLast = nullptr;
    QTextEdit* note = nullptr;
    bool refuse = false;
    int checks = 0;

    bool ValidatePage(CPropertySheetGeneral&, PageValidationResult&) override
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
        objectIdEdit = new QLineEdit(this);
        layout->addWidget(objectIdEdit);
        note = new QTextEdit(this);
        layout->addWidget(note);
    }
    void OnPageInit() override { SetupItemControls(); }
};

// A page without controls.
class EmptyPage : public CPropertyPageGeneral {
public:
    EmptyPage() : CPropertyPageGeneral(kNamesCaption) {}

protected:
    void CreateControls() override { new QVBoxLayout(this); }
};

// A sheet over a text object, with one empty page.
class TextSheet : public CPropertySheetGeneral {
public:
    TextSheet() : CPropertySheetGeneral(kSymbolCaption, nullptr) { AddPage(new EmptyPage); }
    DBase* GetEditedObject() override { return &copy; }

    DTxText copy;
};

class SymbolSheet : public CPropertySheetGeneral {
public:
    explicit SymbolSheet(DGrStaticSymbol& original, int firstPage = 0)
        : CPropertySheetGeneral(kSymbolCaption, nullptr, firstPage), m_original(original)
    {
        m_copy.CopyFrom(original);
        m_copy.SetParent(original.GetParent());
        names = new NamesPage;
        more = new MorePage;
        AddPage(names);
        AddPage(more);
    }

    DBase* GetEditedObject() override { return &m_copy; }
    IOAddressEntry* GetBinder() override { return m_binder.get(); }
    void InitBinder() override
    {
        if (!withBinder)
            return;
        m_binder = std::make_unique<IOAddressEntry>();
        m_binder->Init(nullptr, names->address, nullptr, nullptr, nullptr, nullptr, &signal);
    }
    bool DescribeItem(int n, FieldBinding& record) override
    {
        record.Clear();
        switch (n) {
        case 0:
            record.SetDialog(names);
            record.BindFieldKind6(m_copy.Symbol());
            record.BindVariable(names->name);
            record.SetControl(names->symbolName);
            return true;
        case 1:
            record.SetDialog(more);
            record.BindFieldKind3(m_copy.GetObjectId());
            record.BindVariable(more->objectId);
            record.SetControl(more->objectIdEdit);
            return true;
        default:
            return false;
        }
    }
    // The converter's whole-object check, which names the failing field where asked.
    bool CheckEditedObject(DDataField*& failing) override
    {
        failing = nullptr;
        DDataField* named = nullptr;
        const bool valid = CheckValidationCode(DGrStaticSymbol::Converter()->CheckAll(m_copy, named));
        if (nameFailingField)
            failing = named;
        return valid;
    }
    void ApplyToObject() override
    {
        m_original.CopyFrom(m_copy);
        m_original.SetModified(true);
    }

    NamesPage* names;
    MorePage* more;
    bool nameFailingField = true;
    bool withBinder = false;
    // A signal the project has no driver for: only an empty address is valid.
    DIOValue signal;

private:
    DGrStaticSymbol& m_original;
    DGrStaticSymbol m_copy;
    std::unique_ptr<IOAddressEntry> m_binder;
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
    EXPECT_EQ(sheet.more->objectIdEdit->text(), "0");
    EXPECT_EQ(sheet.more->objectIdEdit->maxLength(), 5);
    // Showing the pages again moves the variables to the controls, which is no edit.
    ASSERT_TRUE(sheet.SetActivePage(0));
    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_FALSE(sheet.windowTitle().endsWith(" *"));
    EXPECT_FALSE(Button(sheet, QDialogButtonBox::Apply)->isEnabled());

    // Typing marks the sheet and enables Apply.
    Type(sheet.more->objectIdEdit, "12");
    EXPECT_TRUE(sheet.windowTitle().endsWith(" *"));
    EXPECT_FALSE(sheet.windowTitle().endsWith(" * *"));
    EXPECT_TRUE(Button(sheet, QDialogButtonBox::Apply)->isEnabled());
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

TEST_F(PropertySheet, AnInvalidEntryOnAnotherPageIsShownAndFocusedAtApply)
{
    SymbolSheet sheet(*m_symbol);
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    ASSERT_TRUE(sheet.SetActivePage(1));
    Type(sheet.more->objectIdEdit, "70000");
    ASSERT_TRUE(sheet.SetActivePage(0));
    Type(sheet.names->symbolName, "V.BMP");

    QTest::mouseClick(Button(sheet, QDialogButtonBox::Apply), Qt::LeftButton);
    EXPECT_EQ(sheet.GetActivePage(), sheet.more);
    EXPECT_EQ(QApplication::focusWidget(), sheet.more->objectIdEdit);
    EXPECT_EQ(sheet.more->objectIdEdit->selectedText(), "70000");
    EXPECT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_symbol->Symbol().Get(), "P.BMP");
    EXPECT_EQ(m_symbol->GetObjectId().GetValue(), 0u);
    EXPECT_TRUE(sheet.isVisible());
}

// The sheet opens on its second page over a symbol whose name no symbol of the project has:
// the name's page was never shown, so only the object check finds the name.
TEST_F(PropertySheet, AnObjectCheckFailureShowsThePageOfTheFieldItNames)
{
    for (const bool namesField : {true, false}) {
        SCOPED_TRACE(namesField);
        m_prompt.ClearAsked();
        m_symbol->Symbol().SetText("NOSUCH");
        SymbolSheet sheet(*m_symbol, 1);
        sheet.nameFailingField = namesField;
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        ASSERT_FALSE(sheet.names->HasControls());
        Type(sheet.more->objectIdEdit, "12");
        QTest::mouseClick(Button(sheet, QDialogButtonBox::Ok), Qt::LeftButton);
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.GetActivePage(), sheet.names);
        ASSERT_EQ(m_prompt.Asked().size(), 1u);
        EXPECT_EQ(m_prompt.Asked()[0].caption, "Entry is not valid");
        if (namesField) {
            EXPECT_EQ(QApplication::focusWidget(), sheet.names->symbolName);
        }
        EXPECT_EQ(m_symbol->GetObjectId().GetValue(), 0u);
        sheet.reject();
    }
}

TEST_F(PropertySheet, APageNeverShownIsSkippedByTheItemCheckButStillRunsItsPageCheck)
{
    SymbolSheet sheet(*m_symbol);
    sheet.more->objectId = 70000;  // would fail the item check if the page had its controls
    sheet.show();
    QTest::mouseClick(Button(sheet, QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(sheet.more->checks, 1);
    EXPECT_FALSE(sheet.more->HasControls());
}

TEST_F(PropertySheet, AnAddressTheBinderRefusesShowsTheFirstPageWithItsCodesMessage)
{
    SymbolSheet sheet(*m_symbol);
    sheet.withBinder = true;
    sheet.signal.SetRawText("M8192");
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    ASSERT_TRUE(sheet.SetActivePage(1));
    QTest::mouseClick(Button(sheet, QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.GetActivePage(), sheet.names);
    EXPECT_EQ(QApplication::focusWidget(), sheet.names->address);
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Undefined I/O error");
    EXPECT_EQ(sheet.names->address->selectedText(), "M8192");

    QTest::keyClick(sheet.names->address, Qt::Key_Delete);
    QTest::mouseClick(Button(sheet, QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

// The graphic editor on the fixture's block, its symbols edited in the sheet above.
class PropertySheetInEditor : public PropertySheet {
protected:
    PropertySheetInEditor()
    {
        context.SetZoom(1, 1);
        context.SetMargins(0, 0, 0, 0);
        context.Attach(nullptr, &m_project.Project(), &m_block, nullptr);
        editor = std::make_unique<GraphBlockEditor>(window, context);
        m_previous = RegisterObjectSheet(m_symbol->GetTypeId(), [](DBase& object, bool creating) {
            SymbolSheet sheet(dynamic_cast<DGrStaticSymbol&>(object));
            return RunObjectSheetModal(sheet, object, creating);
        });
    }
    ~PropertySheetInEditor() override { RegisterObjectSheet(m_symbol->GetTypeId(), m_previous); }

    // Runs the user's steps in the sheet the editor opens next.
    void WhenSheetOpens(std::function<void(SymbolSheet&)> steps)
    {
        QTimer::singleShot(0, [this, steps] {
            auto* sheet = dynamic_cast<SymbolSheet*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            ++sheetsOpened;
            steps(*sheet);
        });
    }
    // OK, and a sheet that stays open after it closed with a failure.
    static void LeaveWithOk(SymbolSheet& sheet)
    {
        QTest::mouseClick(Button(sheet, QDialogButtonBox::Ok), Qt::LeftButton);
        if (sheet.isVisible()) {
            ADD_FAILURE() << "the sheet is still open";
            sheet.reject();
        }
    }

    HiddenGraphicWindow window;
    TerminalDrawContext context;
    std::unique_ptr<GraphBlockEditor> editor;
    int sheetsOpened = 0;

private:
    ObjectSheetLauncher m_previous;
};

// Apply hands the change to the graphic editor that creates the object: once placed, it is
// in the block once and each Apply repaints the rectangle of the last accepted Apply. (The
// editor's refusal of a new object is tested with the editor's mouse editing.)
TEST_F(PropertySheetInEditor, ApplyTellsTheObjectsEditorAndANewObjectStaysNewUntilItAccepts)
{
    WhenSheetOpens([&](SymbolSheet& sheet) {
        EXPECT_TRUE(sheet.IsNewObject());
        auto* created = dynamic_cast<DGrObject*>(sheet.GetEditedObject());
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->GetEditor(), editor.get());
        GrRect opened;
        created->GetRect(opened);
        const int32_t before = CountedTotal();

        Type(sheet.names->symbolName, "PX.BMP");
        EXPECT_EQ(CountedTotal(), before);

        // The editor places and counts the object; the sheet used to add its growth since
        // opening once more.
        window.invalidated.clear();
        EXPECT_TRUE(sheet.OnApplyButton());
        EXPECT_FALSE(sheet.IsNewObject());
        EXPECT_EQ(m_block.GetCount(), 2);
        EXPECT_EQ(CountedTotal(), ChildrenTotal());

        // A second Apply repaints the place of the last one and counts only the growth.
        window.invalidated.clear();
        Type(sheet.names->symbolName, "PXX.BMP");
        EXPECT_TRUE(sheet.OnApplyButton());
        EXPECT_EQ(m_block.GetCount(), 2);
        EXPECT_EQ(CountedTotal(), ChildrenTotal());
        ASSERT_FALSE(window.invalidated.empty());
        EXPECT_EQ(window.invalidated.front(),
                  GrRect(opened.Left() - 10, opened.Top() - 10, opened.Right() + 10, opened.Bottom() + 10));

        Type(sheet.names->symbolName, "PXXX.BMP");
        LeaveWithOk(sheet);
    });
    editor->SetTool(GraphBlockEditor::kToolCreateObject, m_symbol->GetTypeId());
    editor->OnLButtonDown(GrPoint(10, 20), GraphBlockEditor::kNoModifier);
    EXPECT_EQ(sheetsOpened, 1);
    // Placed once, at the head, selected, with the name of the last step.
    ASSERT_EQ(m_block.GetCount(), 2);
    auto* placed = dynamic_cast<DGrStaticSymbol*>(m_block.GetFirst());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Symbol().Get(), "PXXX.BMP");
    EXPECT_EQ(placed->GetX(), 10);
    EXPECT_EQ(placed->GetY(), 20);
    EXPECT_EQ(editor->GetFirstSelected(), placed);
    EXPECT_EQ(CountedTotal(), ChildrenTotal());
}

// An object of the block opened with Enter: at each Apply, growing or shrinking, the editor
// counts the block, and OK adds only what changed after the last Apply.
TEST_F(PropertySheetInEditor, ApplyOnAnObjectOfTheBlockKeepsTheBlockTotalRight)
{
    WhenSheetOpens([&](SymbolSheet& sheet) {
        EXPECT_FALSE(sheet.IsNewObject());
        for (const char* name : {"PXX.BMP", "PXXXXX.BMP", "PX.BMP"}) {
            Type(sheet.names->symbolName, name);
            EXPECT_TRUE(sheet.OnApplyButton()) << name;
            EXPECT_EQ(m_symbol->Symbol().Get(), name);
            EXPECT_EQ(CountedTotal(), ChildrenTotal()) << name;
        }
        Type(sheet.names->symbolName, "PXXXX.BMP");
        LeaveWithOk(sheet);
    });
    editor->Select(m_symbol);
    editor->OnEnter();
    EXPECT_EQ(sheetsOpened, 1);
    EXPECT_EQ(m_block.GetCount(), 1);
    EXPECT_EQ(m_symbol->Symbol().Get(), "PXXXX.BMP");
    EXPECT_EQ(CountedTotal(), ChildrenTotal());
}

// Each Apply hands the text editor the object's length at the last Apply: the rest of its
// row moves by the change.
TEST_F(PropertySheet, ApplyTellsATextObjectsEditorItsLengthAtTheLastApply)
{
    DTextBlock block;
    auto* text = new DTxText(2, 5);
    text->positions.SetValue(4);
    auto* after = new DTxStaticChar('Z', 2, 9);
    ASSERT_TRUE(block.AddTail(text));
    ASSERT_TRUE(block.AddTail(after));
    HiddenTextWindow window;
    TextBlockCursor editor(window);
    editor.SetBlock(&block);
    text->SetEditor(&editor);
    {
        TextSheet textSheet;
        textSheet.copy.CopyFrom(*text);
        textSheet.SetNewObject(true);
        textSheet.show();
        textSheet.copy.positions.SetValue(7);
        EXPECT_TRUE(textSheet.OnApplyButton());
        EXPECT_FALSE(textSheet.IsNewObject());
        EXPECT_EQ(after->GetColumn(), 12);
        textSheet.copy.positions.SetValue(2);
        EXPECT_TRUE(textSheet.OnApplyButton());
        EXPECT_EQ(after->GetColumn(), 7);
        EXPECT_TRUE(block.IsModified());
    }
}

// A text object created in the text editor, its sheet a working copy written back: the
// editor counts the object when Apply places it, and nothing counts it a second time.
TEST_F(PropertySheet, ANewTextObjectPlacedByApplyIsCountedOnce)
{
    // A model whose text fields grow with a length other than the default.
    test::ProjectWithTerminal model(std::make_unique<ZEVQ700_100>());
    class TextObjectSheet : public ObjectSheet<DTxText> {
    public:
        explicit TextObjectSheet(DTxText& object) : ObjectSheet(kSymbolCaption, object) { AddPage(new EmptyPage); }
    };
    const ObjectSheetLauncher previous = RegisterObjectSheet(DTxText::kTypeId, [](DBase& object, bool creating) {
        TextObjectSheet sheet(dynamic_cast<DTxText&>(object));
        return RunObjectSheetModal(sheet, object, creating);
    });
    DTextBlock block;
    block.ComputeSize();
    // The block's running total, without the children counted once more by the setting.
    const auto counted = [&] { return block.DContainer::GetSize() - block.GetSizeMember(); };
    const auto children = [&] {
        std::vector<DBase*> objects;
        block.CollectChildren(objects);
        return ComputeChildSizes(objects, block);
    };
    HiddenTextWindow window;
    TextBlockCursor editor(window);
    editor.SetBlock(&block);
    bool acted = false;
    QTimer::singleShot(0, [&] {
        auto* sheet = dynamic_cast<TextObjectSheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        acted = true;
        sheet->Copy().positions.SetValue(7);
        EXPECT_TRUE(sheet->OnApplyButton());
        EXPECT_FALSE(sheet->IsNewObject());
        // The sheet used to add the length's growth since it opened on top of the editor's count.
        EXPECT_EQ(counted(), children());
        sheet->Copy().positions.SetValue(9);
        EXPECT_TRUE(sheet->OnApplyButton());
        EXPECT_EQ(counted(), children());
        QTest::mouseClick(sheet->GetButton(QDialogButtonBox::Ok), Qt::LeftButton);
        if (sheet->isVisible()) {
            ADD_FAILURE() << "the sheet is still open";
            sheet->reject();
        }
    });
    editor.CreateObject(DTxText::kTypeId);
    EXPECT_TRUE(acted);
    EXPECT_EQ(counted(), children());
    EXPECT_GT(children(), 0);
    RegisterObjectSheet(DTxText::kTypeId, previous);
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
        // Without moving the count at each Apply, the first growth was added twice here.
        {{Apply, Apply, Ok}},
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

// A sheet with one empty page and no object, in the running program.
class SheetInShell : public test::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
        ASSERT_NE(App().GetDocTemplate()->OpenDocumentFile(std::string()), nullptr);
    }
};

TEST_F(SheetInShell, TheSheetHidesThePalettesWhileOpenAndShowsThemWhenItGoes)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        {
            CPropertySheetGeneral sheet(kSymbolCaption, GetMainFrame());
            sheet.AddPage(new EmptyPage);
            sheet.show();
            EXPECT_TRUE(CMainFrame::IsToolPalettesSuspended());
            if (ok)
                sheet.OnOKButton();
            else
                sheet.reject();
            EXPECT_FALSE(sheet.isVisible());
        }
        EXPECT_FALSE(CMainFrame::IsToolPalettesSuspended());
    }
}

} // namespace
} // namespace td
