// The name list view on committed projects (the internal-variables driver's plant and new
// projects of the sample drivers): adding, updating and deleting names as a user does,
// export and import through real files with the separator dialog, OID files, Rebind and
// Undefined on the project's signal references, the read-only list of an attached name
// file, and the separator dialog itself.

#include "NameListFixture.h"

#include "support/ColumnWidths.h"
#include "ui/shell/CKDMdiChildWnd.h"

#include "widgets/CJQListCtrl.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>

namespace td::test {
namespace {

using NameListView = NameListTest;

// The list opens with every column wide enough for its title and texts.
TEST_F(NameListView, OpensWithColumnsWideEnoughForTheirTexts)
{
    OpenPlant();
    AddEntry("Pump", "M10", "the main pump of the cooling circuit");
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(ColumnsTooNarrow(List()), std::vector<std::string>{});
}

TEST_F(NameListView, AddRefusesIncompleteInvalidAndDuplicateNamesButAcceptsOtherCase)
{
    OpenPlant();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(m_view->GetViewTitle(), "Name list");
    EXPECT_FALSE(Item(*m_view, CViewNameList::kIdAdd)->isEnabled()) << "nothing typed yet";
    m_view->OnAdd();
    EXPECT_EQ(LastMessage(), "IO Address and IO Name must exist.");
    EXPECT_EQ(m_prompt.Asked().back().caption, "Name list");

    Fill("Pump", "X1", "main pump");
    Click(*m_view, CViewNameList::kIdAdd);
    EXPECT_EQ(LastMessage(), "Invalid I/O address.");
    EXPECT_TRUE(Entries().empty());
    EXPECT_FALSE(DocumentModified());

    Fill("Pump", "M10", "main pump");
    Click(*m_view, CViewNameList::kIdAdd);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Pump=M10#main pump"}));
    EXPECT_TRUE(DocumentModified());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Pump|M10|main pump"}));

    const size_t asked = m_prompt.Asked().size();
    Fill("Pump", "M11");
    Click(*m_view, CViewNameList::kIdAdd);
    ASSERT_EQ(m_prompt.Asked().size(), asked + 1);
    EXPECT_EQ(LastMessage(), "IO Name not unique.");
    EXPECT_EQ(Entries().size(), 1u);

    // The uniqueness test is exact; the order by name ignores case.
    Fill("pump", "M11");
    Click(*m_view, CViewNameList::kIdAdd);
    Fill("Alarm", "M12");
    Click(*m_view, CViewNameList::kIdAdd);
    EXPECT_EQ(m_prompt.Asked().size(), asked + 1);
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[0], "Alarm|M12|");
    EXPECT_EQ(List().GetSingleSelection(), 0) << "the added row is selected";

    ExpectReopensEqualAndResavesIdentical();
    std::unique_ptr<DProject> reopened = OpenProjectFile(m_temp / "first.hna");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetControllerIONaming(1)->GetNamingContainer()->GetCount(), 3);
}

TEST_F(NameListView, UpdateOffersRebindOnlyForAMovedAddressAndDeleteClearsTheUsersAddresses)
{
    OpenPlant();
    AddEntry("Level", "D100", "tank level");
    ASSERT_NE(Open(), nullptr);
    // The numeric field on D100 takes the name of its address.
    m_view->Rebind(1);
    EXPECT_EQ(References(), (std::vector<std::string>{"D100/Level"}));
    EXPECT_TRUE(DocumentModified()) << "a rebind that changed references marks the document";
    m_document->SetModifiedFlag(false);

    ClickListRow(List(), 0);
    Type(Item<QLineEdit>(*m_view, CViewNameList::kIdComment), "level of tank 1");
    Click(*m_view, CViewNameList::kIdUpdate);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Level=D100#level of tank 1"}));
    EXPECT_TRUE(DocumentModified());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A moved address offers the rebind with its first choice: the field follows its name.
    bool asked = false;
    WhenModal([&asked](QWidget* modal) {
        auto* rebind = qobject_cast<CRebind*>(modal);
        ASSERT_NE(rebind, nullptr);
        asked = true;
        EXPECT_EQ(rebind->GetChoice(), 0);
        rebind->accept();
    });
    Type(Item<QLineEdit>(*m_view, CViewNameList::kIdAddress), "D101");
    Click(*m_view, CViewNameList::kIdUpdate);
    EXPECT_TRUE(asked);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Level=D101#level of tank 1"}));
    EXPECT_EQ(References(), (std::vector<std::string>{"D101/Level"}));

    // The field itself: a reference without address is no longer collected.
    CRefIOTable table;
    {
        CurrentProjectScope current(&Project());
        Project().CollectIOReferences(table);
    }
    DIOValue* field = table.FirstObject()->GetFirst();

    // Delete asks first; No keeps everything.
    m_prompt.Script(UserPrompt::Answer::No);
    ClickListRow(List(), 0);
    Click(*m_view, CViewNameList::kIdDelete);
    EXPECT_EQ(LastMessage(), "Selected names will be deleted. Proceed?");
    EXPECT_EQ(m_prompt.Asked().back().caption, "Delete");
    EXPECT_EQ(Entries().size(), 1u);
    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(*m_view, CViewNameList::kIdDelete);
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(field->GetAddress(), "");
    EXPECT_EQ(field->GetName(), "Level") << "the name stays, the address goes";
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(NameListView, DeletingRowsApartRemovesTheirEntriesOnly)
{
    OpenPlant();
    for (const auto& [name, address] : {std::pair {"Alpha", "M11"}, std::pair {"Beta", "M12"},
                                        std::pair {"Gamma", "M13"}, std::pair {"Delta", "M14"}})
        AddEntry(name, address, name);
    ASSERT_NE(Open(), nullptr);
    // Rows by name: Alpha, Beta, Delta, Gamma.
    ClickListRow(List(), 0);
    QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::ControlModifier,
                      List().visualItemRect(List().topLevelItem(2)).center());
    ASSERT_EQ(List().GetSelectedItems(4), (std::vector<int>{0, 2}));
    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(*m_view, CViewNameList::kIdDelete);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Beta=M12#Beta", "Gamma=M13#Gamma"}));
    ASSERT_EQ(List().CountItems(), 2);
    EXPECT_EQ(List().topLevelItem(0)->text(0), "Beta");
    EXPECT_EQ(List().topLevelItem(1)->text(0), "Gamma");
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(NameListView, ExportThenImportGivesTheSameListForEverySeparator)
{
    OpenPlant();
    AddEntry("Pump", "M10", "main");
    AddEntry("Valve", "M11", "");
    AddEntry("Level", "D100", "tank\x81");
    ASSERT_NE(Open(), nullptr);
    const std::vector<std::string> before = Entries();
    for (int separator = 0; separator < 4; ++separator) {
        for (const int comment : {2, 10}) {
            SCOPED_TRACE(std::to_string(separator) + " " + std::to_string(comment));
            const std::filesystem::path path =
                m_temp / ("names" + std::to_string(separator) + "-" + std::to_string(comment) + ".txt");
            Export(path, separator, comment);
            const std::string text = ReadBytes(path);
            EXPECT_EQ(text.find("// Name file exported from "), 0u);
            m_document->SetModifiedFlag(false);
            m_prompt.ClearAsked();
            Import(path, separator, comment);
            std::vector<std::string> expected = before;
            if (comment == 10)
                for (std::string& entry : expected)
                    entry = entry.substr(0, entry.find('#') + 1);
            EXPECT_EQ(Entries(), expected);
            EXPECT_TRUE(DocumentModified());
            ASSERT_FALSE(m_prompt.Asked().empty());
            EXPECT_EQ(LastMessage(), "Lines read:\t3\nLines rejected:\t0\n");
            // The list comes back with comments for the next round.
            if (comment == 10) {
                Names().RemoveAll();
                AddEntry("Pump", "M10", "main");
                AddEntry("Valve", "M11", "");
                AddEntry("Level", "D100", "tank\x81");
                m_view->RefillList();
            }
        }
    }
    // The comment comes out in the ANSI code page.
    Export(m_temp / "ansi.txt", 0);
    EXPECT_NE(ReadBytes(m_temp / "ansi.txt").find("Level\tD100\ttank\xfc"), std::string::npos);
}

TEST_F(NameListView, ImportGuessesTheSeparatorNumbersDuplicatesAndOffersToRemoveInvalidAddresses)
{
    OpenPlant();
    AddEntry("Old", "M1");
    ASSERT_NE(Open(), nullptr);
    // Cancel in the separator dialog changes neither the list nor the document.
    const std::filesystem::path semicolons = WriteFile("semi.txt", "Fan;M20;a\r\nFan;M21;b\r\nFan;M22;c\r\n");
    WhenModals({ChooseFile(semicolons), Layout(1, 2, 1, false), RebindAnswer(-1)});
    Click(*m_view, CViewNameList::kIdImport);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Old=M1#"}));
    EXPECT_FALSE(DocumentModified());

    // More semicolons than anything else: Semicolon is offered. Equal names are numbered.
    Import(semicolons, 1, 2, 1);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Fan=M20#a", "Fan(2)=M21#b", "Fan(3)=M22#c"}));
    EXPECT_TRUE(DocumentModified());

    // As many tabs as semicolons: Tab is offered. An invalid address is counted; No keeps it.
    const std::filesystem::path mixed = WriteFile("mixed.txt", "A;x\tM30\r\nB;y\tQ31\r\nnoaddress\r\n");
    m_prompt.Script(UserPrompt::Answer::No);
    Import(mixed, 0, 10, 0);
    EXPECT_EQ(LastMessage(), "Lines read:\t3\nLines rejected:\t1\n\nI/O name list contains 1 invalid I/O.\n\n"
                             "Remove invalid I/O?\n");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"A;x=M30#", "B;y=Q31#"}));
    m_prompt.Script(UserPrompt::Answer::Yes);
    Import(mixed, 0, 10, 0);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"A;x=M30#"}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A;x|M30|"}));
}

// The separator offered is guessed from the whole file: the blanks of a heading before an
// empty line were all that was counted, and Blank was offered for a file of semicolons.
TEST_F(NameListView, ImportGuessesTheSeparatorFromTheWholeFile)
{
    OpenPlant();
    ASSERT_NE(Open(), nullptr);
    const std::filesystem::path file =
        WriteFile("hall.txt", "// names of hall one\r\n\r\nP1;M40;x\r\nP2;M41;y\r\n");
    // Semicolon is the second choice of the separator list.
    Import(file, 1, 2, 1);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"P1=M40#x", "P2=M41#y"}));
    EXPECT_TRUE(DocumentModified());
}

// The name, address and comment fields widen with the window; the address kept its width.
TEST_F(NameListView, TheFieldsWidenWithTheWindow)
{
    OpenPlant();
    CMainFrame& mainFrame = *App().GetMainFrame();
    mainFrame.resize(1000, 700);
    mainFrame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainFrame));
    ASSERT_NE(Open(), nullptr);
    const int32_t ids[] = {CViewNameList::kIdName, CViewNameList::kIdAddress, CViewNameList::kIdComment};
    std::vector<int> before;
    for (const int32_t id : ids)
        before.push_back(Item(*m_view, id)->width());
    CKDMdiChildWnd* frame = m_view->GetFrame();
    frame->resize(frame->width() + 100, frame->height());
    QApplication::processEvents();
    const int grown = Item(*m_view, CViewNameList::kIdName)->width() - before[0];
    ASSERT_GT(grown, 0);
    for (size_t n = 1; n < std::size(ids); ++n)
        EXPECT_EQ(Item(*m_view, ids[n])->width() - before[n], grown) << ids[n];
}

// The file dialogs' filter descriptions are the string table's texts, so that a language
// file translates them (the import dialog, with the OID files of the driver).
TEST_F(NameListView, ALanguageFileTranslatesTheFiltersOfTheImportDialog)
{
    UseLanguage("714=Tekstfil\n713=fil\n692=Alle filer\n");
    OpenWithDriver("drv_pic_serial", "GiddProtocol", "PiC");
    ASSERT_NE(Open(), nullptr);
    QStringList filters;
    WhenModal([&filters](QWidget* modal) {
        auto* files = qobject_cast<CKDFileDialog*>(modal);
        ASSERT_NE(files, nullptr);
        filters = files->nameFilters();
        files->reject();
    });
    Click(*m_view, CViewNameList::kIdImport);
    EXPECT_EQ(filters, (QStringList{"Tekstfil (*.txt)", "OID fil (*.oid)", "Alle filer (*.*)"}));
}

TEST_F(NameListView, OidFilesAddTheirNodeAndReplaceItOnTheSecondImport)
{
    OpenWithDriver("drv_pic_serial", "GiddProtocol", "PiC");
    ASSERT_NE(Open(), nullptr);
    const auto importOid = [this](const std::string& name, const std::string& content) {
        WhenModals({ChooseFile(WriteFile(name, content)), Layout(0), RebindAnswer(-1)});
        Click(*m_view, CViewNameList::kIdImport);
    };
    importOid("one.oid", "node:1\nchecksum:4711\nMotor\tD\t1\t2\tMain motor\n");
    importOid("two.oid", "node:2\nchecksum:4712\nFan\tD\t3\t4\tFan motor\n");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"1:Motor=1:D 1 2#Main motor", "2:Fan=2:D 3 4#Fan motor"}));
    importOid("one-again.oid", "node:1\nchecksum:4713\nPump\tD\t5\t6\tPump\n");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"1:Pump=1:D 5 6#Pump", "2:Fan=2:D 3 4#Fan motor"}));
    EXPECT_EQ(LastMessage().find("Lines read:\t3\nLines rejected:\t0\n"), 0u) << "node and checksum count as read";
    // The driver keeps each node's checksum, the last one read for node 1.
    CurrentProjectScope current(&Project());
    CPLCDriver* driver = Project().GetPlcDriver(1);
    ASSERT_NE(driver, nullptr);
    std::vector<std::string> values;
    for (short n = 0; n < driver->GetNoOfConfigurationStrings(); ++n) {
        std::string key, value;
        if (driver->GetConfigurationString(n, key, value))
            values.push_back(value);
    }
    EXPECT_NE(std::find(values.begin(), values.end(), "4713"), values.end());
    EXPECT_NE(std::find(values.begin(), values.end(), "4712"), values.end());
    EXPECT_EQ(std::find(values.begin(), values.end(), "4711"), values.end());
}

TEST_F(NameListView, RebindByNameAsksBeforeResettingUnknownNamesAndUndefinedNamesTheRest)
{
    OpenPlant();
    ASSERT_NE(Open(), nullptr);
    // Undefined names the numeric field's address.
    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(*m_view, CViewNameList::kIdUndefined);
    EXPECT_EQ(m_prompt.Asked().back().text, "Add all I/O's without name to the name list?");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Name for D100=D100#"}));
    EXPECT_EQ(References(), (std::vector<std::string>{"D100/Name for D100"}));
    EXPECT_TRUE(DocumentModified());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Name for D100|D100|"}));

    // A name that the list no longer has: Yes, All and No for the reset question.
    CRefIOTable table;
    {
        CurrentProjectScope current(&Project());
        Project().CollectIOReferences(table);
    }
    DIOValue* field = table.FirstObject()->GetFirst();
    struct Case {
        UserPrompt::Answer answer;
        std::string address;
    };
    for (const Case& c : {Case{UserPrompt::Answer::Yes, ""}, Case{UserPrompt::Answer::All, ""},
                          Case{UserPrompt::Answer::No, "D100"}}) {
        // The field on D100 named "Tank" by the list, which then loses that name.
        Names().RemoveAll();
        AddEntry("Tank", "D100");
        {
            CurrentProjectScope current(&Project());
            field->SetRawText("D100");
            field->RefreshName();
        }
        ASSERT_EQ(field->GetName(), "Tank");
        Names().RemoveAll();
        AddEntry("Level", "D200");
        m_prompt.ClearAsked();
        m_prompt.Script(c.answer);
        m_view->Rebind(0);
        ASSERT_EQ(m_prompt.Asked().size(), 1u);
        EXPECT_EQ(m_prompt.Asked().back().text, "Reset address of object if name not in I/O list?: D100");
        EXPECT_EQ(m_prompt.Asked().back().caption, "Import");
        EXPECT_EQ(field->GetAddress(), c.address);
        EXPECT_EQ(field->GetName(), "Tank");
    }
    // A name that the list has takes the list's address.
    Names().RemoveAll();
    AddEntry("tank", "D300");
    m_prompt.ClearAsked();
    m_view->Rebind(0);
    EXPECT_TRUE(m_prompt.Asked().empty());
    EXPECT_EQ(References(), (std::vector<std::string>{"D300/Tank"}));
}

TEST_F(NameListView, AnAttachedNameFileIsShownReadOnlyInAddressOrNameOrder)
{
    OpenWithDriver("drv_melsec_naming");
    const std::filesystem::path file =
        WriteFile("plant.txt", "CONFIGURATION C\nRESOURCE R\nVAR_GLOBAL\n  Start AT %IX2 : BOOL; (* green *)\n"
                               "  Lamp AT %QX0 : BOOL;\n  Alarm AT %IX5 : BOOL;\nEND_VAR\n");
    {
        CurrentProjectScope current(&Project());
        Project().GetControllerIONaming(1)->AttachNameFile(file.string());
    }
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(m_view->IsEditable());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Alarm|X5|", "Lamp|Y0|", "Start|X2| green "}));
    for (const int32_t id : {CViewNameList::kIdAdd, CViewNameList::kIdUpdate, CViewNameList::kIdDelete,
                             CViewNameList::kIdImport, CViewNameList::kIdUndefined})
        EXPECT_FALSE(Item(*m_view, id)->isEnabled()) << id;
    for (const int32_t id : {CViewNameList::kIdExport, CViewNameList::kIdRebind, CViewNameList::kIdConnectFile})
        EXPECT_TRUE(Item(*m_view, id)->isEnabled()) << id;

    // A click on the I/O header orders by address.
    QHeaderView* header = List().header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(CViewNameList::kColumnAddress) + 5, header->height() / 2));
    EXPECT_EQ(m_view->GetSortKey(), CViewNameList::kSortAddress);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Start|X2| green ", "Alarm|X5|", "Lamp|Y0|"}));

    // The read-only export writes name, address and comment as shown.
    Export(m_temp / "shown.txt", 0);
    EXPECT_EQ(ReadBytes(m_temp / "shown.txt").find("Start\tX2\t green "), 0u);

    EXPECT_FALSE(DocumentModified());
}

class SeparatorDialog : public ::testing::Test {
protected:
    static QComboBox* List(const QWidget& dialog, int32_t id)
    {
        return qobject_cast<QComboBox*>(FindDialogItem(&dialog, id));
    }
    // Picks the position (1 to 10, 11 for "-") in a list as a user does.
    static void Pick(QComboBox* list, int position)
    {
        list->setCurrentIndex(position - 1);
        emit list->activated(position - 1);
    }
    static std::vector<int> Positions(const CDiaNamefileSeparator& dialog)
    {
        return {dialog.GetNameColumn(), dialog.GetIOColumn(), dialog.GetCommentColumn()};
    }
};

TEST_F(SeparatorDialog, PicksKeepTheThreePositionsDistinct)
{
    struct Case {
        int32_t picked;
        int position;
        std::vector<int> before;
        std::vector<int> after;
    };
    const Case cases[] = {
        {CDiaNamefileSeparator::kIdName, 3, {1, 3, 4}, {3, 4, 5}},
        {CDiaNamefileSeparator::kIdIO, 10, {10, 2, 3}, {1, 10, 3}},
        {CDiaNamefileSeparator::kIdComment, 1, {1, 2, 3}, {2, 3, 1}},
        {CDiaNamefileSeparator::kIdComment, 11, {1, 2, 3}, {1, 2, 0}},
        {CDiaNamefileSeparator::kIdName, 3, {1, 2, 0}, {3, 2, 0}},
        {CDiaNamefileSeparator::kIdIO, 1, {1, 2, 0}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        CDiaNamefileSeparator dialog(nullptr, 0);
        if (c.before[2] == 0) {
            dialog.SetColumns(c.before[0], c.before[1], 3);
            Pick(List(dialog, CDiaNamefileSeparator::kIdComment), 11);
        } else {
            dialog.SetColumns(c.before[0], c.before[1], c.before[2]);
        }
        ASSERT_EQ(Positions(dialog), c.before);
        Pick(List(dialog, c.picked), c.position);
        EXPECT_EQ(Positions(dialog), c.after) << c.picked << " " << c.position;
    }
}

TEST_F(SeparatorDialog, PresetsAndTheTwoModes)
{
    CDiaNamefileSeparator full(nullptr, 0);
    EXPECT_EQ(full.GetSeparator(), '\t');
    full.SetSeparator(';');
    EXPECT_EQ(full.GetSeparator(), ';');
    full.SetSeparator(':');
    EXPECT_EQ(full.GetSeparator(), ';') << "another character changes nothing";
    CDiaNamefileSeparator colon(nullptr, 0);
    colon.SetSeparator(':');
    EXPECT_EQ(colon.GetSeparator(), '\t');
    full.SetColumns(0, 11, 4);
    EXPECT_EQ(Positions(full), (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(full.GetAnsiFormat());
    full.show();
    for (const int32_t id : {CDiaNamefileSeparator::kIdColumns, CDiaNamefileSeparator::kIdName,
                             CDiaNamefileSeparator::kIdIO, CDiaNamefileSeparator::kIdComment,
                             CDiaNamefileSeparator::kIdAnsi})
        EXPECT_TRUE(FindDialogItem(&full, id)->isVisible()) << id;
    full.grab().save("separator-dialog-names.png");

    CDiaNamefileSeparator language(nullptr, 1);
    language.show();
    EXPECT_TRUE(FindDialogItem(&language, CDiaNamefileSeparator::kIdSeparator)->isVisible());
    EXPECT_EQ(FindDialogItem(&language, CDiaNamefileSeparator::kIdColumns), nullptr);
    EXPECT_EQ(language.findChildren<QCheckBox*>().size(), 0);
    EXPECT_EQ(language.findChildren<QComboBox*>().size(), 1);
    const QList<QPushButton*> buttons = language.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    for (QPushButton* button : buttons) {
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_FALSE(button->toolTip().isEmpty());
    }
    // The separator-only form was one pixel more than 150 lower than the full one.
    EXPECT_EQ(full.height() - language.height(), 150);
    language.grab().save("separator-dialog-language.png");
}

} // namespace
} // namespace td::test
