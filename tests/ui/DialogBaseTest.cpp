// The dialog base on real offscreen widgets in the running shell: a test dialog edits a
// copy of a test object through one record per control, marks its title when the user
// edits, keeps the tool palettes hidden while it is open and writes nothing back before
// every check has passed.

#include "ShellFixture.h"
#include "TestFields.h"

#include "core/ActiveDocumentSeam.h"
#include "core/Validation.h"
#include "core/fields/DWString.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDView.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ViewRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

namespace td::test {
namespace {

// An object with the kinds of field the test dialog binds. Its own check refuses a count
// of 100 or more while the flag is set and names the count.
struct TestObject {
    Named<DString> name;
    Named<DUnsigned> count;
    Named<DBoolean> flag;
    Named<DInteger> mode;
    // The comment field sets its own limit of 8 characters by overriding the virtual length.
    // "beta" has 4 and fits; "far too long" has 12 and is used below to break the limit.
    struct : Named<DString> {
        size_t GetMaxLength() const override { return 8; }
    } comment;

    void Assign(const TestObject& other)
    {
        // The fields differ in type, so the loop copies them through pointers to their common
        // base. The element type of the braced list is deduced from the first pair alone, which is
        // why only that one is spelled out. A new field must be added here, or it would reach
        // neither the copy nor the object.
        for (auto [to, from] : {std::pair<DDataField*, const DDataField*>{&name, &other.name}, {&count, &other.count},
                                {&flag, &other.flag}, {&mode, &other.mode}, {&comment, &other.comment}})
            to->CopyFrom(*from);
        // The flag is assigned explicitly, so clearing it on the object before a dialog is built
        // reaches the copy that the count control is bound to.
        count.supported = other.count.supported;
    }
    // The failing field is set only on a refusal, so a caller may read it only after a code other
    // than kValidationOk. With the flag set, a count of 99 passes and 100 gives 1007; with the
    // flag clear the count is not looked at.
    int32_t Check(DDataField*& failing)
    {
        if (flag.GetValue() && count.GetValue() >= 100) {
            failing = &count;
            return 1007;
        }
        return kValidationOk;
    }
};

class TestDialog : public CDiaGeneral {
public:
    // The copy is taken here, so later changes to the object do not show in an existing dialog.
    // The controls are created without a parent; adding them to the layout of this dialog makes
    // them its children, and it deletes them. The two radio buttons become siblings that way, so
    // checking one unchecks the other.
    explicit TestDialog(TestObject& object, const QString& title = "Test") : m_object(object)
    {
        m_copy.Assign(object);
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        for (QWidget* control : std::initializer_list<QWidget*>{name, count, flag, first, second, combo, readOnly, notes, browse})
            layout->addWidget(control);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        // A three-state box goes from clear to indeterminate to checked, so switching the flag on
        // takes two clicks.
        flag->setTristate(true);
        // Only an editable combo box has a line edit and takes a text that is not in its list; the
        // test of the too long entry needs both.
        combo->setEditable(true);
        combo->addItems({"alpha", "beta"});
        readOnly->setReadOnly(true);
    }

    // Each index from 0 to 4 ties together a field of the copy, a member variable and a control;
    // any other index returns false. The record is cleared first because it is filled in place and
    // may still describe another item. The mode is bound through the first radio button alone,
    // although it has two: 0 selects the first and 1 the second. The read-only edit, the notes and
    // the push button have no record, so nothing in them reaches the object.
    bool DescribeItem(int n, FieldBinding& record) override
    {
        record.Clear();
        record.SetDialog(this);
        switch (n) {
        case 0: record.BindFieldKind6(m_copy.name); record.BindVariable(m_name); record.SetControl(name); return true;
        case 1: record.BindFieldKind3(m_copy.count); record.BindVariable(m_count); record.SetControl(count); return true;
        case 2: record.BindFieldKind4(m_copy.flag); record.BindVariable(m_flag); record.SetControl(flag); return true;
        case 3: record.BindFieldKind2(m_copy.mode); record.BindVariable(m_mode); record.SetControl(first); return true;
        case 4: record.BindFieldKind6(m_copy.comment); record.BindVariable(m_comment); record.SetControl(combo); return true;
        default: return false;
        }
    }
    void PreInitDialog() override { LoadItems(); }
    void OnInitItems() override { SetupItemControls(); }
    bool Validate() override
    {
        ++validated;
        // The check runs on the copy, and the failing field it reports is one of the fields the
        // records bind, so a refusal can be led back to a control. Run on m_object it would test
        // the old values and report a field that no record knows.
        return ValidateItems([this](DDataField*& failing) { return CheckValidationCode(m_copy.Check(failing)); });
    }
    void StoreToProject() override
    {
        // This must come before the assignment: the records bind fields of the copy, and the
        // object gets only what the copy holds at that moment. The assignment then writes all five
        // fields, edited or not.
        StoreChangedItems();
        m_object.Assign(m_copy);
        ++stored;
    }

    QLineEdit* name = new QLineEdit;
    QLineEdit* count = new QLineEdit;
    QCheckBox* flag = new QCheckBox("Flag");
    QRadioButton* first = new QRadioButton("First");
    QRadioButton* second = new QRadioButton("Second");
    QComboBox* combo = new QComboBox;
    QLineEdit* readOnly = new QLineEdit("fixed");
    QPlainTextEdit* notes = new QPlainTextEdit;
    QPushButton* browse = new QPushButton("Browse");
    // Counts the calls, refused ones included, so a test can tell a refusal inside the validation
    // from one that came before it.
    int validated = 0;
    int stored = 0;

private:
    // Held by reference and written on Ok, so the object must outlive the dialog.
    TestObject& m_object;
    TestObject m_copy;
    std::string m_name;
    // Can hold 70000, which is a number and is refused only for its range, but has no value for a
    // text such as "many".
    uint32_t m_count = 0;
    int32_t m_flag = 0;
    int32_t m_mode = 0;
    std::string m_comment;
};

// The shell does not install its document behind the active-document seam yet; the tests
// put a plain flag there to see what the dialogs set.
class FlagDocument : public ActiveDocument {
public:
    bool IsModified() const override { return modified; }
    void SetModified(bool on) override { modified = on; }
    bool modified = false;
};

// A click on the box of a check box or radio button (its middle may lie past its label).
void clickBox(QAbstractButton* button)
{
    // The point is in the button's own coordinates and depends on its height, so the button must
    // already be laid out; call this after Open.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

class DialogBaseTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The earlier document is saved before the first ASSERT that can leave this method,
        // because TearDown runs even then and puts it back.
        m_previousDocument = SetActiveDocument(&m_document);
        ASSERT_TRUE(Start());
        ASSERT_NE(App().GetDocTemplate()->OpenDocumentFile(std::string()), nullptr);
        // Cleared after the document is opened, so whatever opening did to the flag is gone and a
        // test sees only what its dialog sets.
        SetActiveDocModified(false);
        m_object.name.SetText("Pump");
        m_object.count.SetValue(12);
        m_object.comment.SetText("beta");
    }
    void TearDown() override
    {
        // m_document is a member of the fixture and dies with it, so the seam must stop pointing
        // to it here.
        SetActiveDocument(m_previousDocument);
        ShellTest::TearDown();
    }
    // The dialog is shown instead of run with exec(), so the test keeps control and can drive it.
    // Focus and key presses need an active window, hence the wait. A failed ASSERT leaves only
    // this helper; the calling test goes on.
    void Open(CDiaGeneral& dialog)
    {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    TestObject m_object;
    FlagDocument m_document;
    ActiveDocument* m_previousDocument = nullptr;
};

TEST_F(DialogBaseTest, TheDialogShowsTheCopyAndStoresOnlyAfterOk)
{
    TestDialog dialog(m_object);
    Open(dialog);
    EXPECT_EQ(dialog.name->text(), "Pump");
    EXPECT_EQ(dialog.count->text(), "12");
    EXPECT_EQ(dialog.combo->currentText(), "beta");
    EXPECT_TRUE(dialog.first->isChecked()) << "mode 0 is the first radio button";
    // The "70000" used below is five characters long as well, so this limit does not cut it and
    // the range check sees the whole number.
    EXPECT_EQ(dialog.count->maxLength(), 5);
    EXPECT_TRUE(CMainFrame::IsToolPalettesSuspended());

    // With everything selected the first key replaces the 12. The x is not accepted, so "4x2" ends
    // as 42.
    dialog.count->selectAll();
    QTest::keyClicks(dialog.count, "4x2");
    dialog.second->click();
    // The key goes to the dialog, which presses its default button, the Ok of the button box, so
    // the whole way from key to accept() is covered.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(m_object.count.GetValue(), 42u);
    EXPECT_EQ(m_object.mode.GetValue(), 1);
    EXPECT_EQ(m_object.name.Get(), "Pump");
    EXPECT_TRUE(IsActiveDocModified());
    EXPECT_FALSE(CMainFrame::IsToolPalettesSuspended());
}

TEST_F(DialogBaseTest, CancelDropsTheCopyAndShowsThePalettesAgain)
{
    TestDialog dialog(m_object);
    Open(dialog);
    QTest::keyClicks(dialog.name, "ed");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(m_object.name.Get(), "Pump");
    EXPECT_FALSE(IsActiveDocModified());
    EXPECT_FALSE(CMainFrame::IsToolPalettesSuspended());
}

TEST_F(DialogBaseTest, ADialogDeletedWhileOpenShowsThePalettesAgain)
{
    {
        // The end of the block destroys the dialog with neither accept() nor reject() called, so
        // only its destruction can bring the palettes back.
        TestDialog dialog(m_object);
        Open(dialog);
        EXPECT_TRUE(CMainFrame::IsToolPalettesSuspended());
    }
    // Without the guard the palettes stayed hidden for the rest of the session.
    EXPECT_FALSE(CMainFrame::IsToolPalettesSuspended());
}

TEST_F(DialogBaseTest, OnlyEditsOfTheUserMarkTheTitle)
{
    struct Row {
        const char* name;
        std::function<void(TestDialog&)> act;
        bool marked;
    };
    // The rows depend on the starting values: mode 0 has the first radio button selected, so
    // clicking it changes nothing, and the combo box shows "beta", so Up moves it to "alpha".
    const Row rows[] = {
        {"typing", [](TestDialog& d) { QTest::keyClicks(d.name, "ab"); }, true},
        {"typing in a multi-line edit", [](TestDialog& d) { QTest::keyClicks(d.notes, "ab"); }, true},
        {"clicking a push button", [](TestDialog& d) { QTest::mouseClick(d.browse, Qt::LeftButton); }, false},
        {"typing in a read-only edit", [](TestDialog& d) { QTest::keyClicks(d.readOnly, "ab"); }, false},
        {"moving the focus through edits and combo boxes",
         [](TestDialog& d) {
             d.name->setFocus();
             // Each Tab goes to the widget that has the focus by then. Six presses get no further
             // than the multi-line edit, where one more would be typed as text and count as an
             // edit.
             for (int i = 0; i < 6; ++i)
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         },
         false},
        {"clicking the selected radio button", [](TestDialog& d) { clickBox(d.first); }, false},
        {"clicking another radio button", [](TestDialog& d) { clickBox(d.second); }, true},
        {"clicking a three-state box into its indeterminate state",
         [](TestDialog& d) { clickBox(d.flag); }, false},
        {"clicking a three-state box on", [](TestDialog& d) {
             // The first click only reaches the indeterminate state, which the row above expects
             // to leave no mark; the second one sets it.
             clickBox(d.flag);
             clickBox(d.flag);
         }, true},
        {"choosing in a combo box", [](TestDialog& d) { QTest::keyClick(d.combo, Qt::Key_Up); },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new dialog, so a mark set by one row cannot show in the next.
        TestDialog dialog(m_object);
        Open(dialog);
        ASSERT_EQ(dialog.windowTitle(), "Test");
        row.act(dialog);
        EXPECT_EQ(dialog.windowTitle(), row.marked ? "Test *" : "Test");
        EXPECT_EQ(dialog.IsModified(), row.marked);
        dialog.reject();
    }
}

TEST_F(DialogBaseTest, TheMarkIsSetOnceAndClearedOnlyWhenSet)
{
    // The title ends like a marked one before any mark is set, which tells a dialog that tracks
    // its mark from one that just cuts the ending off.
    TestDialog dialog(m_object, "Template *");
    Open(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Template *") << "clearing a clear mark leaves the title alone";
    SetModifiedTitleMark(&dialog, true);
    // The second call must not add another star; the single clear below then gives "Template".
    SetModifiedTitleMark(&dialog, true);
    EXPECT_EQ(dialog.windowTitle(), "Template *");
    SetModifiedTitleMark(&dialog, false);
    EXPECT_EQ(dialog.windowTitle(), "Template");
    dialog.reject();
}

TEST_F(DialogBaseTest, AnInvalidEnabledEntryKeepsTheDialogOpenWithFocusSelectionAndMessage)
{
    struct Row {
        const char* name;
        std::function<QLineEdit*(TestDialog&)> enter;
        const char* text;
        const char* caption;
    };
    // Both texts are set by code, which avoids the filtering of typed keys. 70000 is a number but
    // out of range, and the second text has 12 characters where 8 are allowed.
    const Row rows[] = {
        {"a number out of range, with no message of its own",
         [](TestDialog& d) { d.count->setText("70000"); return d.count; }, "Undefined validation error.",
         "Validation error!"},
        {"a text too long for its field, which sets its message",
         [](TestDialog& d) { d.combo->setEditText("far too long"); return d.combo->lineEdit(); }, "String is too long",
         "Entry is not valid"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_prompt.ClearAsked();
        TestDialog dialog(m_object);
        Open(dialog);
        QLineEdit* edit = row.enter(dialog);
        // The focus is moved away first, so the check below proves that the refusal brought it
        // back to the failing edit.
        dialog.name->setFocus();
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(m_prompt.Asked().size(), 1u);
        EXPECT_EQ(m_prompt.Asked()[0].text, row.text);
        EXPECT_EQ(m_prompt.Asked()[0].caption, row.caption);
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->selectedText(), edit->text());
        EXPECT_EQ(m_object.count.GetValue(), 12u);
        EXPECT_EQ(m_object.comment.Get(), "beta");
        EXPECT_EQ(dialog.stored, 0);
        EXPECT_FALSE(IsActiveDocModified());
        EXPECT_TRUE(CMainFrame::IsToolPalettesSuspended());
        dialog.reject();
    }
}

TEST_F(DialogBaseTest, AnInvalidEntryInADisabledControlLetsOkClose)
{
    // Must be set before the dialog is constructed, because the constructor takes the copy. The
    // text entered below is the one the previous test sees refused, so only the disabled control
    // makes the difference.
    m_object.count.supported = false;
    TestDialog dialog(m_object);
    Open(dialog);
    EXPECT_FALSE(dialog.count->isEnabled());
    dialog.count->setText("70000");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_prompt.Asked().empty());
}

TEST_F(DialogBaseTest, TheObjectsOwnCheckFocusesTheControlOfItsFailingField)
{
    TestDialog dialog(m_object);
    Open(dialog);
    // 150 and a checked flag are each valid alone. Only the object's check refuses them together,
    // with 1007, and it names the count.
    dialog.count->setText("150");
    dialog.flag->setCheckState(Qt::Checked);
    dialog.name->setFocus();
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].caption, "Entry is not valid");
    EXPECT_EQ(QApplication::focusWidget(), dialog.count);
    EXPECT_EQ(dialog.count->selectedText(), "150");
    EXPECT_EQ(m_object.count.GetValue(), 12u) << "the copy took the value, the object did not";
    EXPECT_FALSE(m_object.flag.GetValue());
    dialog.reject();
}

TEST_F(DialogBaseTest, ATextItsVariableCannotTakeIsRefusedBeforeAnyCheck)
{
    TestDialog dialog(m_object);
    Open(dialog);
    // A typed letter would be dropped, so the text is set by code. It fails on the way into the
    // variable, and Validate is not reached.
    dialog.count->setText("many");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Please enter a positive integer.");
    EXPECT_EQ(dialog.validated, 0);
    EXPECT_EQ(QApplication::focusWidget(), dialog.count);
    dialog.reject();
}

TEST_F(DialogBaseTest, ADialogWithoutItemsStillValidatesStoresAndMarksTheDocument)
{
    struct Empty : CDiaGeneral {
        // Counts the call and accepts: the first call makes the counter 1, which is greater than
        // 0.
        bool Validate() override { return ++validated > 0; }
        void StoreToProject() override { ++stored; }
        int validated = 0;
        int stored = 0;
    } dialog;
    Open(dialog);
    // Nothing was edited, yet the document is expected to be marked, so the mark comes from Ok and
    // not from a changed control.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.validated, 1);
    EXPECT_EQ(dialog.stored, 1);
    EXPECT_TRUE(IsActiveDocModified());
}

struct RefreshingDialog : CDiaGeneral {
    void RefreshDependentViews() override { ++refreshed; }
    int refreshed = 0;
};

class PlainView : public QWidget, public CKDView {};

TEST_F(DialogBaseTest, OnlyAnOpenCrossReferenceOrTestViewIsRefreshedAfterOk)
{
    struct Row {
        int32_t kind;
        int refreshed;
    };
    // 8 is the test view, 14 the IO cross reference, 5 the alarm list.
    for (const Row& row : {Row{0, 0}, Row{5, 0}, Row{8, 1}, Row{14, 1}}) {
        SCOPED_TRACE(row.kind);
        if (row.kind) {
            // Each view is the same plain widget, so only the kind passed to CreateViewFrame can
            // make the difference between row 5 and row 8. Kind 0 opens no view.
            const ViewFactory factory = [](CKDWinDoc&) -> QWidget* { return new PlainView; };
            ASSERT_NE(App().GetMainFrame()->CreateViewFrame(row.kind, &factory), nullptr);
        }
        RefreshingDialog dialog;
        Open(dialog);
        dialog.accept();
        EXPECT_EQ(dialog.refreshed, row.refreshed);
        ASSERT_TRUE(App().GetDocTemplate()->OpenDocumentFile(std::string()));
    }
}

} // namespace
} // namespace td::test
