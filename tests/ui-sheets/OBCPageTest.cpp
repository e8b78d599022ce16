// The "General" and "Input" pages of the OBC object, hosted in a framework sheet over a real
// OBC object in a populated project's graphic block with their binding rows and the sheet's
// two I/O address groups, driven offscreen as a user drives them.

#include "ui-sheets/SymbolTextOBCPageSheet.h"

#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrOPC.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "support/GeneralPageCaption.h"
#include "terminal/BuiltInSymbol.h"
#include "terminal/Terminal.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/sheets/DiaGrOBCGeneral.h"
#include "ui/sheets/DiaGrOBCInput.h"
#include "ui/sheets/SymbolPreview.h"

#include <QCheckBox>

namespace td::test {
namespace {

// Builds one object with known field values for each test and binds both pages to it before either
// is shown. A test opens one page, turns to the other through SetActivePage when it needs both,
// and closes an edited sheet with OK or Cancel before it reads the object or the saved file. The
// values set in SetUp are the ones the tests expect to see first, so the two must change together.
constexpr uint32_t kInput = 21163;

class OBCPage : public GraphicPageTest {
protected:
    void SetUp() override
    {
        GraphicPageTest::SetUp();
        // The block receives the object; the fixture keeps a plain pointer and does not delete it.
        m_obc = &AddToBlock(new DGrOPC);
        m_obc->IO().SetText(kWord);
        m_obc->CommandIO().SetText(kWord2);
        // Both symbols start as VALVE, so the first natural size is that of VALVE alone, and a
        // change of either symbol shows.
        m_obc->SymbolOff().SetText("VALVE");
        m_obc->SymbolOn().SetText("VALVE");
        m_obc->Mask().SetText("00F0");
        m_obc->SecurityLevel().SetValue(3);
        m_sheet = std::make_unique<PageSheet<DGrOPC>>(*m_obc);
        m_general = m_sheet->AddBound(new DiaGrOBCGeneral(kGeneral, m_sheet->signal));
        // The general page works on the sheet's first address group, the input page on the second,
        // which shows the command signal.
        m_input = m_sheet->AddBound(new DiaGrOBCInput(kInput, m_sheet->second));
        // The lambda reads m_general when it is called, not when it is assigned.
        m_sheet->applySizes = [this] { m_general->ApplySizes(); };
    }
    void TearDown() override
    {
        // The sheet refers to the object, so it has to go before the base fixture takes the
        // project down.
        m_sheet.reset();
        GraphicPageTest::TearDown();
    }
    void Open(CPropertyPageGeneral* page) { Show(*m_sheet, page); }

    DGrOPC* m_obc = nullptr;
    std::unique_ptr<PageSheet<DGrOPC>> m_sheet;
    DiaGrOBCGeneral* m_general = nullptr;
    DiaGrOBCInput* m_input = nullptr;
};

TEST_F(OBCPage, TheSymbolCombosListTheLibraryThenTheBuiltInSymbols)
{
    Open(m_general);
    QStringList expected;
    DSymbolContainer& library = *GetSymbolContainer();
    for (int32_t index = 0; index < library.GetSymbolCount(); ++index)
        expected << QString::fromStdString(library.GetAt(index)->GetDisplayName());
    const BuiltInSymbol* builtIn = nullptr;
    // The terminal's symbols have no count here: the loop ends at the first index that gives false
    // or a null symbol.
    for (int32_t index = 0; GetCurrentTerminal()->GetBuiltInSymbol(index, builtIn) && builtIn; ++index)
        expected << QString::fromLatin1(builtIn->name);
    // Keeps two nearly empty lists from passing as equal.
    ASSERT_GT(expected.size(), 2);
    for (CZEVComboBox* combo : {m_general->OffCombo(), m_general->OnCombo()}) {
        QStringList listed;
        for (int index = 0; index < combo->count(); ++index)
            listed << combo->itemText(index);
        EXPECT_EQ(listed, expected);
        EXPECT_EQ(combo->currentText(), "VALVE");
    }
    EXPECT_EQ(m_general->MaskEdit()->text(), "00F0");
    // The preview already shows the object's symbol although nothing has been chosen yet.
    EXPECT_EQ(m_general->Preview()->Name(), "VALVE");
}

// Choosing a symbol in the open list previews it and, not resizable, shows the natural size
// of an OBC object with both symbols; OK writes names, mask and signal.
TEST_F(OBCPage, ChoosingTheOnSymbolUpdatesThePreviewAndTheNaturalSize)
{
    Open(m_general);
    EXPECT_EQ(m_general->Sizes().XEdit()->text(), "12");
    CZEVComboBox* on = m_general->OnCombo();
    on->setFocus();
    // The popup has to be open before visualRect can give the place of the row to click.
    on->showPopup();
    QAbstractItemView* list = on->view();
    // findText gives -1 for a missing name, and the assertion stops the test before that row is
    // used.
    const int pump = on->findText("PUMP");
    ASSERT_GE(pump, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(pump, 0)).center());
    EXPECT_EQ(on->currentText(), "PUMP");
    EXPECT_EQ(m_general->Preview()->Name(), "PUMP");
    // VALVE is 12 x 9, PUMP 20 x 14.
    EXPECT_EQ(m_general->Sizes().XEdit()->text(), "20");
    // OFF is still VALVE, so 20 x 14 is the larger of the two symbols each way: max(12, 20) and
    // max(9, 14).
    EXPECT_EQ(m_general->Sizes().YEdit()->text(), "14");
    Type(m_general->MaskEdit(), "0F0F");
    Click(*m_sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(m_sheet->result(), QDialog::Accepted);
    EXPECT_EQ(m_obc->SymbolOn().Get(), "PUMP");
    EXPECT_EQ(m_obc->SymbolOff().Get(), "VALVE");
    EXPECT_EQ(m_obc->Mask().Get(), "0F0F");
    // The sizes shown for an object that is not resizable are derived from its symbols; the stored
    // size stays 0.
    EXPECT_EQ(m_obc->GetStoredXSize(), 0);
    EXPECT_TRUE(m_document.modified);
}

// Symbol names are upper case on this model: the lower-case Nordic letters never stand in
// a name, the upper-case ones do; other characters cannot be typed.
TEST_F(OBCPage, OnlySymbolNameCharactersCanBeTyped)
{
    Open(m_general);
    // A combo box has a line edit only while it is editable; otherwise this is null.
    QLineEdit* edit = m_general->OffCombo()->lineEdit();
    ASSERT_NE(edit, nullptr);
    TypeAny(edit, QString::fromUtf8("ÄÅÖ_1"));
    EXPECT_EQ(edit->text(), QString::fromUtf8("ÄÅÖ_1"));
    // Seven characters are tried, the plain lower-case x among them, and each is looked for on its
    // own in what the edit kept.
    TypeAny(edit, QString::fromUtf8("äåö -.x"));
    for (const QChar refused : QString::fromUtf8("äåö -.x"))
        EXPECT_FALSE(edit->text().contains(refused)) << edit->text().toStdString();
    Click(*m_sheet, QDialogButtonBox::Cancel);
}

TEST_F(OBCPage, TheInputPageWritesCodesLevelAndOperatorInput)
{
    Open(m_input);
    EXPECT_EQ(m_input->Command().Address()->text().toStdString(), kWord2);
    ASSERT_EQ(m_input->LevelCombo()->count(), 9);
    ASSERT_EQ(m_input->NameCombo()->count(), 9);
    EXPECT_EQ(m_input->LevelCombo()->currentText(), "3");
    // The index of a name equals its level: level 3 is at index 3, and index 0 has an empty name.
    EXPECT_EQ(m_input->NameCombo()->currentIndex(), 3);
    EXPECT_EQ(m_input->NameCombo()->itemText(0), "");
    // A name chosen selects its level.
    m_input->NameCombo()->setFocus();
    // One step down goes from index 3 to 4, and the level combo follows without being touched.
    QTest::keyClick(m_input->NameCombo(), Qt::Key_Down);
    EXPECT_EQ(m_input->LevelCombo()->currentText(), "4");
    ClickButton(m_input->EnableBox());
    Type(m_input->CodeOffEdit(), "7");
    // The largest 16-bit value is still accepted.
    Type(m_input->CodeOnEdit(), "65535");
    Click(*m_sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(m_sheet->result(), QDialog::Accepted);
    EXPECT_EQ(m_obc->CodeOff().GetValue(), 7u);
    EXPECT_EQ(m_obc->CodeOn().GetValue(), 65535u);
    EXPECT_EQ(m_obc->SecurityLevel().GetValue(), 4u);
    EXPECT_TRUE(m_obc->Man().GetValue());
}

TEST_F(OBCPage, AnInvalidCommandSignalKeepsTheSheetOnInput)
{
    Open(m_input);
    // A bit address is typed where the object's command signal is a word.
    Type(m_input->Command().Address(), kBit);
    // Turning the page succeeds with the bad address in place, so it is OK that refuses it and
    // brings the input page back.
    ASSERT_TRUE(m_sheet->SetActivePage(m_general));
    Click(*m_sheet, QDialogButtonBox::Ok);
    EXPECT_TRUE(m_sheet->isVisible());
    EXPECT_EQ(m_sheet->GetActivePage(), m_input);
    EXPECT_EQ(QApplication::focusWidget(), m_input->Command().Address());
    EXPECT_EQ(m_obc->CommandIO().GetAddress(), kWord2);
    Click(*m_sheet, QDialogButtonBox::Cancel);
}

TEST_F(OBCPage, CancelLeavesTheProjectFileAsItWas)
{
    TempDir temp;
    // The reference file is written before the sheet is opened, so a difference later can only
    // come from the sheet's use.
    ASSERT_TRUE(WriteProjectFile(Project(), temp / "before.hna"));
    Open(m_general);
    Type(m_general->MaskEdit(), "FFFF");
    ClickButton(m_general->Sizes().ResizableBox());
    ASSERT_TRUE(m_sheet->SetActivePage(m_input));
    Type(m_input->CodeOnEdit(), "12");
    Click(*m_sheet, QDialogButtonBox::Cancel);
    EXPECT_FALSE(m_document.modified);
    ASSERT_TRUE(WriteProjectFile(Project(), temp / "after.hna"));
    // Comparing inside EXPECT_TRUE keeps a failure from printing the contents of both files.
    EXPECT_TRUE(FileBytes(temp / "before.hna") == FileBytes(temp / "after.hna"));
}

// An OBC object edited through the pages saves, reopens equal and saves the same bytes.
TEST_F(OBCPage, EditedObjectsSurviveSaveAndReopen)
{
    Open(m_general);
    // The box is ticked before the sizes are typed, because an object that is not resizable stores
    // 0 instead of the sizes shown.
    ClickButton(m_general->Sizes().ResizableBox());
    Type(m_general->Sizes().XEdit(), "30");
    Type(m_general->Sizes().YEdit(), "25");
    ASSERT_TRUE(m_sheet->SetActivePage(m_input));
    Type(m_input->CodeOnEdit(), "12");
    Click(*m_sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(m_sheet->result(), QDialog::Accepted);
    EXPECT_EQ(m_obc->GetStoredXSize(), 30);

    ExpectRoundTrip("CodeOn=12");
}

} // namespace
} // namespace td::test
