#pragma once
// The fixture of the front panel dialog tests: the real shell with a fixture project
// (tests/data/panels) opened as a document, views that record the hints they are told,
// and the check that a project saves, reopens and saves again byte for byte.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "project/DProject.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DQkeyContainer.h"
#include "project/ProjectFile.h"
#include "setup/DSetup.h"
#include "support/ClickButton.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDView.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ViewKind.h"

#include <QAbstractButton>
#include <QTest>
#include <QTreeWidget>

#include <utility>
#include <vector>

namespace td::test {

class HintRecorder : public QWidget, public CKDView {
public:
    void OnUpdate(CKDView*, int32_t hint, DBase* object) override { hints.emplace_back(hint, object); }
    std::vector<int32_t> Hints() const
    {
        std::vector<int32_t> numbers;
        for (const auto& [hint, object] : hints)
            numbers.push_back(hint);
        return numbers;
    }
    std::vector<std::pair<int32_t, DBase*>> hints;
};

class PanelTest : public ShellTest {
protected:
    // The 70-line model with local, global and keyboard keys; the 30-line one with key fields.
    static constexpr const char* kKeysProject = "keys.hna";
    static constexpr const char* kKeyFieldProject = "keyfields.hna";
    static constexpr int32_t kGraphicBlockNo = 3;
    static constexpr int32_t kTextBlockNo = 7;

    // A fixture of tests/data/panels, or of the folder given.
    void OpenFixture(const char* name, const char* folder = "panels")
    {
        Settings().WriteProfileInt("General", "BlockListAsDefault", 1);
        ASSERT_TRUE(Start());
        const std::filesystem::path path = m_temp / name;
        std::filesystem::copy_file(std::filesystem::path(TD_TEST_DATA_DIR) / folder / name, path);
        m_document = App().GetDocTemplate()->OpenDocumentFile(path.string());
        ASSERT_NE(m_document, nullptr);
        m_document->SetModifiedFlag(false);
    }

    DProject& Project() { return *m_document->GetProject(); }
    bool DocumentModified() const { return m_document->IsModified(); }

    // A window of the kind on the document whose view records what it is told.
    HintRecorder& Recorder(int32_t kind)
    {
        const ViewFactory factory = [](CKDWinDoc&) -> QWidget* { return new HintRecorder; };
        auto* view = dynamic_cast<HintRecorder*>(App().GetMainFrame()->CreateViewFrame(kind, &factory));
        EXPECT_NE(view, nullptr);
        return *view;
    }

    // The project as written now, and once more after reopening that file.
    std::string SavedBytes()
    {
        const std::filesystem::path first = m_temp / "first.hna";
        EXPECT_TRUE(WriteProjectFile(Project(), first));
        return ReadBytes(first);
    }
    void ExpectReopensEqualAndResavesIdentical()
    {
        const std::filesystem::path first = m_temp / "first.hna", second = m_temp / "second.hna";
        ASSERT_TRUE(WriteProjectFile(Project(), first));
        std::unique_ptr<DProject> reopened = OpenProjectFile(first);
        ASSERT_NE(reopened, nullptr);
        ASSERT_TRUE(WriteProjectFile(*reopened, second));
        EXPECT_EQ(ReadBytes(first), ReadBytes(second));
    }

    // The project's first expansion keyboard.
    DQkey* FirstKeyboard()
    {
        auto& setup = *dynamic_cast<DSetup*>(Project().GetPart(DProject::Part::Setup));
        auto* keyboards = dynamic_cast<DQkeyContainer*>(setup.GetMember(DSetup::QkeyContainer));
        return keyboards ? dynamic_cast<DQkey*>(keyboards->GetFirst()) : nullptr;
    }

    // A list row's texts joined by "|".
    static std::string RowText(const QTreeWidget& list, int row)
    {
        QStringList texts;
        const QTreeWidgetItem* item = list.topLevelItem(row);
        for (int column = 0; item && column < list.columnCount(); ++column)
            texts << item->text(column);
        return texts.join('|').toStdString();
    }
    // Clicks the row as a user does.
    static void ClickListRow(QTreeWidget& list, int row)
    {
        QTreeWidgetItem* item = list.topLevelItem(row);
        ASSERT_NE(item, nullptr);
        list.scrollToItem(item);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
    }

    template <typename Widget = QWidget>
    static Widget* Item(const QWidget& dialog, int32_t id)
    {
        auto* widget = qobject_cast<Widget*>(FindDialogItem(&dialog, id));
        EXPECT_NE(widget, nullptr) << "no item " << id;
        return widget;
    }
    static void Click(const QWidget& dialog, int32_t id)
    {
        auto* button = Item<QAbstractButton>(dialog, id);
        ASSERT_NE(button, nullptr);
        if (button->isCheckable())
            ClickIndicator(button);
        else
            QTest::mouseClick(button, Qt::LeftButton);
    }

    CKDWinDoc* m_document = nullptr;
};

} // namespace td::test
