#pragma once
// The fixture of the tests of the list views that edit one object in a panel above the
// list (time channels, alarm groups): the view opened through the document's command, its
// rows and selections made as a user makes them.

#include "BlockDialogFixture.h"

#include "project/ProjectFile.h"
#include "support/PopulatedProject.h"
#include "support/ReplaceText.h"
#include "ui/controls/CJQListCtrlUni.h"
#include "ui/project/CListPanelView.h"
#include "ui/shell/ViewOpening.h"

#include <QApplication>

namespace td::test {

template <typename View>
class ListPanelTest : public BlockDialogTest {
protected:
    static constexpr uint32_t kEditCopy = 57634;
    static constexpr uint32_t kEditCut = 57635;
    static constexpr uint32_t kEditPaste = 57637;

    View* OpenView(uint32_t command, int32_t kind)
    {
        App().GetMainFrame()->OnCommand(command);
        m_view = dynamic_cast<View*>(FindViewOfKind(kind));
        // The focus the commands give is looked for in the active window.
        if (m_view) {
            m_view->window()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(m_view->window()));
        }
        return m_view;
    }
    CJQListCtrlUni& List() { return *m_view->GetList(); }
    std::string Row(int row) { return RowText(List(), row); }
    int Rows() { return List().topLevelItemCount(); }
    void ClickRow(int row) { ClickListRow(List(), row); }
    // Adds the row to the selection as Ctrl and a click do.
    void CtrlClickRow(int row)
    {
        QTreeWidgetItem* item = List().topLevelItem(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::ControlModifier, List().visualItemRect(item).center());
    }
    std::vector<int> Selected() { return List().GetSelectedItems(Rows()); }
    bool Enabled(int32_t id) { return Item(*m_view, id)->isEnabled(); }
    // A menu command with the list focused.
    void ListCommand(uint32_t id)
    {
        List().setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        App().GetMainFrame()->OnCommand(id);
    }
    void TypeInto(int32_t id, const QString& text) { test::Type(Item<QLineEdit>(*m_view, id), text); }
    // The project's bytes are those it had (without printing both on a failure).
    void ExpectBytesAsBefore(const std::string& before) { EXPECT_TRUE(SavedBytes() == before) << "the project changed"; }

    View* m_view = nullptr;
};

} // namespace td::test
