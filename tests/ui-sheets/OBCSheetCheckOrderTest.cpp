// The OBC sheet's checks on OK, on a project opened from tests/data/sheets and the sheet
// opened through the object's EditProperties: the entries are checked operator input first,
// then the two symbols, the level, the code ON, the code OFF and last the mask, so that of
// two refused entries on different pages the earlier one's page comes to the front with its
// control focused, whichever page OK was pressed on.

#include "ui-sheets/OpenedProjectSheet.h"

#include "objects/graphics/DGrOPC.h"
#include "ui/sheets/DiaGrOBCGeneral.h"
#include "ui/sheets/DiaGrOBCInput.h"
#include "ui/sheets/DiaGrOPC.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include <string>
#include <vector>

namespace td::test {
namespace {

constexpr const char* kProject = "sheets/obc.hna";

class OBCSheetCheckOrder : public OpenedProjectSheet {
protected:
    DGrOPC& Obc() { return static_cast<DGrOPC&>(Object(DGrOPC::kTypeId)); }
    static DiaGrOPC& Sheet(CPropertySheetGeneral& sheet) { return dynamic_cast<DiaGrOPC&>(sheet); }
    static void TurnTo(CPropertySheetGeneral& sheet, CPropertyPageGeneral* page)
    {
        QTabBar* tabs = SheetTabs(&sheet)->tabBar();
        int index = 0;
        while (index < sheet.GetPageCount() && sheet.GetPage(index) != page)
            ++index;
        ASSERT_LT(index, sheet.GetPageCount());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        ASSERT_EQ(sheet.GetActivePage(), page);
    }
    // The object's fields as the file stores them.
    std::string Stored()
    {
        std::string text;
        for (DDataField* field : std::vector<DDataField*>{&Obc().Mask(), &Obc().SymbolOff(), &Obc().SymbolOn(),
                                                           &Obc().CodeOff(), &Obc().CodeOn()})
            text += field->GetTextValue() + ";";
        return text;
    }
};

TEST_F(OBCSheetCheckOrder, TheSheetChecksItsEntriesInTheObjectsOrder)
{
    Open(kProject);
    Edit(Obc(), [&](CPropertySheetGeneral& sheet) {
        std::vector<std::string> keywords;
        for (const FieldBinding& row : Rows(sheet))
            keywords.push_back(row.GetField()->GetKeyword());
        const std::vector<std::string> expected{"Man",    "SymbolOff", "SymbolOn", "SecurityLevel",
                                                "CodeOn", "CodeOff",   "Mask"};
        EXPECT_EQ(keywords, expected);
        Click(sheet, QDialogButtonBox::Cancel);
    });
}

// Two refused entries, one on each page: the first in the order of checks is the one shown.
// Before, the "General" page's entries were all checked before those of "Input", so a
// refused mask hid a refused code ON.
TEST_F(OBCSheetCheckOrder, TheFirstRefusedEntryInCheckOrderOpensItsPage)
{
    enum Control { SymbolOff, SymbolOn, CodeOn, CodeOff, Mask };
    struct Case {
        const char* name;
        std::vector<std::pair<Control, const char*>> entries;
        bool okOnGeneral;
        Control focus;
    };
    const Case cases[] = {
        {"code ON and mask, OK on General", {{Mask, "GG"}, {CodeOn, "99999"}}, true, CodeOn},
        {"code OFF and mask, OK on General", {{Mask, "GG"}, {CodeOff, "99999"}}, true, CodeOff},
        {"symbol ON and code ON, OK on Input", {{CodeOn, "99999"}, {SymbolOn, "NOSUCH"}}, false, SymbolOn},
        {"code OFF and code ON", {{CodeOff, "99999"}, {CodeOn, "99999"}}, true, CodeOn},
        {"mask alone, OK on Input", {{Mask, "GG"}}, false, Mask},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kProject);
        const std::string before = Stored();
        const bool accepted = Edit(Obc(), [&](CPropertySheetGeneral& sheet) {
            QApplication::setActiveWindow(&sheet);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
            DiaGrOBCGeneral* general = Sheet(sheet).GeneralPage();
            DiaGrOBCInput* input = Sheet(sheet).AccessPage();
            // Both pages shown once, so that each has its controls.
            TurnTo(sheet, input);
            TurnTo(sheet, general);
            const auto control = [&](Control which) -> QWidget* {
                switch (which) {
                case SymbolOff: return general->OffCombo()->lineEdit();
                case SymbolOn: return general->OnCombo()->lineEdit();
                case CodeOn: return input->CodeOnEdit();
                case CodeOff: return input->CodeOffEdit();
                case Mask: return general->MaskEdit();
                }
                return nullptr;
            };
            const auto pageOf = [&](Control which) -> CPropertyPageGeneral* {
                return which == CodeOn || which == CodeOff ? static_cast<CPropertyPageGeneral*>(input) : general;
            };
            for (const auto& [which, text] : c.entries) {
                TurnTo(sheet, pageOf(which));
                Type(static_cast<QLineEdit*>(control(which)), text);
            }
            TurnTo(sheet, c.okOnGeneral ? static_cast<CPropertyPageGeneral*>(general) : input);
            m_prompt.ClearAsked();
            Click(sheet, QDialogButtonBox::Ok);
            ASSERT_TRUE(sheet.isVisible());
            EXPECT_EQ(m_prompt.Asked().size(), 1u);
            EXPECT_EQ(sheet.GetActivePage(), pageOf(c.focus));
            QWidget* focused = QApplication::focusWidget();
            QWidget* expected = control(c.focus);
            EXPECT_TRUE(focused == expected || (focused && focused->focusProxy() == expected) ||
                        (expected && expected->parentWidget() == focused && c.focus <= SymbolOn))
                << (focused ? focused->metaObject()->className() : "none");
            Click(sheet, QDialogButtonBox::Cancel);
        });
        EXPECT_FALSE(accepted);
        EXPECT_EQ(Stored(), before);
        EXPECT_FALSE(m_document.modified);
    }
}

// Entries within the rules pass every check: OK writes them and marks the project modified.
TEST_F(OBCSheetCheckOrder, EntriesWithinTheRulesAreWrittenOnOk)
{
    Open(kProject);
    const bool accepted = Edit(Obc(), [&](CPropertySheetGeneral& sheet) {
        DiaGrOBCGeneral* general = Sheet(sheet).GeneralPage();
        DiaGrOBCInput* input = Sheet(sheet).AccessPage();
        TurnTo(sheet, input);
        Type(input->CodeOnEdit(), "65535");
        Type(input->CodeOffEdit(), "7");
        TurnTo(sheet, general);
        Type(general->MaskEdit(), "f1");
        Click(sheet, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(Obc().CodeOn().GetValue(), 65535u);
    EXPECT_EQ(Obc().CodeOff().GetValue(), 7u);
    EXPECT_EQ(Obc().Mask().Get(), "00F1");
    EXPECT_TRUE(m_document.modified);
}

} // namespace
} // namespace td::test
