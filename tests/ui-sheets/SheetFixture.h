#pragma once
// The fixture of the object sheet tests: a populated TAVIRO70_420 project over the real
// internal-variables driver (bits M8192.., words D8192..), the registered sheets and
// function pages, a scripted prompt that records every message, and a document whose
// modified mark the sheets set.

#include "core/ActiveDocumentSeam.h"
#include "core/DFuncContainer.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "project/ProjectFixture.h"
#include "support/PopulatedProject.h"
#include "support/ReplaceText.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/CTabCtrlGeneral.h"
#include "ui/dialogs/ObjectSheet.h"
#include "ui/sheets/DiaDynamics.h"
#include "ui/sheets/SharedPages.h"
#include "ui/sheets/ObjectSheets.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

namespace td::test {

inline constexpr const char* kWord = "D8192";
inline constexpr const char* kWord2 = "D8193";
inline constexpr const char* kBit = "M8192";

// The section of the block of the kind ("GraphicBlock", "TextBlock") and number in a saved
// project text; empty when there is none.
inline std::string BlockSection(const std::string& text, const std::string& kind, int32_t no)
{
    const size_t number = text.find("\n        No=" + std::to_string(no) + "\n");
    const size_t start = text.rfind("[[[" + kind + "]]]", number);
    const size_t end = text.find("\n        [[[", number);
    return number == std::string::npos || start == std::string::npos ? std::string() : text.substr(start, end - start);
}

// The section of the populated project's graphic block in a saved project text.
inline std::string GraphicBlockSection(const std::string& text)
{
    return BlockSection(text, "GraphicBlock", PopulatedProject::kGraphicBlockNo);
}

class Document : public ActiveDocument {
public:
    bool IsModified() const override { return modified; }
    void SetModified(bool on) override { modified = on; }
    bool modified = false;
};

// A sheet of the object with the dynamics page alone.
template <class T>
class DynamicsSheet : public ObjectSheet<T> {
public:
    static constexpr uint32_t kTitle = 14780;

    explicit DynamicsSheet(T& object) : ObjectSheet<T>(kTitle, object)
    {
        dynamics = AddDynamicsPage(*this, this->Copy());
    }
    DiaDynamics* dynamics;
};

class SheetTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("Intern", true);
        m_populated.emplace("TAVIRO70_420");
        RegisterObjectSheets();
        m_previousDocument = SetActiveDocument(&m_document);
    }
    void TearDown() override
    {
        SetActiveDocument(m_previousDocument);
        m_populated.reset();
        ProjectTest::TearDown();
    }

    DProject& Project() { return m_populated->Project(); }
    DBlock& GraphicBlock() { return *GetBlockContainer()->FindBlock(PopulatedProject::kGraphicBlockNo); }
    // Null where the model has no text blocks.
    DBlock* TextBlock() { return GetBlockContainer()->FindBlock(PopulatedProject::kTextBlockNo); }
    // The block's first object of the class.
    template <class T>
    T* Find()
    {
        DContainer::Position position;
        for (DBase* child = GraphicBlock().GetFirst(position); child; child = GraphicBlock().GetNext(position))
            if (auto* typed = dynamic_cast<T*>(child))
                return typed;
        return nullptr;
    }

    // The object's first function of the type; null when it has none.
    template <class T>
    static T* FunctionOf(const DBase& object)
    {
        if (DFuncContainer* functions = object.GetFunctions()) {
            DContainer::Position position;
            for (DBase* child = functions->GetFirst(position); child; child = functions->GetNext(position))
                if (child->GetTypeId() == T::kTypeId)
                    return static_cast<T*>(child);
        }
        return nullptr;
    }
    static int32_t FunctionCount(const DBase& object)
    {
        return object.GetFunctions() ? object.GetFunctions()->GetCount() : 0;
    }
    static int32_t CountOf(const DBase& object, int32_t typeId)
    {
        int32_t count = 0;
        if (DFuncContainer* functions = object.GetFunctions()) {
            DContainer::Position position;
            for (DBase* child = functions->GetFirst(position); child; child = functions->GetNext(position))
                count += child->GetTypeId() == typeId ? 1 : 0;
        }
        return count;
    }

    // Replaces the edit's text as a user does, also with characters no key names.
    static void TypeAny(QLineEdit* edit, const QString& text)
    {
        Type(edit, "");
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &release);
        }
    }
    // Opens the object's dynamics sheet and turns to the tab as the user does.
    template <class T>
    static std::unique_ptr<DynamicsSheet<T>> OpenDynamics(T& object, DiaDynamics::FunctionKind tab)
    {
        auto sheet = std::make_unique<DynamicsSheet<T>>(object);
        EXPECT_NE(sheet->dynamics, nullptr);
        sheet->show();
        QApplication::setActiveWindow(sheet.get());
        EXPECT_TRUE(sheet->SetActivePage(sheet->dynamics));
        ShowTab(*sheet->dynamics, tab);
        return sheet;
    }
    // A click on the tab.
    static void ShowTab(DiaDynamics& dynamics, DiaDynamics::FunctionKind tab)
    {
        QTabBar* bar = dynamics.TabControl()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(dynamics.TabOf(tab)).center());
    }
    static void Click(CPropertySheetGeneral& sheet, QDialogButtonBox::StandardButton which)
    {
        QTest::mouseClick(sheet.GetButton(which), Qt::LeftButton);
    }

    Document m_document;
    ActiveDocument* m_previousDocument = nullptr;
    std::optional<PopulatedProject> m_populated;
};

} // namespace td::test
