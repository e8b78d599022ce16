// The program's own texts in the peripherals tree, the network connection dialogs, the
// colour scheme list, the data exchange dialog and the logger tree come from the language
// file, which holds ANSI texts: its letters beyond ASCII show as the file has them.

#include "BlockDialogFixture.h"

#include "project/DProject.h"
#include "ui/controls/CBubble.h"
#include "ui/project/CDriverDataExchange.h"
#include "ui/project/CLoggersTree.h"
#include "ui/project/CLoggersView.h"
#include "ui/project/ColorSchemeList.h"
#include "ui/settings/CPeripheralsTreeCtrl.h"
#include "ui/settings/PeripheralItemData.h"
#include "platform/StringTable.h"
#include "ui/settings/WorkingConnection.h"
#include "ui/shell/ViewOpening.h"

#include <QComboBox>
#include <QMouseEvent>

#include <functional>

namespace td::test {
namespace {

constexpr uint32_t kLoggersCommand = 30289;

class ProgramTextLetters : public BlockDialogTest {
protected:
    // What the logger tree's bubble shows or is about to show over its first item.
    QString LoggerTreeBubble()
    {
        Settings().WriteProfileString("General", "T30HistoricalLogger", "Yes");
        App().GetMainFrame()->SetShowToolTips(true);
        App().GetMainFrame()->OnCommand(kLoggersCommand);
        auto* view = dynamic_cast<CLoggersView*>(FindViewOfKind(kViewLoggers));
        if (!view)
            return "<no view>";
        App().GetMainFrame()->activateWindow();
        if (!QTest::qWaitForWindowActive(App().GetMainFrame()))
            return "<not active>";
        CLoggersTree& tree = view->GetTree();
        const QPoint at = tree.visualItemRect(tree.topLevelItem(0)).topLeft() + QPoint(4, 4);
        QMouseEvent move(QEvent::MouseMove, at, tree.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &move);
        return tree.GetBubble().GetText();
    }
    QString ColorSchemeDefault()
    {
        QComboBox combo;
        FillColorSchemeList(&combo, *Project().GetTerminal());
        return combo.itemText(0);
    }
    QString DataExchangeHeader()
    {
        CDriverDataExchange dialog(App().GetMainFrame());
        return dialog.GetList().headerItem()->text(0);
    }
};

TEST_F(ProgramTextLetters, ShowAsTheLanguageFileHasThem)
{
    UseLanguage("676=Imprimante r\xE9seau\n492=Serielle Verbindungs\xFC" "bersicht\n18075=Nuvarande f\xE4rger\n"
                "21180=L\xE4ge\n668=H\xF8yreklikk for \xE5 redigere.\n");
    OpenFixture(kKeysProject);
    struct Case {
        const char* where;
        std::function<QString()> shown;
        const char* expected;
    };
    const Case cases[] = {
        {"peripheral function", [] { return CPeripheralsTreeCtrl::GetFunctionLabel(kFunctionPrinter); },
         "Imprimante r\u00E9seau"},
        {"connection title", [] { return WorkingConnection::ConnectionTitle(LoadResString(492), 2); },
         "Serielle Verbindungs\u00FCbersicht 2"},
        {"colour scheme list", [this] { return ColorSchemeDefault(); }, "Nuvarande f\u00E4rger"},
        {"data exchange column", [this] { return DataExchangeHeader(); }, "L\u00E4ge"},
        {"logger tree bubble", [this] { return LoggerTreeBubble(); }, "H\u00F8yreklikk for \u00E5 redigere."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown().toStdString(), c.expected) << c.where;
}

} // namespace
} // namespace td::test
