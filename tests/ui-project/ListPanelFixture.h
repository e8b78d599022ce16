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

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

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

    // The keys fixture with its Unicode language (table 1001) cut out, written to the
    // temporary folder; empty when the fixture is not as expected.
    std::filesystem::path WriteKeysWithoutUnicodeLanguage()
    {
        std::string text = this->ReadBytes(std::filesystem::path(TD_TEST_DATA_DIR) / "panels" / kKeysProject);
        const size_t number = text.find("        No=1001\n");
        const size_t start = number == std::string::npos ? number : text.rfind("        [[[Text library table]]]", number);
        const size_t end = number == std::string::npos
                               ? number
                               : std::min(text.find("\n        [[[", number), text.find("\n    [[", number));
        EXPECT_NE(start, std::string::npos);
        EXPECT_NE(end, std::string::npos);
        if (start == std::string::npos || end == std::string::npos)
            return {};
        text.erase(start, end + 1 - start);
        const std::filesystem::path path = this->m_temp / kKeysProject;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // That project with the 8-bit language "Deutsch" (index 1, table 1001) beside English:
    // English's texts, but the German wordings given by text number. Saved as
    // languages.hna and opened as a document, English current; the file's path, empty
    // when something failed.
    std::filesystem::path OpenKeysInTwoLanguages(std::initializer_list<std::pair<int32_t, const char*>> german)
    {
        this->Settings().WriteProfileInt("General", "BlockListAsDefault", 1);
        if (!this->Start())
            return {};
        const std::filesystem::path keys = WriteKeysWithoutUnicodeLanguage();
        const std::filesystem::path path = this->m_temp / "languages.hna";
        {
            std::unique_ptr<DProject> project = keys.empty() ? nullptr : OpenProjectFile(keys);
            if (!project)
                return {};
            CurrentProjectScope current(project.get());
            if (project->AddLanguage(project->GetTextTable(0), "Deutsch") != 1)
                return {};
            for (const auto& [number, wording] : german) {
                if (!project->SetLibraryText(number, wording, 1))
                    return {};
            }
            project->SetCurrentLanguage(0, false);
            if (!WriteProjectFile(*project, path))
                return {};
        }
        this->m_document = this->OpenProjectDocument(path);
        if (!this->m_document)
            return {};
        this->m_document->SetModifiedFlag(false);
        return path;
    }

    View* m_view = nullptr;
};

} // namespace td::test
