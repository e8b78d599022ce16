// The object sheets' launch and write-back, and the access page, on a text-block analog
// numeric of a real terminal model: a sheet over a working copy with a general page and the
// access page, opened through the object's EditProperties and driven offscreen with Qt Test
// input while it runs modally.

#include "core/ActiveDocumentSeam.h"
#include "core/ObjectSheetSeam.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/DPassword.h"
#include "objects/text/DTxAnaNumeric.h"
#include "platform/UserPrompt.h"
#include "support/ClickButton.h"
#include "support/ProjectWithTerminal.h"
#include "support/ReplaceText.h"
#include "terminal/models/Taviro20.h"
#include "terminal/models/Taviro90.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/dialogs/ObjectSheet.h"
#include "ui/sheets/DiaGrAnaNumericInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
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

// Drives a property sheet over a text-block numeric as a user would and checks what reaches the
// object, its block and the document. The sheet binds its controls to a working copy through
// numbered field records; OK and Apply write the copy back, Cancel drops it. The launch tests
// register the sheet for the object's type, queue their input and call EditProperties, which
// blocks in a modal loop where that input runs. The access page tests show the sheet without such
// a loop. The launcher registry and the active document are shared state, so the fixture resets
// both when a test ends.
constexpr uint32_t kTitle = 14680;
constexpr uint32_t kGeneralCaption = 21155;
constexpr uint32_t kAccessCaption = 21163;

// The numeric's scaling: gain and decimals.
class GeneralPage : public CPropertyPageGeneral {
public:
    GeneralPage() : CPropertyPageGeneral(kGeneralCaption) {}

    double gain = 0;
    uint32_t decimals = 0;
    QLineEdit* gainEdit = nullptr;
    QLabel* gainLabel = nullptr;
    QLineEdit* decimalsEdit = nullptr;
    QLabel* decimalsLabel = nullptr;

protected:
    // The widgets take the page as parent, so Qt deletes them with it and the members stay plain
    // pointers without ownership.
    void CreateControls() override
    {
        auto* layout = new QVBoxLayout(this);
        gainLabel = new QLabel("&Gain:", this);
        layout->addWidget(gainLabel);
        gainEdit = new QLineEdit(this);
        layout->addWidget(gainEdit);
        decimalsLabel = new QLabel("&Decimals:", this);
        layout->addWidget(decimalsLabel);
        decimalsEdit = new QLineEdit(this);
        layout->addWidget(decimalsEdit);
    }
    void OnPageInit() override { SetupItemControls(); }
};

class AnaNumericSheet : public ObjectSheet<DTxAnaNumeric> {
public:
    explicit AnaNumericSheet(DTxAnaNumeric& object) : ObjectSheet(kTitle, object)
    {
        general = new GeneralPage;
        access = new DiaGrAnaNumericInput(kAccessCaption);
        // The order of these calls fixes the page index: 0 is the general page, 1 the access page,
        // and the tests' SetActivePage calls count on that.
        AddPage(general);
        AddPage(access);
    }

    // Describes one field per number: items 0 to 3 belong to the access page, 4 and 5 to the
    // general page. The numbers must stay without gaps, because false marks the end for a caller
    // that counts up.
    bool DescribeItem(int n, FieldBinding& record) override
    {
        // The records refer to the copy's fields, not to the object's; that is why typing alone
        // leaves the object untouched until OK or Apply.
        DTxAnaNumeric& copy = Copy();
        switch (n) {
        case 0:
            BindCheckBox(record, access, copy.man, access->check, access->EnableBox());
            return true;
        case 1:
            // The name combo is passed along with the level combo because both show the same
            // single value, once as a number and once as a password name.
            BindSecurityLevel(record, access, copy.securityLevel, access->levelText, access->LevelCombo(),
                              access->LevelLabel(), access->NameCombo());
            return true;
        case 2:
            BindScaledNumber(record, access, copy.maxValue, access->maxValue, access->MaxEdit(), access->MaxLabel());
            return true;
        case 3:
            BindScaledNumber(record, access, copy.minValue, access->minValue, access->MinEdit(), access->MinLabel());
            return true;
        case 4:
            BindScaledNumber(record, general, copy.gain, general->gain, general->gainEdit, general->gainLabel);
            return true;
        case 5:
            BindScaledNumber(record, general, copy.decimals, general->decimals, general->decimalsEdit,
                             general->decimalsLabel);
            return true;
        default:
            record.Clear();
            return false;
        }
    }

    GeneralPage* general;
    DiaGrAnaNumericInput* access;
};

// The modified flag of the document the tests work in.
class Document : public ActiveDocument {
public:
    bool IsModified() const override { return modified; }
    void SetModified(bool on) override { modified = on; }
    bool modified = false;
};

// Puts one numeric into a text block under a live project and gives it a known start: gain 1.0, a
// fresh block total and no modified flags. The sheet is not registered here, since one test needs
// the type without a launcher.
class ObjectSheetLaunch : public ::testing::Test {
protected:
    // A model whose text-block numerics take operator input with a security level.
    ObjectSheetLaunch() : m_project(std::make_unique<TAVIRO20_420>())
    {
        m_project.Project().CreateParts(0);
        m_previousDocument = SetActiveDocument(&m_document);
        m_numeric = new DTxAnaNumeric(0, 0);
        m_numeric->positions.SetValue(5);
        m_numeric->gain.SetValue(1.0);
        int32_t row = 0;
        int32_t column = 0;
        m_block.InsertObjectAt(row, column, m_numeric);
        m_block.ComputeSize();
        if (DPassword* passwords = GetProjectPassword()) {
            // Index 0 is the name of level 1, since level 0 has no name; names[7] is therefore
            // level 8, which the access page shows as SERVICE.
            passwords->names[0].SetText("OPERATOR");
            passwords->names[7].SetText("SERVICE");
        }
        // The setters above may have marked the object. Both flags are cleared last, so that a set
        // flag in a test comes from what the test does.
        m_numeric->SetModified(false);
        m_document.modified = false;
    }
    ~ObjectSheetLaunch() override
    {
        // An empty launcher unregisters the type. Otherwise the registration would outlive this
        // test, and the one that expects no launcher would depend on the order of the tests.
        RegisterObjectSheet(DTxAnaNumeric::kTypeId, {});
        SetActiveDocument(m_previousDocument);
    }

    void RegisterSheet() { RegisterObjectSheet(DTxAnaNumeric::kTypeId, &RunObjectSheet<AnaNumericSheet>); }

    // Runs the steps on the sheet once its modal loop runs, then opens the object's sheet.
    bool EditWhileOpen(bool creating, const std::function<void(AnaNumericSheet&)>& steps)
    {
        bool opened = false;
        // The timer has to be queued before EditProperties, which returns only when the sheet
        // closes; it fires inside the modal loop, while the captured locals are still alive. The
        // steps must therefore end by closing the sheet, or the call never returns.
        QTimer::singleShot(0, [&] {
            auto* sheet = dynamic_cast<AnaNumericSheet*>(QApplication::activeModalWidget());
            opened = sheet != nullptr;
            if (!sheet)
                return;
            // Offscreen no window manager activates the sheet, and focusWidget reports a widget
            // only within the active window.
            QApplication::setActiveWindow(sheet);
            steps(*sheet);
        });
        const bool result = m_numeric->EditProperties(creating);
        EXPECT_TRUE(opened);
        return result;
    }

    // The block's running total equals the total computed afresh from its children.
    void ExpectBlockCountsTheObject()
    {
        // Must be read before ComputeSize, which overwrites it; afterwards both sides would be the
        // same number.
        const int32_t counted = m_block.GetSize();
        m_block.ComputeSize();
        EXPECT_EQ(counted, m_block.GetSize());
    }

    static void Click(CPropertySheetGeneral& sheet, QDialogButtonBox::StandardButton which)
    {
        QTest::mouseClick(sheet.GetButton(which), Qt::LeftButton);
    }

    test::ProjectWithTerminal m_project;
    ScriptedUserPrompt m_prompt;
    // Refers to m_prompt, so it is declared after it and destroyed before it.
    UserPromptScope m_promptScope {m_prompt};
    Document m_document;
    ActiveDocument* m_previousDocument = nullptr;
    DTextBlock m_block;
    DTxAnaNumeric* m_numeric = nullptr;
};

TEST_F(ObjectSheetLaunch, WithoutALauncherNothingOpensAndEditPropertiesAnswersFalse)
{
    EXPECT_FALSE(m_numeric->EditProperties());
    EXPECT_FALSE(m_numeric->EditProperties(true));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ObjectSheetLaunch, CancelAfterEditingEveryPageChangesNothing)
{
    RegisterSheet();
    const double maxBefore = m_numeric->maxValue.GetValue();
    const int32_t blockBefore = m_block.GetSize();
    const bool result = EditWhileOpen(false, [](AnaNumericSheet& sheet) {
        Type(sheet.general->gainEdit, "2.5");
        ASSERT_TRUE(sheet.SetActivePage(1));
        test::ClickIndicator(sheet.access->EnableBox());
        Type(sheet.access->MaxEdit(), "99");
        Click(sheet, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(m_numeric->gain.GetValue(), 1.0);
    EXPECT_FALSE(m_numeric->man.GetValue());
    EXPECT_EQ(m_numeric->maxValue.GetValue(), maxBefore);
    EXPECT_FALSE(m_numeric->IsModified());
    EXPECT_EQ(m_block.GetSize(), blockBefore);
    EXPECT_FALSE(m_document.modified);
}

TEST_F(ObjectSheetLaunch, OkWritesTheCopyMarksTheDocumentAndKeepsTheBlockTotal)
{
    RegisterSheet();
    const bool result = EditWhileOpen(false, [](AnaNumericSheet& sheet) {
        Type(sheet.general->gainEdit, "2.5");
        Type(sheet.general->decimalsEdit, "2");  // two decimals make the record grow
        Click(sheet, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(result);
    EXPECT_EQ(m_numeric->gain.GetValue(), 2.5);
    EXPECT_EQ(m_numeric->decimals.GetValue(), 2u);
    EXPECT_TRUE(m_numeric->IsModified());
    EXPECT_TRUE(m_document.modified);
    // The object changed size during the write-back, so the total holds only if the block took in
    // the difference.
    ExpectBlockCountsTheObject();
}

TEST_F(ObjectSheetLaunch, ANewObjectOpensMarkedAndOkAtOnceWritesTheCopy)
{
    RegisterSheet();
    m_numeric->SetModified(false);
    bool marked = false;
    bool applyEnabled = false;
    const bool result = EditWhileOpen(true, [&](AnaNumericSheet& sheet) {
        marked = sheet.windowTitle().endsWith(" *");
        applyEnabled = sheet.GetButton(QDialogButtonBox::Apply)->isEnabled();
        Click(sheet, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(result);
    EXPECT_TRUE(marked);
    EXPECT_TRUE(applyEnabled);
    // No field was typed into: the creating flag alone makes the sheet count as changed, so OK
    // writes.
    EXPECT_TRUE(m_numeric->IsModified());
}

TEST_F(ObjectSheetLaunch, ApplyThenCancelKeepsWhatApplyWroteAndAnswersFalse)
{
    RegisterSheet();
    const bool result = EditWhileOpen(false, [](AnaNumericSheet& sheet) {
        Type(sheet.general->gainEdit, "4");
        Click(sheet, QDialogButtonBox::Apply);
        Type(sheet.general->gainEdit, "8");
        Click(sheet, QDialogButtonBox::Cancel);
    });
    // The answer reflects how the sheet closed, not whether the object changed: gain went from 1
    // to 4 with Apply, and only the later 8 was dropped. A caller cannot read false as unchanged.
    EXPECT_FALSE(result);
    EXPECT_EQ(m_numeric->gain.GetValue(), 4.0);
    ExpectBlockCountsTheObject();
}

TEST_F(ObjectSheetLaunch, EnterInAnEditActsAsOk)
{
    RegisterSheet();
    const bool result = EditWhileOpen(false, [](AnaNumericSheet& sheet) {
        Type(sheet.general->gainEdit, "3");
        QTest::keyClick(sheet.general->gainEdit, Qt::Key_Return);
    });
    EXPECT_TRUE(result);
    EXPECT_EQ(m_numeric->gain.GetValue(), 3.0);
}

// An invalid entry on the access page is shown with the framework's message and nothing is
// written.
TEST_F(ObjectSheetLaunch, AnInvalidEntryKeepsTheSheetOpenAndWritesNothing)
{
    RegisterSheet();
    bool focused = false;
    const bool result = EditWhileOpen(false, [&](AnaNumericSheet& sheet) {
        Type(sheet.general->gainEdit, "6");
        ASSERT_TRUE(sheet.SetActivePage(1));
        test::ClickIndicator(sheet.access->EnableBox());
        ASSERT_TRUE(sheet.SetActivePage(0));
        // The refused entry is the decimals value on the general page, so that page is brought
        // back first and its edit is where the focus must land.
        Type(sheet.general->decimalsEdit, "99999");
        Click(sheet, QDialogButtonBox::Ok);
        focused = QApplication::focusWidget() == sheet.general->decimalsEdit;
        EXPECT_TRUE(sheet.isVisible());
        // The gain of 6 is valid by itself, yet it stays out too: one refused field holds back the
        // whole write.
        EXPECT_EQ(m_numeric->gain.GetValue(), 1.0);
        // OK has left the sheet open, so the step closes it; the modal loop would otherwise go on.
        sheet.reject();
    });
    EXPECT_FALSE(result);
    EXPECT_TRUE(focused);
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_FALSE(m_numeric->man.GetValue());
}

// The access page on its own sheet, shown without a modal loop.
class AccessPage : public ObjectSheetLaunch {
protected:
    void Open(AnaNumericSheet& sheet)
    {
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        ASSERT_TRUE(sheet.SetActivePage(1));
    }
};

TEST_F(AccessPage, LevelAndNameMirrorEachOtherAndInputOffMeansLevelZero)
{
    m_numeric->man.SetValue(true);
    m_numeric->securityLevel.SetValue(8);
    AnaNumericSheet sheet(*m_numeric);
    Open(sheet);
    DiaGrAnaNumericInput& page = *sheet.access;
    // Levels 0 to 8 make nine entries; the name list has the empty entry for level 0 followed by
    // eight names.
    ASSERT_EQ(page.LevelCombo()->count(), 9);
    ASSERT_EQ(page.NameCombo()->count(), 9);
    EXPECT_EQ(page.LevelCombo()->currentText(), "8");
    EXPECT_EQ(page.NameCombo()->currentText(), "SERVICE");
    EXPECT_EQ(page.NameCombo()->itemText(0), "");
    EXPECT_TRUE(page.LevelCombo()->isEnabled());

    page.NameCombo()->setFocus();
    // Home goes to the empty entry, Down to the first name, which is level 1.
    QTest::keyClick(page.NameCombo(), Qt::Key_Home);
    QTest::keyClick(page.NameCombo(), Qt::Key_Down);
    EXPECT_EQ(page.LevelCombo()->currentText(), "1");
    page.LevelCombo()->setFocus();
    QTest::keyClick(page.LevelCombo(), Qt::Key_Down);
    // The index is compared, not the text, because the fixture sets no name for level 2.
    EXPECT_EQ(page.NameCombo()->currentIndex(), 2);

    test::ClickIndicator(page.EnableBox());
    EXPECT_EQ(page.LevelCombo()->currentText(), "0");
    EXPECT_EQ(page.NameCombo()->currentText(), "");
    EXPECT_FALSE(page.LevelCombo()->isEnabled());
    EXPECT_FALSE(page.NameCombo()->isEnabled());
    EXPECT_FALSE(page.LevelLabel()->isEnabled());

    sheet.OnOKButton();
    EXPECT_FALSE(m_numeric->man.GetValue());
    EXPECT_EQ(m_numeric->securityLevel.GetValue(), 0u);
}

TEST_F(AccessPage, WithoutALevelOnTheTerminalTheCheckBoxStandsAlone)
{
    // Replaces the fixture's terminal for the sheet built after it. Being declared first, it also
    // outlives that sheet.
    test::ProjectWithTerminal other(std::make_unique<TAVIRO90_420>());
    AnaNumericSheet sheet(*m_numeric);
    Open(sheet);
    DiaGrAnaNumericInput& page = *sheet.access;
    EXPECT_EQ(page.LevelCombo()->count(), 0);
    EXPECT_FALSE(page.LevelCombo()->isEnabled());
    EXPECT_FALSE(page.NameCombo()->isEnabled());
    EXPECT_FALSE(page.LevelLabel()->isEnabled());
    sheet.reject();
}

TEST_F(AccessPage, ALevelOutsideTheListSelectsNothing)
{
    m_numeric->man.SetValue(true);
    // 12 lies above the last level, 8; it is not clamped, and both combos show no selection.
    m_numeric->securityLevel.SetValue(12);
    AnaNumericSheet sheet(*m_numeric);
    Open(sheet);
    EXPECT_EQ(sheet.access->LevelCombo()->currentIndex(), -1);
    EXPECT_EQ(sheet.access->NameCombo()->currentIndex(), -1);
    sheet.reject();
}

TEST_F(AccessPage, TheRelabelledCheckBoxReadsEnableAcknowledge)
{
    AnaNumericSheet sheet(*m_numeric);
    sheet.access->SetRelabel(true);
    Open(sheet);
    EXPECT_EQ(sheet.access->EnableBox()->text(), "Enable acknowledge");
    sheet.reject();
}

TEST_F(AccessPage, TheRangeEditsCarryTheInputRange)
{
    AnaNumericSheet sheet(*m_numeric);
    Open(sheet);
    // The enable box stays off here, yet the range edits accept input and OK writes both ends.
    Type(sheet.access->MinEdit(), "-5");
    Type(sheet.access->MaxEdit(), "250");
    sheet.OnOKButton();
    EXPECT_EQ(m_numeric->minValue.GetValue(), -5.0);
    EXPECT_EQ(m_numeric->maxValue.GetValue(), 250.0);
}

} // namespace
} // namespace td
