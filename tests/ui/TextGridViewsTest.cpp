// The text library grid inside a project window of the running shell: what the other
// views of the document hear when the current column changes and when a text is stored.

#include "ui/ShellFixture.h"

#include "objects/lists/CLangChange.h"
#include "objects/lists/LanguageDisplaySeam.h"
#include "project/DProject.h"
#include "ui/controls/CEditItemUni.h"
#include "ui/controls/CJQListCtrlUniCell.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDView.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"

#include <QTreeWidgetItem>

#include <utility>
#include <vector>

namespace td::test {
namespace {

// Two recording views are opened on one project document, and a language grid is placed inside the
// first of them. Each view logs the sender and hint of the updates it gets, in order of arrival,
// and drops the object argument. Comparing whole logs therefore catches a missing, repeated or
// reordered notification as well as a wrong sender. The logs are cleared between the column change
// and the edit, so each comparison covers one action.
class HintSenderView : public QWidget, public CKDView {
public:
    void OnUpdate(CKDView* sender, int32_t hint, DBase*) override { updates.emplace_back(sender, hint); }
    std::vector<std::pair<CKDView*, int32_t>> updates;
};

using Updates = std::vector<std::pair<CKDView*, int32_t>>;

class TextGridViews : public ShellTest {};

TEST_F(TextGridViews, TheViewsHearTheCurrentColumnAndAStoredText)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = App().GetDocTemplate()->OpenDocumentFile(WriteProject("grid.hna").string());
    ASSERT_NE(document, nullptr);
    DProject& project = *document->GetProject();
    ASSERT_EQ(project.AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(project.AddLanguage(nullptr, "German"), 1);
    const int32_t number = project.AddLibraryText("Start", false);

    // Both frames are given this factory, so the casts below find recording views whichever view
    // kind is asked for.
    const ViewFactory factory = [](CKDWinDoc&) -> QWidget* { return new HintSenderView; };
    CMainFrame& frame = *App().GetMainFrame();
    auto* owner = dynamic_cast<HintSenderView*>(frame.CreateViewFrame(kViewTextLibrary, &factory));
    auto* other = dynamic_cast<HintSenderView*>(frame.CreateViewFrame(kViewAlarms, &factory));
    ASSERT_NE(owner, nullptr);
    ASSERT_NE(other, nullptr);
    // The parent decides which view counts as the grid's own: owner is later expected as the
    // sender of the edit's object and language hints.
    auto* grid = new CJQListCtrlUniCell(owner);
    // The first argument matches the language indexes AddLanguage returned, with -1 for the number
    // column, so language 1 (German) sits in column 2.
    grid->InsertColumn(-1, 0, "No", 40);
    grid->InsertColumn(0, 1, "English", 120);
    grid->InsertColumn(1, 2, "German", 120);
    auto* item = new QTreeWidgetItem(QStringList{QString::number(number), "Start", "Start"});
    item->setData(0, Qt::UserRole, number);
    grid->addTopLevelItem(item);
    grid->show();

    EXPECT_EQ(grid->SetCurrentCellColumn(2), 2);
    EXPECT_EQ(grid->SetCurrentCellColumn(2), 2) << "the same column again is no change";
    // Two calls, but one entry: only the first moved the current column. The sender is null, so
    // the grid's own view hears this hint too.
    const Updates column{{nullptr, CJQListCtrlUniCell::kCurrentColumnHint}};
    EXPECT_EQ(owner->updates, column);
    EXPECT_EQ(other->updates, column);

    owner->updates.clear();
    other->updates.clear();
    // Flag 0 is set on purpose, because finding it clear at the end then shows that the edit reset
    // it. The modified flag is cleared for the opposite check.
    project.GetLangChange().SetChanged(0);
    document->SetModifiedFlag(false);
    ASSERT_TRUE(grid->SelectCell(0, 1));
    grid->BeginEdit();
    ASSERT_NE(grid->GetEditor(), nullptr);
    grid->GetEditor()->setText("Go");
    grid->EndEdit(true);
    // Selecting the cell made column 1 current again. The list's own view is the sender of
    // the language hints and does not hear them.
    EXPECT_EQ(other->updates, (Updates{{nullptr, CJQListCtrlUniCell::kCurrentColumnHint},
                                       {owner, kObjectsChangedHint},
                                       {nullptr, CJQListCtrlUniCell::kTextsChangedHint},
                                       {owner, CJQListCtrlUniCell::kLanguageTextsHint}}));
    EXPECT_EQ(owner->updates, (Updates{{nullptr, CJQListCtrlUniCell::kCurrentColumnHint},
                                       {nullptr, CJQListCtrlUniCell::kTextsChangedHint}}));
    EXPECT_FALSE(project.GetLangChange().TestAndReset(0)) << "the structure flag was reset";
    EXPECT_TRUE(document->IsModified());
}

} // namespace
} // namespace td::test
