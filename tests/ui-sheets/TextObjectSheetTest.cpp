// The property sheets of the objects in a text (bar graph, analog numeric, date and time,
// digital text, jump, multiple choice, text from a signal) on the objects of a populated
// project's text block and of its alarms, opened through the objects' EditProperties and
// driven offscreen with Qt Test input while they run modally. The radio values each button
// stands for are written out here as the sheets must store them.

#include "ui-sheets/BoundSheetTest.h"

#include "core/FindField.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/text/DTxAnaBar.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxDateTime.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxJump.h"
#include "objects/text/DTxMultipleChoice.h"
#include "objects/text/DTxText.h"
#include "project/DProject.h"
#include "project/ProjectFile.h"
#include "support/TempDir.h"
#include "ui/sheets/AnalogGeneralPage.h"
#include "ui/sheets/CDiaOffsetGainCalc.h"
#include "ui/sheets/DiaGrAnaNumericInput.h"
#include "ui/sheets/DiaTxDateTimeGeneral.h"
#include "ui/sheets/DiaTxJumpGeneral.h"
#include "ui/sheets/DiaTxMultipleChoiceAnaIOGeneral.h"
#include "ui/sheets/DigitalTextPair.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

#include <memory>
#include <vector>

namespace td::test {
namespace {

struct TextSheetCase {
    int32_t typeId;
    const char* title;
    // Whether the sheet has an "Access" page for the object on the current model.
    bool (*access)(DBase& object);
    // Every radio button of the sheet with the value it stands for.
    RadioValues radios;
};

bool always(DBase&)
{
    return true;
}
bool never(DBase&)
{
    return false;
}
bool withSecurityLevel(DBase& object)
{
    return static_cast<DTxMultipleChoice&>(object).securityLevel.IsSupported();
}

const std::vector<TextSheetCase>& TextSheetCases()
{
    static const std::vector<TextSheetCase> cases = {
        {DTxAnaBar::kTypeId, "Bar graph", &never, {{349, 1}, {350, 2}}},
        {DTxAnaNumeric::kTypeId, "Analog numeric", &always, {}},
        {DTxDateTime::kTypeId, "Date and time", &always, {}},
        {DTxDigText::kTypeId, "Digital text", &always, {}},
        {DTxJump::kTypeId, "Jump to another block", &never, {}},
        {DTxMultipleChoice::kTypeId, "Multiple choice", &withSecurityLevel, {}},
        {DTxText::kTypeId, "Text", &always, {}},
    };
    return cases;
}

// The section of a block in a saved project text, from its section line to the next child's.
std::string BlockSection(const std::string& text, const char* kind, int32_t number)
{
    const size_t at = text.find("\n        No=" + std::to_string(number) + "\n");
    const size_t start = text.rfind(std::string("[[[") + kind + "]]]", at);
    const size_t end = text.find("\n        [[[", at);
    return at == std::string::npos || start == std::string::npos ? std::string() : text.substr(start, end - start);
}

class TextObjectSheet : public BoundSheetTest {
protected:
    void SetUp() override
    {
        BoundSheetTest::SetUp();
        PlaceObjects();
    }
    DTextBlock& TextBlock()
    {
        return static_cast<DTextBlock&>(*GetBlockContainer()->FindBlock(PopulatedProject::kTextBlockNo));
    }
    // The text block's first object of the type.
    DBase& TextObjectOf(int32_t typeId)
    {
        if (DBase* object = FindTextObject(typeId))
            return *object;
        ADD_FAILURE() << "no object of type " << typeId;
        return TextBlock();
    }
    // The objects the populated block lacks, each on a row of its own and off its defaults,
    // where the model has them. Operator input starts off (security level 0), so that its
    // change opens the security level.
    void PlaceObjects()
    {
        auto* bar = new DTxAnaBar;
        bar->io.SetText(kWord);
        bar->positions.SetValue(5u);
        bar->maxValue.SetValue(200.0);
        Place(bar, 4);
        // Showing the time, and the date after the change of each box.
        auto* clock = new DTxDateTime;
        clock->date.SetValue(false);
        clock->time.SetValue(true);
        Place(clock, 5);
        auto* jump = new DTxJump;
        jump->blockNo.SetValue(static_cast<uint32_t>(PopulatedProject::kGraphicBlockNo));
        Place(jump, 6);
        auto* choice = new DTxMultipleChoice;
        choice->ios[0].SetText(kWord);
        choice->texts[0].SetText("Stop");
        choice->texts[1].SetText("Run");
        choice->mans[1].SetValue(true);
        Place(choice, 7);
        auto* text = new DTxText;
        text->io.SetText(kWord);
        text->positions.SetValue(8u);
        Place(text, 8);
        for (const int32_t typeId : {DTxAnaNumeric::kTypeId, DTxDateTime::kTypeId, DTxDigText::kTypeId, DTxText::kTypeId}) {
            DBase* object = FindTextObject(typeId);
            if (!object)
                continue;
            if (auto* man = dynamic_cast<DBoolean*>(FindField(*object, "Man")); man && man->IsSupported())
                man->SetValue(false);
            if (auto* level = dynamic_cast<DUnsigned*>(FindField(*object, "SecurityLevel")); level && level->IsSupported())
                level->SetValue(0u);
        }
        if (auto* numeric = dynamic_cast<DTxAnaNumeric*>(FindTextObject(DTxAnaNumeric::kTypeId));
            numeric && numeric->maxValue.IsSupported())
            numeric->maxValue.SetValue(500.0);
        m_document.modified = false;
    }
    DBase* FindTextObject(int32_t typeId)
    {
        DContainer::Position position;
        for (DBase* child = TextBlock().GetFirst(position); child; child = TextBlock().GetNext(position))
            if (child->GetTypeId() == typeId)
                return child;
        return nullptr;
    }
    void Place(DTxObject* object, int32_t row)
    {
        if (!object->IsSupportedByTerminal()) {
            delete object;
            return;
        }
        object->Refresh();
        int32_t column = 0;
        ASSERT_TRUE(TextBlock().InsertObjectAt(row, column, object)) << object->GetTypeId();
    }
    // The pages the sheet of the case shows for the object on the current model.
    static QStringList PagesOf(const TextSheetCase& c, DBase& object)
    {
        QStringList pages {"General"};
        if (c.access(object))
            pages << "Access";
        if (object.SupportsAnalogProperty() || object.SupportsDigitalProperty() || object.SupportsEvents())
            pages << "Dynamics";
        return pages;
    }
    template <class W>
    static W* ItemAs(CPropertySheetGeneral& sheet, int32_t id)
    {
        return dynamic_cast<W*>(Item(sheet, id));
    }
    // The populated project of the model, with the objects placed.
    void UseModel(const std::string& model)
    {
        m_populated.reset();
        m_populated.emplace(model);
        PlaceObjects();
    }
    static void Choose(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text, Qt::MatchExactly);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->textActivated(text);
    }
    // Turns to the sheet's "Access" page; its page index.
    static int ShowAccess(CPropertySheetGeneral& sheet)
    {
        const int access = TabCaptions(&sheet).indexOf("Access");
        EXPECT_GE(access, 0);
        EXPECT_TRUE(sheet.SetActivePage(access));
        return access;
    }
    // Every enabled bound control changed once, on its own page.
    static void ChangeEveryRow(CPropertySheetGeneral& sheet, const RadioValues& radios)
    {
        for (const FieldBinding& row : Rows(sheet)) {
            if (!row.GetControl()->isEnabled())
                continue;
            ASSERT_TRUE(sheet.SetActivePage(static_cast<CPropertyPageGeneral*>(row.GetDialog())));
            Change(row, radios);
        }
    }
};

// Every sheet: its title, its pages in order, each binding row on an existing control and
// field showing the object's value; one change per row then OK reaches the object, marks
// the project modified and EditProperties answers true.
TEST_F(TextObjectSheet, EachRowShowsItsFieldAndOneChangePerRowReachesTheObject)
{
    for (const TextSheetCase& c : TextSheetCases()) {
        SCOPED_TRACE(c.title);
        DBase& object = TextObjectOf(c.typeId);
        m_document.modified = false;
        std::vector<Expected> expected;
        size_t changeable = 0;
        const bool accepted = Edit(object, [&](CPropertySheetGeneral& sheet) {
            EXPECT_EQ(sheet.windowTitle(), c.title);
            EXPECT_EQ(TabCaptions(&sheet), PagesOf(c, object));
            EXPECT_FALSE(Rows(sheet).empty());
            expected = ShowAndChangeEveryRow(sheet, c.radios, changeable);
            m_prompt.ClearAsked();
            Click(sheet, QDialogButtonBox::Ok);
            for (const auto& asked : m_prompt.Asked())
                ADD_FAILURE() << asked.text;
        });
        ASSERT_TRUE(accepted);
        EXPECT_EQ(expected.size(), changeable);
        ExpectChanges(object, expected);
        EXPECT_TRUE(m_document.modified);
    }
}

// Cancel after changes on every page leaves the objects, the block's size and the saved
// project as they were, and EditProperties answers false.
TEST_F(TextObjectSheet, CancelLeavesObjectBlockSizeAndProjectFileAsTheyWere)
{
    TempDir temp;
    ASSERT_TRUE(WriteProjectFile(Project(), temp / "before.hna"));
    const int32_t blockSize = TextBlock().GetSize();
    for (const TextSheetCase& c : TextSheetCases()) {
        SCOPED_TRACE(c.title);
        const bool accepted = Edit(TextObjectOf(c.typeId), [&](CPropertySheetGeneral& sheet) {
            ChangeEveryRow(sheet, c.radios);
            Click(sheet, QDialogButtonBox::Cancel);
        });
        EXPECT_FALSE(accepted);
    }
    EXPECT_FALSE(m_document.modified);
    EXPECT_EQ(TextBlock().GetSize(), blockSize);
    ASSERT_TRUE(WriteProjectFile(Project(), temp / "after.hna"));
    EXPECT_TRUE(FileBytes(temp / "before.hna") == FileBytes(temp / "after.hna"));
}

// Objects edited through each sheet save, reopen equal and save again byte for byte.
TEST_F(TextObjectSheet, EditedObjectsSaveReopenAndResaveUnchanged)
{
    for (const TextSheetCase& c : TextSheetCases()) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(Edit(TextObjectOf(c.typeId), [&](CPropertySheetGeneral& sheet) {
            ChangeEveryRow(sheet, c.radios);
            Click(sheet, QDialogButtonBox::Ok);
        }));
    }
    TempDir temp;
    ASSERT_TRUE(WriteProjectFile(Project(), temp / "first.hna"));
    std::unique_ptr<DProject> reopened = OpenProjectFile(temp / "first.hna");
    ASSERT_NE(reopened, nullptr);
    ASSERT_TRUE(WriteProjectFile(*reopened, temp / "second.hna"));
    const std::string first = BlockSection(FileBytes(temp / "first.hna"), "TextBlock", PopulatedProject::kTextBlockNo);
    EXPECT_NE(first.find("TxMultipleChoice"), std::string::npos);
    EXPECT_TRUE(first == BlockSection(FileBytes(temp / "second.hna"), "TextBlock", PopulatedProject::kTextBlockNo));
}

// Inside an alarm's text the analog numeric's access page keeps the operator input and the
// input range closed, the digital text's its operator input; the values stay and are
// stored again by OK.
TEST_F(TextObjectSheet, InsideAnAlarmTextTheAccessControlsAreClosedAndKeepTheirValues)
{
    DContainer::Position position;
    auto* alarm = dynamic_cast<DAlarm*>(GetAlarmContainer()->GetFirst(position));
    ASSERT_NE(alarm, nullptr);
    auto* numeric = new DTxAnaNumeric(0, 16);
    numeric->io.SetText(kWord);
    numeric->positions.SetValue(4u);
    numeric->man.SetValue(true);
    numeric->minValue.SetValue(5.0);
    numeric->maxValue.SetValue(95.0);
    ASSERT_TRUE(alarm->AddTail(numeric));
    auto* digital = new DTxDigText(0, 21);
    digital->io.SetText(kBit);
    digital->textOn.SetText("on");
    digital->man.SetValue(true);
    ASSERT_TRUE(alarm->AddTail(digital));
    const std::vector<int32_t> numericControls {DiaGrAnaNumericInput::kMinLabelId, DiaGrAnaNumericInput::kMaxLabelId,
                                                DiaGrAnaNumericInput::kMinEditId, DiaGrAnaNumericInput::kMaxEditId,
                                                DiaGrAnaNumericInput::kEnableInputId};
    for (const auto& [column, closed] :
         {std::pair {16, numericControls}, std::pair {21, std::vector<int32_t> {DiaInputMini::kEnableInputId}}}) {
        SCOPED_TRACE(column);
        bool opened = false;
        WorkSheet(
            [&] {
                alarm->EditChildAt(column);
                return short(0);
            },
            [&](QDialog* dialog) {
                auto& sheet = dynamic_cast<CPropertySheetGeneral&>(*dialog);
                opened = true;
                const int access = ShowAccess(sheet);
                for (const int32_t id : closed) {
                    QWidget* control = FindDialogItem(sheet.GetPage(access), id);
                    ASSERT_NE(control, nullptr) << id;
                    EXPECT_FALSE(control->isEnabled()) << id;
                }
                auto* input = static_cast<QCheckBox*>(FindDialogItem(sheet.GetPage(access), DiaInputMini::kEnableInputId));
                EXPECT_TRUE(input->isChecked());
                // Turning away and back keeps them closed.
                ASSERT_TRUE(sheet.SetActivePage(0));
                ASSERT_TRUE(sheet.SetActivePage(access));
                EXPECT_FALSE(input->isEnabled());
                Click(sheet, QDialogButtonBox::Ok);
            });
        EXPECT_TRUE(opened);
    }
    EXPECT_TRUE(numeric->man.GetValue());
    EXPECT_EQ(numeric->minValue.GetValue(), 5.0);
    EXPECT_EQ(numeric->maxValue.GetValue(), 95.0);
    EXPECT_TRUE(digital->man.GetValue());
}

// The same objects in a text block leave their access controls open.
TEST_F(TextObjectSheet, InATextBlockTheAccessControlsAreOpen)
{
    for (const int32_t typeId : {DTxAnaNumeric::kTypeId, DTxDigText::kTypeId}) {
        SCOPED_TRACE(typeId);
        EXPECT_FALSE(Edit(TextObjectOf(typeId), [&](CPropertySheetGeneral& sheet) {
            const int access = ShowAccess(sheet);
            EXPECT_TRUE(FindDialogItem(sheet.GetPage(access), DiaInputMini::kEnableInputId)->isEnabled());
            if (QWidget* min = FindDialogItem(sheet.GetPage(access), DiaGrAnaNumericInput::kMinEditId)) {
                EXPECT_TRUE(min->isEnabled());
            }
            Click(sheet, QDialogButtonBox::Cancel);
        }));
    }
}

// With "&Date" and "&Time" both off, or only "Day of the &week" on, the access page shows
// operator input off and closed and OK stores it off (an object that shows nothing at all
// is refused); with the date or the time on, the box keeps its value.
TEST_F(TextObjectSheet, DateAndTimeWithoutDateOrTimeTakesNoOperatorInput)
{
    struct Case {
        bool date;
        bool time;
        bool weekday;
        bool man;
    };
    for (const Case& c : {Case {false, false, false, false}, Case {false, false, true, false},
                          Case {true, false, false, true}, Case {false, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.date << c.time << c.weekday);
        auto& clock = static_cast<DTxDateTime&>(TextObjectOf(DTxDateTime::kTypeId));
        clock.date.SetValue(true);
        clock.time.SetValue(true);
        clock.weekday.SetValue(false);
        clock.man.SetValue(true);
        const bool shows = c.date || c.time || c.weekday;
        const bool accepted = Edit(clock, [&](CPropertySheetGeneral& sheet) {
            for (const auto& [id, on] : {std::pair {DiaTxDateTimeGeneral::kDateId, c.date},
                                         std::pair {DiaTxDateTimeGeneral::kTimeId, c.time},
                                         std::pair {DiaTxDateTimeGeneral::kWeekdayId, c.weekday}}) {
                if (ItemAs<QCheckBox>(sheet, id)->isChecked() != on)
                    ClickItem(sheet, id);
            }
            const int access = ShowAccess(sheet);
            auto* input = static_cast<QCheckBox*>(FindDialogItem(sheet.GetPage(access), DiaInputMini::kEnableInputId));
            EXPECT_EQ(input->isChecked(), c.man);
            EXPECT_EQ(input->isEnabled(), c.man);
            m_prompt.ClearAsked();
            Click(sheet, QDialogButtonBox::Ok);
            if (shows) {
                for (const auto& asked : m_prompt.Asked())
                    ADD_FAILURE() << asked.text;
                return;
            }
            EXPECT_TRUE(sheet.isVisible());
            ASSERT_EQ(m_prompt.Asked().size(), 1u);
            EXPECT_EQ(m_prompt.Asked()[0].text, "One option must be selected");
            Click(sheet, QDialogButtonBox::Cancel);
        });
        EXPECT_EQ(accepted, shows);
        EXPECT_EQ(clock.man.GetValue(), shows ? c.man : true);
        EXPECT_EQ(clock.date.GetValue(), shows ? c.date : true);
        EXPECT_EQ(clock.weekday.GetValue(), c.weekday);
    }
}

// A project with blocks 0, 1 and 5, the jump in block 5: the number combo lists them;
// typing 5 selects block 5's name, typing 6 clears it; a name two blocks share writes the
// first one's number; the number takes three characters, digits and blanks only.
TEST_F(TextObjectSheet, TheJumpListsTheBlocksAndFollowsNumbersAndNames)
{
    DBlockContainer& blocks = *GetBlockContainer();
    std::vector<int32_t> others;
    DContainer::Position position;
    for (DBase* child = blocks.GetFirst(position); child; child = blocks.GetNext(position))
        others.push_back(static_cast<DBlock*>(child)->GetNo());
    for (const int32_t number : others)
        ASSERT_TRUE(blocks.DeleteBlock(number)) << number;
    for (const int32_t number : {0, 1})
        ASSERT_NE(blocks.CreateBlock(number, true), nullptr) << number;
    // The question about text blocks in a Unicode project is answered yes.
    m_prompt.Script(UserPrompt::Answer::Ok);
    auto* home = dynamic_cast<DTextBlock*>(blocks.CreateBlock(5, false));
    ASSERT_NE(home, nullptr);
    blocks.FindBlock(0)->name.SetText("Start");
    blocks.FindBlock(1)->name.SetText("Tanks");
    home->name.SetText("Tanks");
    auto* jump = new DTxJump(0, 0);
    jump->blockNo.SetValue(0u);
    int32_t row = 0;
    int32_t column = 0;
    ASSERT_TRUE(home->InsertObjectAt(row, column, jump));

    ASSERT_TRUE(Edit(*jump, [&](CPropertySheetGeneral& sheet) {
        auto* numbers = ItemAs<QComboBox>(sheet, DiaTxJumpGeneral::kBlockNoComboId);
        auto* names = ItemAs<QComboBox>(sheet, DiaTxJumpGeneral::kBlockNameComboId);
        auto* current = ItemAs<QLineEdit>(sheet, DiaTxJumpGeneral::kCurrentEditId);
        EXPECT_EQ(current->text(), "5");
        EXPECT_FALSE(current->isEnabled());
        QStringList listed;
        for (int i = 0; i < numbers->count(); ++i)
            listed << numbers->itemText(i);
        EXPECT_EQ(listed, (QStringList {"0", "1", "5"}));
        EXPECT_EQ(numbers->currentText(), "0");
        EXPECT_EQ(names->currentText(), "Start");
        Type(numbers->lineEdit(), "5");
        EXPECT_EQ(names->currentText(), "Tanks");
        Type(numbers->lineEdit(), "6");
        EXPECT_EQ(names->currentIndex(), -1);
        Choose(names, "Tanks");
        EXPECT_EQ(numbers->currentText(), "1");
        Type(numbers->lineEdit(), "1x2 34");
        EXPECT_EQ(numbers->currentText(), "12 ");
        Type(numbers->lineEdit(), "5");
        Click(sheet, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(jump->blockNo.GetValue(), 5u);
}

// "Calc..." on the numeric's general page: the access page was never shown, yet the range
// entered in the calculator reaches the input range fields; offset and gain reach their
// edits.
TEST_F(TextObjectSheet, TheNumericsCalculatorWritesOffsetGainAndTheInputRange)
{
    auto& numeric = static_cast<DTxAnaNumeric&>(TextObjectOf(DTxAnaNumeric::kTypeId));
    ASSERT_TRUE(numeric.gain.IsSupported());
    ASSERT_TRUE(Edit(numeric, [&](CPropertySheetGeneral& sheet) {
        auto& copy = static_cast<DTxAnaNumeric&>(*sheet.GetEditedObject());
        bool calculated = false;
        QTimer::singleShot(0, [&] {
            auto* calculator = dynamic_cast<CDiaOffsetGainCalc*>(QApplication::activeModalWidget());
            ASSERT_NE(calculator, nullptr);
            QApplication::setActiveWindow(calculator);
            EXPECT_EQ(calculator->PanelHighEdit()->text(), "500");
            Type(calculator->ControllerLowEdit(), "0");
            Type(calculator->ControllerHighEdit(), "4000");
            Type(calculator->PanelLowEdit(), "10");
            Type(calculator->PanelHighEdit(), "110");
            calculator->accept();
            calculated = true;
        });
        ASSERT_TRUE(Item(sheet, AnalogGeneralPage::kCalcId)->isEnabled());
        ClickItem(sheet, AnalogGeneralPage::kCalcId);
        EXPECT_TRUE(calculated);
        EXPECT_FALSE(sheet.GetPage(1)->HasControls());
        EXPECT_EQ(ItemAs<QLineEdit>(sheet, AnalogGeneralPage::kGainEditId)->text(), "0.025");
        EXPECT_EQ(ItemAs<QLineEdit>(sheet, AnalogGeneralPage::kOffsetEditId)->text(), "10");
        EXPECT_EQ(copy.minValue.GetValue(), 10);
        EXPECT_EQ(copy.maxValue.GetValue(), 110);
        Click(sheet, QDialogButtonBox::Ok);
    }));
    EXPECT_DOUBLE_EQ(numeric.gain.GetValue(), 0.025);
    EXPECT_EQ(numeric.offset.GetValue(), 10);
    EXPECT_EQ(numeric.minValue.GetValue(), 10);
    EXPECT_EQ(numeric.maxValue.GetValue(), 110);
}

// On a model whose numeric converter takes no scaling the offset, gain and decimals stay
// closed and so does "Calc..."; the positions stay open.
TEST_F(TextObjectSheet, WithoutScalingTheNumericsCalculatorIsClosed)
{
    Install("drv_sample_plc");
    UseModel("TAVIRO5_100");
    auto& numeric = static_cast<DTxAnaNumeric&>(TextObjectOf(DTxAnaNumeric::kTypeId));
    ASSERT_FALSE(numeric.gain.IsSupported());
    EXPECT_FALSE(Edit(numeric, [&](CPropertySheetGeneral& sheet) {
        for (const int32_t id : {AnalogGeneralPage::kCalcId, AnalogGeneralPage::kGainEditId,
                                 AnalogGeneralPage::kOffsetEditId, AnalogGeneralPage::kDecimalsId}) {
            EXPECT_FALSE(Item(sheet, id)->isEnabled()) << id;
        }
        EXPECT_TRUE(Item(sheet, AnalogGeneralPage::kPositionsId)->isEnabled());
        Click(sheet, QDialogButtonBox::Cancel);
    }));
}

// The multiple choice opens nothing on a model whose choices take 7 characters; where they
// take 30 its rows refuse text beyond that and characters that are not printable.
TEST_F(TextObjectSheet, TheMultipleChoiceOpensOnlyWithLongChoicesAndItsRowsTakeThemOnly)
{
    auto& choice = static_cast<DTxMultipleChoice&>(TextObjectOf(DTxMultipleChoice::kTypeId));
    ASSERT_EQ(choice.texts[0].GetMaxLength(), 30u);
    ASSERT_TRUE(Edit(choice, [&](CPropertySheetGeneral& sheet) {
        auto* edit = ItemAs<QLineEdit>(sheet, DiaTxMultipleChoiceAnaIOGeneral::kTextIds[2]);
        Type(edit, QString(40, QChar('w')));
        EXPECT_EQ(edit->text(), QString(30, QChar('w')));
        auto* second = ItemAs<QLineEdit>(sheet, DiaTxMultipleChoiceAnaIOGeneral::kTextIds[3]);
        Type(second, "Hi");
        QKeyEvent bell(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(7)));
        QApplication::sendEvent(second, &bell);
        EXPECT_EQ(second->text(), "Hi");
        ClickItem(sheet, DiaTxMultipleChoiceAnaIOGeneral::kManIds[3]);
        Click(sheet, QDialogButtonBox::Ok);
    }));
    const auto shown = [](DMultiLangString& text) {
        return FieldShown(text, FieldBinding::FieldKind::MultiLangString, true).text;
    };
    EXPECT_EQ(shown(choice.texts[2]), std::string(30, 'w'));
    EXPECT_EQ(shown(choice.texts[3]), "Hi");
    EXPECT_EQ(shown(choice.texts[0]), "Stop");
    EXPECT_TRUE(choice.mans[3].GetValue());

    UseModel("ZEVQ700_120");
    auto& shortChoice = static_cast<DTxMultipleChoice&>(TextObjectOf(DTxMultipleChoice::kTypeId));
    ASSERT_EQ(shortChoice.texts[0].GetMaxLength(), 7u);
    m_document.modified = false;
    // A sheet that opened would be closed by the turn of the event loop it runs.
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    EXPECT_FALSE(shortChoice.EditProperties(false));
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_FALSE(m_document.modified);
}

// The digital text's texts are wide in Unicode text mode and 8-bit (converted from and to
// the terminal's code page) otherwise.
TEST_F(TextObjectSheet, DigitalTextsAreWideOnlyInUnicodeTextMode)
{
    for (const char* model : {"TAVIRO70_420", "ZEVQ700_200"}) {
        SCOPED_TRACE(model);
        UseModel(model);
        const bool unicode = Project().IsUnicodeTextMode();
        auto& text = static_cast<DTxDigText&>(TextObjectOf(DTxDigText::kTypeId));
        ASSERT_TRUE(Edit(text, [&](CPropertySheetGeneral& sheet) {
            for (const FieldBinding& row : Rows(sheet)) {
                if (row.GetFieldKind() != FieldBinding::FieldKind::MultiLangString)
                    continue;
                EXPECT_EQ(row.GetVariableKind(),
                          unicode ? FieldBinding::VariableKind::WideText : FieldBinding::VariableKind::Text);
            }
            ASSERT_TRUE(sheet.SetActivePage(0));
            auto* off = ItemAs<QLineEdit>(sheet, DigitalTextPair::kOffEditId);
            TypeAny(off, QString::fromUtf8(unicode ? "Grüße" : "Grün"));
            Click(sheet, QDialogButtonBox::Ok);
        }));
        // "ü" is 0x81 in the terminal's code page.
        EXPECT_EQ(unicode ? QString::fromStdU16String(text.textOff.GetWideText()).toStdString()
                          : text.textOff.GetCurrentText(),
                  unicode ? std::string("Grüße") : std::string("Gr\x81n"));
    }
    // Both kinds of project were among them.
    UseModel("TAVIRO70_420");
    EXPECT_TRUE(Project().IsUnicodeTextMode());
}

} // namespace
} // namespace td::test
