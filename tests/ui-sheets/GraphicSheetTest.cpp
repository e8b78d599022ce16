// The property sheets of the touch key, the symbols, the static text, the
// multiple choice, the OBC object, the rectangle, the alarm banner and the
// command prompt, and the system monitor's dialog, on objects of a touch
// model's populated project, opened through the objects' EditProperties and
// driven offscreen with Qt Test input while they run modally. The radio values
// each button stands for are written out here as the sheets must store them,
// not taken from the sheets' tables.

#include "ui-sheets/BoundSheetTest.h"

#include "core/FindField.h"
#include "core/ObjectSheetSeam.h"
#include "core/Validation.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/graphics/DGrMultiSymbol.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrOPC.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/DGrSysMonitor.h"
#include "objects/graphics/DGrTCPIPCmdPrompt.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/text/TextModes.h"
#include "project/ProjectFile.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/controls/CUniComboBox.h"
#include "ui/dialogs/CIOEdit.h"
#include "support/LongestAddress.h"
#include "support/TempDir.h"
#include "support/TouchModel.h"

#include <QLineEdit>

#include <functional>
#include <vector>

namespace td::test {
namespace {

// Which of the optional pages a sheet has besides "General", "Font" and
// "Dynamics" (which follow the terminal's support of the font field and of
// dynamics).
using ExtraPages = std::function<QStringList(DBase& object)>;

struct GraphicObjectSheetCase {
    int32_t typeId;
    const char* title;
    // Whether a "Font" page may follow "General" where the terminal supports the
    // font.
    bool font;
    // The pages after "General" and "Font" and before "Dynamics".
    ExtraPages extra;
    RadioValues radios;
};

// Where a field stands among the fields of its object: the enumerator level and
// the index.
QStringList none(DBase&)
{
    return {};
}

const std::vector<GraphicObjectSheetCase>& GraphicObjectSheetCases()
{
    static const RadioValues alignment = { { 411, 2 }, { 412, 3 }, { 566, 1 } };
    static const std::vector<GraphicObjectSheetCase> cases = {
        { DGrRectangle::kTypeId, "Rectangle", false, none, kBorder },
        { DGrStaticSymbol::kTypeId, "Static symbol", false, none, {} },
        { DGrMultiSymbol::kTypeId, "Multisymbol", false, none, {} },
        { DGrStaticText::kTypeId, "Static text", true, none, with(kBorder, alignment) },
        { DGrMultipleChoice::kTypeId, "Multiple choice", true,
          [](DBase& object) {
              return static_cast<DGrMultipleChoice&>(object).securityLevel.IsSupported() ? QStringList { "Access" }
                                                                                         : QStringList {};
          },
          with(kBorder, alignment) },
        { DGrOPC::kTypeId, "OBC", false, [](DBase&) { return QStringList { "Access" }; }, {} },
        { DGrTouchKey::kTypeId, "Touch key", false,
          [](DBase& object) {
              auto& key = static_cast<DGrTouchKey&>(object);
              QStringList pages;
              if (key.Text(0).IsSupported())
                  pages << "Text"
                        << "Font"
                        << "Symbol";
              if (key.SecurityLevel().IsSupported())
                  pages << "Access";
              return pages;
          },
          with(alignment, { { 1008, 1 },
                            { 1009, 2 },
                            { 1010, 3 },
                            { 1575, 1 },
                            { 1576, 2 },
                            { 1577, 3 },
                            { 1579, 4 },
                            { 1580, 5 },
                            { 1581, 6 },
                            { 1582, 7 },
                            { 1583, 8 },
                            { 1584, 9 },
                            { 1578, 10 } }) },
        { DGrAlarmBanner::kTypeId,
          "Alarmbanner",
          true,
          [](DBase& object) {
              auto& banner = static_cast<DGrAlarmBanner&>(object);
              return banner.securityLevel.IsSupported() || banner.ack.IsSupported() ? QStringList { "Access" }
                                                                                    : QStringList {};
          },
          { { 196, 0 }, { 554, 1 }, { 555, 2 } } },
        { DGrTCPIPCmdPrompt::kTypeId, "TCP/IP Command Prompt", true, none, { { 1074, 0 }, { 1075, 1 }, { 1076, 2 } } },
    };
    return cases;
}

class GraphicSheet : public BoundSheetTest {
protected:
    void SetUp() override
    {
        BoundSheetTest::SetUp();
        PlaceObjects();
    }
    // The populated project of the model and of a touch model (touch keys), each
    // in turn.
    void ForEachModel(const std::function<void()>& check)
    {
        for (const char* model : { "TAVIRO70_420", kTouchModel }) {
            SCOPED_TRACE(model);
            m_populated.reset();
            m_populated.emplace(model);
            PlaceObjects();
            check();
        }
    }
    // The cases of the object types the model has, with their objects.
    std::vector<std::pair<const GraphicObjectSheetCase*, DBase*>> SupportedCases()
    {
        std::vector<std::pair<const GraphicObjectSheetCase*, DBase*>> cases;
        for (const GraphicObjectSheetCase& c : GraphicObjectSheetCases()) {
            DContainer::Position position;
            for (DBase* child = GraphicBlock().GetFirst(position); child; child = GraphicBlock().GetNext(position)) {
                if (child->GetTypeId() == c.typeId && child->IsSupportedByTerminal()) {
                    cases.emplace_back(&c, child);
                    break;
                }
            }
        }
        return cases;
    }
    // The objects the populated block lacks, each set up so that its check
    // passes.
    void PlaceObjects()
    {
        auto* text = new DGrStaticText(10, 100);
        text->text.SetText("Pump");
        auto* choice = new DGrMultipleChoice(20, 20);
        choice->io.SetText(kWord);
        auto* obc = new DGrOPC;
        obc->IO().SetText(kWord);
        obc->CommandIO().SetText(kWord2);
        obc->SymbolOff().SetText("VALVE");
        obc->SymbolOn().SetText("VALVE");
        obc->Mask().SetText("00F0");
        auto* key = new DGrTouchKey;
        key->IO().SetText(kBit);
        // An object type the model lacks would not survive saving and reopening.
        for (DBase* object :
             std::initializer_list<DBase*> { text, choice, obc, key, new DGrTCPIPCmdPrompt, new DGrSysMonitor }) {
            if (object->IsSupportedByTerminal())
                ASSERT_TRUE(GraphicBlock().AddTail(object));
            else
                delete object;
        }
        m_document.modified = false;
    }
    // The rows of the sheet's binding table, every page but "Dynamics" (which
    // binds none) shown first so that each has its controls.
    static std::vector<FieldBinding> BoundRows(CPropertySheetGeneral& sheet)
    {
        for (int page = sheet.GetPageCount() - 1; page >= 0; --page) {
            if (TabCaptions(&sheet).value(page) != "Dynamics") {
                EXPECT_TRUE(sheet.SetActivePage(page));
            }
        }
        std::vector<FieldBinding> rows;
        FieldBinding record;
        for (int n = 0; sheet.DescribeItem(n, record); ++n)
            rows.push_back(record);
        return rows;
    }
    // The pages the sheet of the object must have, in order.
    static QStringList ExpectedPages(const GraphicObjectSheetCase& c, DBase& object)
    {
        std::unique_ptr<DBase> probe = object.CreateNew();
        probe->CopyFrom(object);
        QStringList pages { "General" };
        DDataField* font = FindFieldOfKind(*probe, FieldKind::FixedFont);
        if (c.font && font && font->IsSupported())
            pages << "Font";
        pages << c.extra(*probe);
        if (probe->SupportsAnalogProperty() || probe->SupportsDigitalProperty() || probe->SupportsEvents())
            pages << "Dynamics";
        return pages;
    }
};

// Every sheet: its title, its pages in order, each binding row on an existing
// control and field showing the object's value; one change per row then OK
// reaches the object and marks the project modified.
TEST_F(GraphicSheet, EachRowShowsItsFieldAndOneChangePerRowReachesTheObject)
{
    ForEachModel([this] {
        for (const auto& [each, objectOf] : SupportedCases()) {
            const GraphicObjectSheetCase& c = *each;
            DBase& object = *objectOf;
            SCOPED_TRACE(c.title);
            m_document.modified = false;
            struct Expected {
                const char* keyword;
                FieldPlace place;
                FieldBinding::FieldKind kind;
                bool asText;
                Shown value;
            };
            std::vector<Expected> expected;
            const bool accepted = Edit(object, [&](CPropertySheetGeneral& sheet) {
                EXPECT_EQ(sheet.windowTitle(), c.title);
                EXPECT_EQ(TabCaptions(&sheet), ExpectedPages(c, object));
                const std::vector<FieldBinding> rows = BoundRows(sheet);
                for (const FieldBinding& row : rows) {
                    ASSERT_NE(row.GetControl(), nullptr);
                    ASSERT_NE(row.GetField(), nullptr);
                    SCOPED_TRACE(row.GetField()->GetKeyword());
                    // A disabled control (the combo of an action not chosen) shows nothing.
                    if (row.GetControl()->isEnabled()) {
                        EXPECT_TRUE(ControlShown(row.GetControl(), c.radios, AsText(row)) ==
                                    FieldShown(*row.GetField(), row.GetFieldKind(), AsText(row)));
                    }
                }
                for (int page = 0; page < sheet.GetPageCount(); ++page) {
                    if (TabCaptions(&sheet).value(page) == "Dynamics")
                        continue;
                    ASSERT_TRUE(sheet.SetActivePage(page));
                    for (const FieldBinding& row : rows) {
                        if (row.GetDialog() != sheet.GetPage(page) || !row.GetControl()->isEnabled())
                            continue;
                        expected.push_back({ row.GetField()->GetKeyword(),
                                             PlaceOf(*sheet.GetEditedObject(), row.GetField()), row.GetFieldKind(),
                                             AsText(row), Change(row, c.radios) });
                    }
                }
                ASSERT_TRUE(sheet.SetActivePage(0));
                Click(sheet, QDialogButtonBox::Ok);
                if (sheet.isVisible())
                    ADD_FAILURE() << GetValidationMessage() << " page " << sheet.GetActiveIndex() << " focus "
                                  << (QApplication::focusWidget()
                                          ? QApplication::focusWidget()->objectName().toStdString()
                                          : std::string("none"));
            });
            ASSERT_TRUE(accepted);
            for (const Expected& e : expected) {
                SCOPED_TRACE(e.keyword);
                DDataField* field = FieldAt(object, e.place);
                ASSERT_NE(field, nullptr);
                EXPECT_TRUE(FieldShown(*field, e.kind, e.asText) == e.value);
            }
            // An OK that changed nothing leaves the project unmodified.
            EXPECT_EQ(m_document.modified, !expected.empty());
        }
    });
}

TEST_F(GraphicSheet, CancelLeavesObjectBlockSizeAndProjectFileAsTheyWere)
{
    ForEachModel([this] {
        TempDir temp;
        ASSERT_TRUE(WriteProjectFile(Project(), temp / "before.hna"));
        const int32_t blockSize = GraphicBlock().GetSize();
        for (const auto& [c, object] : SupportedCases()) {
            SCOPED_TRACE(c->title);
            const bool accepted = Edit(*object, [&](CPropertySheetGeneral& sheet) {
                for (const FieldBinding& row : BoundRows(sheet))
                    if (row.GetControl()->isEnabled() && qobject_cast<QLineEdit*>(row.GetControl()) && !AsText(row))
                        Type(static_cast<QLineEdit*>(row.GetControl()), "42");
                ASSERT_TRUE(sheet.SetActivePage(0));
                Click(sheet, QDialogButtonBox::Cancel);
            });
            EXPECT_FALSE(accepted);
        }
        EXPECT_FALSE(m_document.modified);
        EXPECT_EQ(GraphicBlock().GetSize(), blockSize);
        ASSERT_TRUE(WriteProjectFile(Project(), temp / "after.hna"));
        EXPECT_TRUE(FileBytes(temp / "before.hna") == FileBytes(temp / "after.hna"));
    });
}

// Objects edited through each sheet save, reopen equal and save again
// byte-identical.
TEST_F(GraphicSheet, EditedObjectsSurviveSaveAndReopen)
{
    ForEachModel([this] {
        for (const auto& [c, object] : SupportedCases()) {
            SCOPED_TRACE(c->title);
            ASSERT_TRUE(Edit(*object, [&](CPropertySheetGeneral& sheet) {
                for (const FieldBinding& row : BoundRows(sheet))
                    if (row.GetControl()->isEnabled() && qobject_cast<QCheckBox*>(row.GetControl()))
                        Change(row, c->radios);
                ASSERT_TRUE(sheet.SetActivePage(0));
                Click(sheet, QDialogButtonBox::Ok);
            }));
        }
        TempDir temp;
        ASSERT_TRUE(WriteProjectFile(Project(), temp / "first.hna"));
        std::unique_ptr<DProject> reopened = OpenProjectFile(temp / "first.hna");
        ASSERT_NE(reopened, nullptr);
        ASSERT_TRUE(WriteProjectFile(*reopened, temp / "second.hna"));
        const std::string section = GraphicBlockSection(FileBytes(temp / "first.hna"));
        EXPECT_FALSE(section.empty());
        EXPECT_TRUE(section == GraphicBlockSection(FileBytes(temp / "second.hna")));
    });
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

// The general page's control of the id.
template <class Widget> Widget* Control(CPropertySheetGeneral& sheet, int32_t id)
{
    return qobject_cast<Widget*>(FindDialogItem(sheet.GetPage(0), id));
}

// A mask typed as a shorter hexadecimal number is stored as four upper-case digits; one that
// is no hexadecimal number of at most four digits keeps the sheet open on the mask with the
// terminal's message.
TEST_F(GraphicSheet, ObcMaskIsStoredAsFourHexadecimalDigits)
{
    auto& obc = *static_cast<DGrOPC*>(&ObjectOf(DGrOPC::kTypeId));
    for (const auto& [typed, stored] :
         { std::pair { "1f", "001F" }, std::pair { "a0B", "0A0B" }, std::pair { "FFFF", "FFFF" } }) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(Edit(obc, [&](CPropertySheetGeneral& sheet) {
            Type(Control<QLineEdit>(sheet, 638), typed);
            Click(sheet, QDialogButtonBox::Ok);
        }));
        EXPECT_EQ(obc.Mask().Get(), stored);
    }
    for (const char* typed : { "12345", "x1", "" }) {
        SCOPED_TRACE(typed);
        m_document.modified = false;
        EXPECT_FALSE(Edit(obc, [&](CPropertySheetGeneral& sheet) {
            QApplication::setActiveWindow(&sheet);
            QLineEdit* mask = Control<QLineEdit>(sheet, 638);
            Type(mask, typed);
            const size_t asked = m_prompt.Asked().size();
            Click(sheet, QDialogButtonBox::Ok);
            EXPECT_TRUE(sheet.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), mask);
            ASSERT_EQ(m_prompt.Asked().size(), asked + 1);
            EXPECT_FALSE(m_prompt.Asked().back().text.empty());
            Click(sheet, QDialogButtonBox::Cancel);
        }));
        EXPECT_EQ(obc.Mask().Get(), "FFFF");
        EXPECT_FALSE(m_document.modified);
    }
}

// Clearing "&Enable accelerator keys" greys the four texts, which keep their values and are
// stored unchanged; the labels name the function keys on a model without touch screen and
// the numbers on a touch model.
TEST_F(GraphicSheet, CommandPromptAcceleratorTexts)
{
    for (const auto& [model, label] : { std::pair { "TAVIRO70_420", "F&1:" }, std::pair { kTouchModel, "&1:" } }) {
        SCOPED_TRACE(model);
        m_populated.reset();
        m_populated.emplace(model);
        auto* prompt = new DGrTCPIPCmdPrompt;
        if (!prompt->IsSupportedByTerminal()) {
            delete prompt;
            continue;
        }
        ASSERT_TRUE(GraphicBlock().AddTail(prompt));
        prompt->EnableAccKeys().SetValue(true);
        prompt->AccText(0).SetText("dir");
        prompt->AccText(3).SetText("exit");
        ASSERT_TRUE(Edit(*prompt, [&](CPropertySheetGeneral& sheet) {
            EXPECT_EQ(Control<QLabel>(sheet, 1079)->text(), label);
            EXPECT_EQ(Control<QLabel>(sheet, 1085)->text(), QString(label).replace('1', '4'));
            auto* enable = Control<QCheckBox>(sheet, 1077);
            QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(4, enable->height() / 2));
            for (const int32_t id : { 1078, 1079, 1080, 1086 })
                EXPECT_FALSE(FindDialogItem(sheet.GetPage(0), id)->isEnabled()) << id;
            EXPECT_EQ(Control<QLineEdit>(sheet, 1080)->text(), "dir");
            Click(sheet, QDialogButtonBox::Ok);
        }));
        EXPECT_FALSE(prompt->EnableAccKeys().GetValue());
        EXPECT_EQ(prompt->AccText(0).Get(), "dir");
        EXPECT_EQ(prompt->AccText(3).Get(), "exit");
    }
}

// The access page's check box reads "Enable acknowledge" and binds the acknowledge switch;
// "Sort descending" follows "Show A&ctive alarms only"; "ALL" stores an empty group.
TEST_F(GraphicSheet, AlarmBannerAccessSortingAndGroup)
{
    auto& banner = *static_cast<DGrAlarmBanner*>(&ObjectOf(DGrAlarmBanner::kTypeId));
    banner.ack.SetValue(false);
    banner.showActiveOnly.SetValue(false);
    ASSERT_TRUE(Edit(banner, [&](CPropertySheetGeneral& sheet) {
        auto* group = Control<CUniComboBox>(sheet, 610);
        ASSERT_GE(group->count(), 2);
        EXPECT_EQ(group->IsUnicodeMode() ? QString::fromStdU16String(group->GetItemTextW(0)) : group->itemText(0),
                  "ALL");
        group->setCurrentIndex(1);
        auto* activeOnly = Control<QCheckBox>(sheet, 551);
        auto* sort = Control<QCheckBox>(sheet, 558);
        EXPECT_FALSE(sort->isEnabled());
        QTest::mouseClick(activeOnly, Qt::LeftButton, {}, QPoint(4, activeOnly->height() / 2));
        EXPECT_EQ(sort->isEnabled(), banner.sortDescending.IsSupported());
        // The access page where the model has it.
        if (const int access = TabCaptions(&sheet).indexOf("Access"); access >= 0) {
            ASSERT_TRUE(sheet.SetActivePage(access));
            auto* acknowledge = qobject_cast<QCheckBox*>(FindDialogItem(sheet.GetPage(access), 336));
            EXPECT_EQ(acknowledge->text(), "Enable acknowledge");
            if (acknowledge->isEnabled())
                QTest::mouseClick(acknowledge, Qt::LeftButton, {}, QPoint(4, acknowledge->height() / 2));
        }
        Click(sheet, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(banner.ack.GetValue(), banner.ack.IsSupported());
    EXPECT_TRUE(banner.showActiveOnly.GetValue());
    EXPECT_FALSE(banner.groupName.GetStoredText().empty());
    ASSERT_TRUE(Edit(banner, [&](CPropertySheetGeneral& sheet) {
        auto* group = Control<QComboBox>(sheet, 610);
        EXPECT_EQ(group->currentIndex(), 1);
        group->setCurrentIndex(0);
        Click(sheet, QDialogButtonBox::Ok);
    }));
    EXPECT_TRUE(banner.groupName.GetStoredText().empty());
}

// A colour the terminal refuses keeps the dialog open on that colour with the terminal's
// message; Cancel leaves the object and the modified mark; OK without a change still marks
// the object and the project modified.
TEST_F(GraphicSheet, SystemMonitorColours)
{
    auto& monitor = *static_cast<DGrSysMonitor*>(&ObjectOf(DGrSysMonitor::kTypeId));
    const uint32_t background = monitor.BgColor().GetValue();
    const auto edit = [&](const std::function<void(QDialog&)>& user) {
        bool accepted = false;
        WorkSheet(
            [&] {
                accepted = monitor.EditProperties(false);
                return short(0);
            },
            [&](QDialog* dialog) { user(*dialog); });
        return accepted;
    };
    EXPECT_FALSE(edit([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "System Monitor");
        QApplication::setActiveWindow(&dialog);
        auto* button = static_cast<CColorSelectButton*>(FindDialogItem(&dialog, 570));
        button->SetColor(DFColor(0xFFFFu));
        PressButton(&dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), button);
        ASSERT_FALSE(m_prompt.Asked().empty());
        EXPECT_FALSE(m_prompt.Asked().back().text.empty());
        PressButton(&dialog, QDialogButtonBox::Cancel);
    }));
    EXPECT_EQ(monitor.BgColor().GetValue(), background);
    EXPECT_FALSE(m_document.modified);
    monitor.SetModified(false);
    EXPECT_TRUE(edit([&](QDialog& dialog) { PressButton(&dialog, QDialogButtonBox::Ok); }));
    EXPECT_TRUE(monitor.IsModified());
    EXPECT_TRUE(m_document.modified);
}

// The text a combo box of the group shows at the index.
QString GroupText(CUniComboBox& group, int index)
{
    return group.IsUnicodeMode() ? QString::fromStdU16String(group.GetItemTextW(index)) : group.itemText(index);
}

// With multi-language texts on, a chosen group is stored by its number in the language
// library and "ALL" by number 0.
TEST_F(GraphicSheet, AlarmBannerStoresGroupsByLibraryNumberWithMultiLanguageTexts)
{
    ASSERT_TRUE(Project().IsMultiLanguageOn());
    auto& banner = *static_cast<DGrAlarmBanner*>(&ObjectOf(DGrAlarmBanner::kTypeId));
    for (const int item : { 1, 0 }) {
        SCOPED_TRACE(item);
        QString chosen;
        ASSERT_TRUE(Edit(banner, [&](CPropertySheetGeneral& sheet) {
            auto* group = Control<CUniComboBox>(sheet, 610);
            ASSERT_GT(group->count(), item);
            group->setCurrentIndex(item);
            chosen = GroupText(*group, item);
            Click(sheet, QDialogButtonBox::Ok);
        }));
        uint32_t number = 0;
        for (int32_t i = 0; item != 0 && i < GetAlarmGroupContainer()->GetCount(); ++i) {
            DFGroupName& name = GetAlarmGroupContainer()->GetGroupAt(i)->groupName;
            if (QString::fromStdU16String(name.GetWideText()) == chosen || name.GetCurrentText() == chosen.toStdString())
                number = name.GetValue().GetLibraryIndex();
        }
        EXPECT_EQ(number != 0, item != 0);
        EXPECT_EQ(banner.groupName.GetValue().GetLibraryIndex(), number);
        EXPECT_EQ(banner.groupName.GetStoredText(), number == 0 ? std::string() : "@" + std::to_string(number));
    }
}

// Opening the banner's page on a project whose group list is empty makes the default group
// there, offered after "ALL"; Cancel keeps it.
TEST_F(GraphicSheet, AlarmBannerPageMakesTheDefaultGroupOfAnEmptyGroupList)
{
    DAlarmGroupContainer& groups = *GetAlarmGroupContainer();
    groups.RemoveAll();
    ASSERT_EQ(groups.GetCount(), 0);
    auto& banner = *static_cast<DGrAlarmBanner*>(&ObjectOf(DGrAlarmBanner::kTypeId));
    EXPECT_FALSE(Edit(banner, [&](CPropertySheetGeneral& sheet) {
        auto* group = Control<CUniComboBox>(sheet, 610);
        ASSERT_EQ(group->count(), 2);
        EXPECT_EQ(GroupText(*group, 0), "ALL");
        EXPECT_EQ(GroupText(*group, 1), "DEFAULT");
        Click(sheet, QDialogButtonBox::Cancel);
    }));
    ASSERT_EQ(groups.GetCount(), 1);
    const DFGroupName& made = groups.GetGroupAt(0)->groupName;
    EXPECT_EQ(IsUnicodeTextOn() ? QString::fromStdU16String(made.GetWideText())
                                : QString::fromStdString(made.GetCurrentText()),
              "DEFAULT");
}

// With a fixed font the static text takes as many characters as that font fits across the
// screen, at most the converter's limit; with a resizable font the converter's limit.
TEST_F(GraphicSheet, StaticTextTakesWhatItsFixedFontFitsAcrossTheScreen)
{
    auto& text = *static_cast<DGrStaticText*>(&ObjectOf(DGrStaticText::kTypeId));
    const int32_t screen = GetCurrentTerminal()->GetDisplay()->GetWidth();
    const int32_t converterLimit = static_cast<int32_t>(text.text.GetMaxLength());
    ASSERT_GT(converterLimit, 0);
    DFFont font;
    ASSERT_TRUE(text.GetFont(font));
    bool narrowed = false;
    for (int n = 0; n < font.GetSizeCount(); ++n) {
        DFFont sized;
        ASSERT_TRUE(text.GetFont(sized));
        if (!sized.SetSizeText(sized.GetSizeName(n)) || !text.SetFont(sized))
            continue;
        ASSERT_TRUE(text.GetFont(sized));
        SCOPED_TRACE(sized.GetSizeText());
        const int32_t expected = sized.IsResizable() || sized.GetWidth() == 0
                                     ? converterLimit
                                     : std::min(converterLimit, screen / static_cast<int32_t>(sized.GetWidth()));
        narrowed = narrowed || expected < converterLimit;
        EXPECT_FALSE(Edit(text, [&](CPropertySheetGeneral& sheet) {
            auto* edit = Control<QLineEdit>(sheet, 296);
            Type(edit, QString(converterLimit + 5, 'W'));
            EXPECT_EQ(edit->text().size(), expected);
            Click(sheet, QDialogButtonBox::Cancel);
        }));
    }
    // A fixed font narrower than the converter's limit was among them.
    EXPECT_TRUE(narrowed);
}

// A sheet opens with its first field focused, so that typing goes into it: the static text
// sheet opened with the focus nowhere, typing was lost and OK answered "Field must not be blank".
TEST_F(GraphicSheet, SheetOpensWithTheFocusInItsFirstField)
{
    ForEachModel([&] {
        for (auto [c, object] : SupportedCases()) {
            SCOPED_TRACE(c->title);
            Edit(*object, [&](CPropertySheetGeneral& sheet) {
                QWidget* focus = sheet.focusWidget();
                ASSERT_NE(focus, nullptr);
                EXPECT_TRUE(sheet.GetPage(0)->isAncestorOf(focus)) << focus->metaObject()->className();
                if (c->typeId == DGrStaticText::kTypeId) {
                    EXPECT_EQ(focus, Control<QLineEdit>(sheet, 296));
                }
                Click(sheet, QDialogButtonBox::Cancel);
            });
        }
    });
}

// Every signal field of the sheet of every object of the populated blocks is, on each of the
// sheet's pages, as wide as the longest address of the project's driver.
TEST_F(GraphicSheet, EverySheetsSignalFieldsAreWideEnoughForTheLongestAddress)
{
    const QString longest = LongestAddressText();
    ASSERT_FALSE(longest.isEmpty());
    std::vector<DBase*> objects;
    for (DBlock* block : {&GraphicBlock(), TextBlock()}) {
        DContainer::Position position;
        for (DBase* child = block ? block->GetFirst(position) : nullptr; child; child = block->GetNext(position))
            objects.push_back(child);
    }
    int fields = 0;
    for (DBase* object : objects) {
        // Only the objects whose type opens a registered sheet.
        const ObjectSheetLauncher launcher = RegisterObjectSheet(object->GetTypeId(), {});
        RegisterObjectSheet(object->GetTypeId(), launcher);
        if (!launcher)
            continue;
        SCOPED_TRACE(object->GetTypeId());
        WorkSheet([&] { return short(object->EditProperties(false)); },
                  [&](QDialog* dialog) {
                      if (auto* sheet = dynamic_cast<CPropertySheetGeneral*>(dialog)) {
                          for (int page = 0; page < sheet->GetPageCount(); ++page) {
                              EXPECT_TRUE(sheet->SetActivePage(page));
                              QCoreApplication::processEvents();
                              for (QLineEdit* line : sheet->GetPage(page)->findChildren<QLineEdit*>()) {
                                  const auto* edit = dynamic_cast<CIOEdit*>(line);
                                  if (!edit || !edit->isVisible())
                                      continue;
                                  ++fields;
                                  EXPECT_TRUE(WideEnoughFor(*edit, longest)) << page << ": " << edit->width();
                              }
                          }
                      }
                      dialog->reject();
                  });
    }
    EXPECT_GT(fields, 10);
}

} // namespace
} // namespace td::test
