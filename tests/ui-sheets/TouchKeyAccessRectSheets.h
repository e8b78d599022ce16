#pragma once
// The sheets that host the touch key's general and access pages, the multiple choice's
// access page and the rectangle's general page over working copies of real objects, each
// describing its items from the pages' binding rows, and the fixture that places the
// objects in the graphic block of a populated project of the model a test names.

#include "core/Validation.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrTouchKey.h"
#include "project/ProjectFile.h"
#include "support/TempDir.h"
#include "ui-sheets/SheetFixture.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/DiaGrRectGeneral.h"
#include "ui/sheets/DiaGrTouchKeyGeneral.h"
#include "ui/sheets/DiaInputSecurity.h"

#include <QTabBar>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace td::test {

inline constexpr uint32_t kSheetTitle = 14780;
inline constexpr uint32_t kGeneralCaption = 21155;

class TouchKeySheet : public ObjectSheet<DGrTouchKey> {
public:
    explicit TouchKeySheet(DGrTouchKey& key) : ObjectSheet(kSheetTitle, key)
    {
        general = new DiaGrTouchKeyGeneral(kGeneralCaption);
        AddPage(general);
        access = AddAccessPage<DiaInputSecurity>(*this, Copy().SecurityLevel().IsSupported());
    }
    IOAddressEntry* GetBinder() override { return &m_binder; }
    bool DescribeItem(int n, FieldBinding& record) override
    {
        return DescribeRows(n, record, general, DiaGrTouchKeyGeneral::kRows, Copy()) ||
               DescribeRows(n, record, access, DiaInputSecurity::kTouchKeyRows, Copy());
    }

    DiaGrTouchKeyGeneral* general;
    DiaInputSecurity* access;

private:
    IOAddressEntry m_binder;
};

class MultipleChoiceAccessSheet : public ObjectSheet<DGrMultipleChoice> {
public:
    explicit MultipleChoiceAccessSheet(DGrMultipleChoice& choice) : ObjectSheet(kSheetTitle, choice)
    {
        access = AddAccessPage<DiaInputSecurity>(*this, Copy().securityLevel.IsSupported());
    }
    bool DescribeItem(int n, FieldBinding& record) override
    {
        return DescribeRows(n, record, access, DiaInputSecurity::kMultipleChoiceRows, Copy());
    }

    DiaInputSecurity* access;
};

class RectangleSheet : public ObjectSheet<DGrRectangle> {
public:
    explicit RectangleSheet(DGrRectangle& rectangle) : ObjectSheet(kSheetTitle, rectangle)
    {
        general = new DiaGrRectGeneral(kGeneralCaption);
        AddPage(general);
    }
    bool DescribeItem(int n, FieldBinding& record) override
    {
        return DescribeRows(n, record, general, DiaGrRectGeneral::kRows, Copy());
    }
    // The model's check names the field it refuses, so that the sheet shows its control.
    bool CheckEditedObject(DDataField*& failing) override
    {
        failing = nullptr;
        TOGrRectangle* family = DGrRectangle::Converter();
        return !family || CheckValidationCode(family->CheckAll(Copy(), failing));
    }

    DiaGrRectGeneral* general;
};

class HostedPageTest : public SheetTest {
protected:
    // The populated project of the model in place of the fixture's.
    void UseModel(const std::string& model)
    {
        m_populated.reset();
        m_populated.emplace(model);
    }
    // The object at the head of the graphic block, its changes so far forgotten.
    template <class T>
    T& Place(T* object)
    {
        EXPECT_TRUE(GraphicBlock().AddHead(object));
        object->SetModified(false);
        m_document.modified = false;
        return *object;
    }
    // The sheet shown over the object, as the object's launcher shows it.
    template <class Sheet>
    static std::unique_ptr<Sheet> Open(typename Sheet::Object& object)
    {
        auto sheet = std::make_unique<Sheet>(object);
        sheet->show();
        QApplication::setActiveWindow(sheet.get());
        return sheet;
    }
    // A click on the page's tab.
    static void ShowPage(CPropertySheetGeneral& sheet, CPropertyPageGeneral* page)
    {
        auto* tabs = sheet.findChild<QTabWidget*>();
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs->indexOf(page)).center());
    }
    // Chooses the item of the combo box with the text as the user does.
    static void Choose(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text, Qt::MatchExactly);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        emit combo->textActivated(text);
    }
    static std::string FileBytes(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string ProjectBytes()
    {
        const auto path = m_temp / "project.hna";
        EXPECT_TRUE(WriteProjectFile(Project(), path));
        return FileBytes(path);
    }

    TempDir m_temp;
};

} // namespace td::test
