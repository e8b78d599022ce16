// Apply follows the user's typing: in every page of every screen object's sheet, opened
// through the object's EditProperties on the populated project, the first key typed into an
// edit that changes its text enables the sheet's Apply button while the edit keeps the
// focus, as a click on a check box or a choice in a list does.

#include "ui-sheets/BoundSheetTest.h"

#include "ui/dialogs/CPropertyPageGeneral.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include <string>
#include <vector>

namespace td::test {
namespace {

class ApplyWhileTyping : public BoundSheetTest {
protected:
    static QPushButton* Apply(CPropertySheetGeneral& sheet) { return sheet.GetButton(QDialogButtonBox::Apply); }
    static void TurnTo(CPropertySheetGeneral& sheet, int index)
    {
        QTabBar* tabs = SheetTabs(&sheet)->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    // Types one character the edit takes at the end of its text; false when it takes none.
    static bool TypeOneKey(QLineEdit* edit)
    {
        edit->setFocus(Qt::TabFocusReason);
        edit->end(false);
        for (const Qt::Key key : {Qt::Key_1, Qt::Key_A}) {
            const QString before = edit->text();
            QTest::keyClick(edit, key);
            if (edit->text() != before)
                return true;
        }
        return false;
    }
    // The edits of the page a user types into, each named by its item id or class.
    static std::vector<QLineEdit*> Edits(QWidget* page)
    {
        std::vector<QLineEdit*> edits;
        for (QLineEdit* edit : page->findChildren<QLineEdit*>())
            if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly())
                edits.push_back(edit);
        return edits;
    }
    static std::string NameOf(QWidget* widget)
    {
        for (QWidget* item = widget; item; item = item->parentWidget())
            if (item->property("dialogItemId").isValid())
                return std::to_string(item->property("dialogItemId").toInt());
        return widget->metaObject()->className();
    }
};

// Every edit of every page of the sheets of the populated project's screen objects, with
// Apply made grey again before each. Before, the signal and the two values of the special
// properties on the "Dynamics" page left Apply grey while they were typed.
TEST_F(ApplyWhileTyping, EveryEditOfEveryScreenObjectsSheetEnablesApplyOnTheFirstKey)
{
    std::vector<DBase*> objects;
    DContainer::Position position;
    for (DBase* child = GraphicBlock().GetFirst(position); child; child = GraphicBlock().GetNext(position))
        objects.push_back(child);
    ASSERT_GT(objects.size(), 10u);
    for (DBase* object : objects) {
        SCOPED_TRACE(object->GetTypeId());
        Edit(*object, [&](CPropertySheetGeneral& sheet) {
            QApplication::setActiveWindow(&sheet);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
            for (int index = 0; index < sheet.GetPageCount(); ++index) {
                TurnTo(sheet, index);
                CPropertyPageGeneral* page = sheet.GetPage(index);
                // An entry of a list the edits belong to is chosen first, as a user does.
                for (QListWidget* list : page->findChildren<QListWidget*>())
                    if (list->isVisible() && list->count() > 0 && list->currentRow() < 0)
                        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                          list->visualItemRect(list->item(0)).center());
                for (QLineEdit* edit : Edits(page)) {
                    for (int other = 0; other < sheet.GetPageCount(); ++other)
                        sheet.GetPage(other)->SetModified(false);
                    ASSERT_FALSE(Apply(sheet)->isEnabled());
                    if (!TypeOneKey(edit))
                        continue;
                    EXPECT_TRUE(Apply(sheet)->isEnabled())
                        << "page " << page->Caption().toStdString() << ", edit " << NameOf(edit);
                }
            }
            Click(sheet, QDialogButtonBox::Cancel);
        });
    }
    EXPECT_FALSE(m_document.modified);
}

} // namespace
} // namespace td::test
