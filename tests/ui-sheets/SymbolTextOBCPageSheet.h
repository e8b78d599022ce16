#pragma once
// The fixture of the symbol, text and OBC page tests: a framework sheet over a real object
// of the populated project's graphic block that hosts the pages under test with their
// binding rows and the sheet's three I/O address groups, and a player of the symbol
// selection dialog that answers a set name.

#include "ui-sheets/SheetFixture.h"

#include "project/DProject.h"
#include "project/ProjectFile.h"
#include "support/TempDir.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/dialogs/ObjectSheet.h"
#include "support/SymbolSelectUser.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace td::test {

template <class T>
class PageSheet : public ObjectSheet<T> {
public:
    static constexpr uint32_t kTitle = 14780;

    explicit PageSheet(T& object) : ObjectSheet<T>(kTitle, object) {}

    template <class Page>
    Page* Add(Page* page)
    {
        this->AddPage(page);
        return page;
    }
    // Adds the page; its binding rows follow those of the pages added before.
    template <class Page>
    Page* AddBound(Page* page)
    {
        m_describers.push_back(
            [page](int n, FieldBinding& record, T& copy) { return page->DescribeItem(n, record, copy); });
        return Add(page);
    }

    IOAddressEntry* GetBinder() override { return signal.GetField() ? &signal : nullptr; }
    bool DescribeItem(int n, FieldBinding& record) override
    {
        for (const auto& describe : m_describers) {
            int rows = 0;
            FieldBinding probe;
            while (describe(rows, probe, this->Copy()))
                ++rows;
            if (n < rows)
                return describe(n, record, this->Copy());
            n -= rows;
        }
        record.Clear();
        return false;
    }

    // The sheet's I/O address groups: the object's signal, then the second and third.
    IOAddressEntry signal;
    IOAddressEntry second;
    IOAddressEntry third;
    // What the sheet stores of a page when it applies the object.
    std::function<void()> applySizes;

protected:
    void StoreBinders() override
    {
        for (IOAddressEntry* entry : {&signal, &second, &third})
            entry->UpdateData(true);
    }
    void PrepareApply() override
    {
        if (applySizes)
            applySizes();
    }

private:
    std::vector<std::function<bool(int, FieldBinding&, T&)>> m_describers;
};

class GraphicPageTest : public SheetTest {
protected:
    // The populated project of another model in place of the fixture's.
    void UseModel(const std::string& model)
    {
        m_populated.reset();
        m_populated.emplace(model);
    }
    // Answers the symbol selection dialog from now on.
    void InstallChooser() { m_chooser.Start(); }
    // A new object at the tail of the graphic block.
    template <class T>
    T& AddToBlock(T* object)
    {
        EXPECT_TRUE(GraphicBlock().AddTail(object));
        return *object;
    }
    // Shows the sheet and brings the page to the front as the user does.
    template <class T>
    static void Show(PageSheet<T>& sheet, CPropertyPageGeneral* page)
    {
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        EXPECT_TRUE(sheet.SetActivePage(page));
    }
    // A click on the button's indicator, which a check box or radio button takes.
    static void ClickButton(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }
    // Saves the project, reopens the file and saves it again: the graphic block's section
    // holds the line and both saves of it are the same bytes.
    void ExpectRoundTrip(const std::string& line)
    {
        TempDir temp;
        ASSERT_TRUE(WriteProjectFile(Project(), temp / "first.hna"));
        std::unique_ptr<DProject> reopened = OpenProjectFile(temp / "first.hna");
        ASSERT_NE(reopened, nullptr);
        ASSERT_TRUE(WriteProjectFile(*reopened, temp / "second.hna"));
        const std::string section = GraphicBlockSection(FileBytes(temp / "first.hna"));
        EXPECT_NE(section.find(line), std::string::npos);
        EXPECT_TRUE(section == GraphicBlockSection(FileBytes(temp / "second.hna")));
    }
    static std::string FileBytes(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    SymbolSelectUser m_chooser;
};

} // namespace td::test
