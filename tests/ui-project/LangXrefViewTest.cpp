// The language cross reference on the multi-language fixture (tests/data/lists/languages.hna)
// with a message text that shares the static text's language text, a message text without
// one (number 0) and a language text no object uses: the numbers and their users, the
// rebuild on each activation keeping the collapsed state and the selection, the ways to
// open an object's editor and what a number item does instead, its menu and its tool tip.

#include "LanguagesFixture.h"

#include "objects/lists/DMultiLangString.h"
#include "ui/controls/CBubble.h"
#include "ui/graphic/CViewGraph.h"
#include "ui/project/CLangXref.h"
#include "ui/project/CLangXrefTreeCtrl.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewRegistry.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <functional>

namespace td::test {
namespace {

constexpr uint32_t kCrossReferenceCommand = 30254;
constexpr int32_t kChinese = 2;

// The entries of a menu joined by ", ", the default one marked with "!".
std::string MenuText(const QMenu& menu)
{
    std::string text;
    for (const QAction* action : menu.actions()) {
        if (!text.empty())
            text += ", ";
        text += action->text().toStdString();
        if (action == menu.defaultAction())
            text += "!";
    }
    return text;
}

class LangXrefView : public LanguagesTest<CLangXref> {
protected:
    void SetUp() override
    {
        LanguagesTest::SetUp();
        CViewGraph::Register();
    }
    void TearDown() override
    {
        RegisterViewFactory(kViewGraphicBlockEditor, {});
        LanguagesTest::TearDown();
    }

    // The fixture, its "Info" library given text 2 sharing language text 1 with the static
    // text and text 3 without a language text, and a language text no object uses; then the
    // cross reference.
    void OpenWithUses()
    {
        OpenLanguages();
        SetCurrentProject(&Project());
        DTextLibraryTable* info = Table(3);
        ASSERT_NE(info, nullptr);
        for (const uint32_t number : {2u, 3u}) {
            DTextLibraryText entry;
            entry.SetNumber(number);
            m_messages.push_back(info->GetOrCreateText(entry));
            ASSERT_NE(m_messages.back(), nullptr);
        }
        m_messages[0]->text.SetLibraryIndex(1);
        m_messages[1]->text.SetLibraryIndex(0);
        m_unused = Project().AddLibraryText("Spare", false);
        ASSERT_GT(m_unused, 6);
        m_document->SetModifiedFlag(false);
        ASSERT_NE(OpenView(kCrossReferenceCommand, kViewLangXref), nullptr);
    }

    CLangXrefTreeCtrl& Tree() { return m_view->GetTree(); }
    DBase* StaticText() { return Block(1)->GetFirst(); }

    std::vector<std::string> Numbers()
    {
        std::vector<std::string> numbers;
        for (int n = 0; n < Tree().topLevelItemCount(); ++n)
            numbers.push_back(Tree().topLevelItem(n)->text(0).toStdString());
        return numbers;
    }
    QTreeWidgetItem* NumberItem(int32_t textNo)
    {
        for (int n = 0; n < Tree().topLevelItemCount(); ++n) {
            if (CLangXrefTreeCtrl::TextNoOf(Tree().topLevelItem(n)) == textNo)
                return Tree().topLevelItem(n);
        }
        ADD_FAILURE() << "no item of number " << textNo;
        return nullptr;
    }
    std::vector<DBase*> Users(int32_t textNo)
    {
        std::vector<DBase*> users;
        QTreeWidgetItem* number = NumberItem(textNo);
        for (int n = 0; number && n < number->childCount(); ++n)
            users.push_back(CLangXrefTreeCtrl::ObjectOf(number->child(n)));
        return users;
    }
    // The owners of the project's language texts of a number, in the project's order.
    std::vector<DBase*> ProjectUsers(uint32_t textNo)
    {
        std::vector<DMultiLangString*> fields;
        std::vector<DBase*> owners, users;
        Project().CollectMultiLangFields(fields, &owners);
        for (size_t n = 0; n < fields.size(); ++n) {
            if (fields[n]->GetValue().GetLibraryIndex() == textNo)
                users.push_back(owners[n]);
        }
        return users;
    }
    std::vector<bool> Expanded()
    {
        std::vector<bool> expanded;
        for (int n = 0; n < Tree().topLevelItemCount(); ++n)
            expanded.push_back(Tree().topLevelItem(n)->isExpanded());
        return expanded;
    }
    QPoint Centre(QTreeWidgetItem* item)
    {
        Tree().scrollToItem(item);
        return Tree().visualItemRect(item).center();
    }
    void Click(QTreeWidgetItem* item)
    {
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, Centre(item));
        ASSERT_EQ(Tree().currentItem(), item);
    }
    // Another window of the project comes to the front, then the cross reference again.
    void SwitchAwayAndBack()
    {
        ASSERT_TRUE(ActivateViewOfKind(kViewBlockList, std::nullopt, true));
        ASSERT_NE(GetActiveChildFrame(), m_view->GetFrame());
        App().GetMainFrame()->OnCommand(kCrossReferenceCommand);
        ASSERT_EQ(GetActiveChildFrame(), m_view->GetFrame());
    }
    // Right-clicks the item and reads the menu; choose, when given, picks that entry, else
    // the menu is closed.
    std::string RightClick(QTreeWidgetItem* item, const QString& choose = {})
    {
        std::string text = "no menu";
        QTimer::singleShot(0, [&text, choose] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            text = MenuText(*menu);
            for (QAction* action : menu->actions()) {
                if (!choose.isEmpty() && action->text() == choose) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            menu->close();
        });
        QTest::mouseClick(Tree().viewport(), Qt::RightButton, {}, Centre(item));
        QCoreApplication::processEvents();
        return text;
    }
    size_t Windows() { return m_document->GetFrames().size(); }
    // What the bubble shows or is about to show with the mouse at the point.
    std::string Hover(const QPoint& at)
    {
        QMouseEvent move(QEvent::MouseMove, at, Tree().viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Tree().viewport(), &move);
        const CBubble& bubble = Tree().GetBubble();
        return bubble.IsShown() || bubble.GetTimer().isActive() ? bubble.GetText().toStdString() : std::string();
    }

    std::vector<DTextLibraryText*> m_messages;
    int32_t m_unused = 0;
};

TEST_F(LangXrefView, ListsEachUsedNumberOnceInOrderWithItsUsersInTheProjectsOrder)
{
    OpenWithUses();
    EXPECT_TRUE(m_view->GetFrame()->windowTitle().endsWith(":Multi language Cross reference"))
        << m_view->GetFrame()->windowTitle().toStdString();
    // Number 0 has users and the unused number a text, yet neither is listed.
    ASSERT_FALSE(ProjectUsers(0).empty());
    ASSERT_NE(Table(1000)->FindText(uint32_t(m_unused)), nullptr);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));

    // The static text and the message text that shares its text, in the project's order.
    EXPECT_EQ(Users(1), (std::vector<DBase*>{StaticText(), m_messages[0]}));
    for (int32_t number = 1; number <= 6; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(Users(number), ProjectUsers(uint32_t(number)));
        QTreeWidgetItem* item = NumberItem(number);
        for (int n = 0; item && n < item->childCount(); ++n) {
            std::string name;
            CLangXrefTreeCtrl::ObjectOf(item->child(n))->GetTypeDisplayName(name);
            EXPECT_EQ(item->child(n)->text(0).toStdString(), name);
        }
    }
    EXPECT_NE(NumberItem(1)->child(0)->text(0), NumberItem(1)->child(1)->text(0)) << "each named by its type";
    // Expanded, the first object selected.
    EXPECT_EQ(Expanded(), std::vector<bool>(6, true));
    EXPECT_EQ(Tree().currentItem(), NumberItem(1)->child(0));
    EXPECT_FALSE(DocumentModified());
    m_view->GetFrame()->grab().save(QString::fromStdString((std::filesystem::current_path() / "langxref.png").string()));
}

TEST_F(LangXrefView, TheExpandedStateChosenInTheMenuSurvivesARebuild)
{
    OpenWithUses();
    const struct {
        const char* entry;
        bool expanded;
    } cases[] = {{"Collapse", false}, {"Expand All", true}, {"Collapse", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        RightClick(NumberItem(2), c.entry);
        EXPECT_EQ(Tree().IsExpandState(), c.expanded);
        EXPECT_EQ(Expanded(), std::vector<bool>(6, c.expanded));
        SwitchAwayAndBack();
        EXPECT_EQ(Numbers().size(), 6u);
        EXPECT_EQ(Expanded(), std::vector<bool>(6, c.expanded));
        EXPECT_EQ(Tree().currentItem(), NumberItem(2));
    }
}

TEST_F(LangXrefView, TheSelectionComesBackAfterARebuildWhileItsNumberIsUsed)
{
    OpenWithUses();
    Click(NumberItem(1)->child(1));
    SwitchAwayAndBack();
    EXPECT_EQ(Tree().currentItem(), NumberItem(1)->child(1));
    EXPECT_EQ(CLangXrefTreeCtrl::ObjectOf(Tree().currentItem()), m_messages[0]);

    Click(NumberItem(4));
    SwitchAwayAndBack();
    EXPECT_EQ(Tree().currentItem(), NumberItem(4));

    // The message text gives up its text while another window is in front: number 1 keeps
    // the static text, which is not what was selected, so the number is.
    Click(NumberItem(1)->child(1));
    ASSERT_TRUE(ActivateViewOfKind(kViewBlockList, std::nullopt, true));
    m_messages[0]->text.SetLibraryIndex(0);
    App().GetMainFrame()->OnCommand(kCrossReferenceCommand);
    EXPECT_EQ(Users(1), std::vector<DBase*>{StaticText()});
    EXPECT_EQ(Tree().currentItem(), NumberItem(1));
}

TEST_F(LangXrefView, ANumberItemOpensNothingAndItsMenuHasNoEdit)
{
    OpenWithUses();
    Click(NumberItem(2));
    const size_t windows = Windows();
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Enter", [this] { QTest::keyClick(&Tree(), Qt::Key_Return); }},
        {"Alt+Enter", [this] { QTest::keyClick(&Tree(), Qt::Key_Return, Qt::AltModifier); }},
        {"double click", [this] { QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, Centre(NumberItem(2))); }},
        {"Edit command", [this] { App().GetMainFrame()->OnCommand(CLangXrefTreeCtrl::kEdit); }},
    };
    for (const auto& [name, open] : ways) {
        SCOPED_TRACE(name);
        open();
        QCoreApplication::processEvents();
        EXPECT_EQ(Windows(), windows);
        EXPECT_EQ(GetActiveChildFrame(), m_view->GetFrame());
        EXPECT_EQ(Tree().currentItem(), NumberItem(2));
    }
    EXPECT_EQ(RightClick(NumberItem(2)), "Expand All, Collapse");
    EXPECT_EQ(RightClick(NumberItem(2)->child(0)), "&Edit!, Expand All, Collapse");
    EXPECT_EQ(Tree().currentItem(), NumberItem(2)->child(0)) << "the right click selects";
    EXPECT_FALSE(DocumentModified());
}

TEST_F(LangXrefView, EachWayToEditAnObjectOpensItsBlockEditorWithTheObjectSelected)
{
    OpenWithUses();
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Enter", [this] { QTest::keyClick(&Tree(), Qt::Key_Return); }},
        {"Alt+Enter", [this] { QTest::keyClick(&Tree(), Qt::Key_Return, Qt::AltModifier); }},
        {"double click",
         [this] { QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, Centre(NumberItem(1)->child(0))); }},
        {"menu", [this] { RightClick(NumberItem(1)->child(0), "&Edit"); }},
    };
    for (const auto& [name, open] : ways) {
        SCOPED_TRACE(name);
        Click(NumberItem(1)->child(0));
        open();
        QCoreApplication::processEvents();
        auto* editor = dynamic_cast<CViewGraph*>(FindViewOfKind(kViewGraphicBlockEditor, 1));
        ASSERT_NE(editor, nullptr);
        std::vector<DBase*> selection;
        editor->CollectSelection(selection);
        EXPECT_EQ(selection, std::vector<DBase*>{StaticText()});
        ASSERT_NE(GetActiveChildFrame(), m_view->GetFrame());
        GetActiveChildFrame()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(FindViewOfKind(kViewGraphicBlockEditor, 1), nullptr);
        App().GetMainFrame()->OnCommand(kCrossReferenceCommand);
    }
    EXPECT_FALSE(DocumentModified());
}

TEST_F(LangXrefView, AnObjectRemovedMeanwhileIsNotOpenedAndTheTreeIsBuiltAgain)
{
    OpenWithUses();
    Click(NumberItem(1)->child(1));
    // A dialog run from the menus takes the message text away while the view is in front.
    ASSERT_TRUE(Table(3)->RemoveText(2));
    const size_t windows = Windows();
    QTest::keyClick(&Tree(), Qt::Key_Return);
    EXPECT_EQ(Windows(), windows);
    EXPECT_EQ(Users(1), std::vector<DBase*>{StaticText()});
    EXPECT_EQ(Tree().currentItem(), NumberItem(1));
}

TEST_F(LangXrefView, WithoutALanguageTheTreeStaysEmpty)
{
    OpenWithUses();
    ASSERT_TRUE(ActivateViewOfKind(kViewBlockList, std::nullopt, true));
    ASSERT_TRUE(Project().RemoveLanguage(0));
    ASSERT_TRUE(Project().RemoveLanguage(kChinese));
    ASSERT_EQ(Project().GetCurrentTextTable(), nullptr);
    ASSERT_TRUE(ActivateViewOfKind(kViewLangXref, std::nullopt, true));
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    EXPECT_EQ(Tree().currentItem(), nullptr);
}

TEST_F(LangXrefView, TheToolTipAsksForARightClickOverAnItemWhileToolTipsAreOn)
{
    OpenWithUses();
    EXPECT_EQ(Hover(Centre(NumberItem(3))), "Right-click to edit.");
    EXPECT_EQ(Tree().GetBubble().pos(), Tree().viewport()->mapToGlobal(Centre(NumberItem(3))) + QPoint(0, 16));
    EXPECT_EQ(Hover(Centre(NumberItem(3)->child(0))), "Right-click to edit.");
    EXPECT_EQ(Hover(QPoint(4, Tree().viewport()->height() - 4)), "") << "below the last item";
    App().GetMainFrame()->SetShowToolTips(false);
    EXPECT_EQ(Hover(Centre(NumberItem(3))), "");
}

// The tip stayed above every window once a double click had opened the object's editor,
// and above the menu of a right click.
TEST_F(LangXrefView, TheToolTipGoesWhenAnObjectOpensOrTheMenuComes)
{
    OpenWithUses();
    const auto shown = [this] {
        const CBubble& bubble = Tree().GetBubble();
        return bubble.isVisible() || bubble.GetTimer().isActive();
    };
    QTreeWidgetItem* object = NumberItem(1)->child(0);
    ASSERT_EQ(Hover(Centre(object)), "Right-click to edit.");
    EXPECT_NE(RightClick(object), "no menu");
    EXPECT_FALSE(shown());

    App().GetMainFrame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(App().GetMainFrame()));
    ASSERT_EQ(Hover(Centre(object)), "Right-click to edit.");
    Tree().GetBubble().OnTimer();
    ASSERT_TRUE(Tree().GetBubble().isVisible());
    QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, Centre(object));
    QCoreApplication::processEvents();
    ASSERT_NE(FindViewOfKind(kViewGraphicBlockEditor, 1), nullptr);
    EXPECT_FALSE(shown());
}

} // namespace
} // namespace td::test
