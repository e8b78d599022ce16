// Block and group templates with real files in a temporary folder: the proposed name, the
// file a save writes, loading into the same and into another model and driver, the
// project's own symbols, the files that are refused with and without a word, a failed
// write, and the group templates of the graphic editor's library command.

#include "BlockDialogFixture.h"

#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrDigSymbol.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "project/BlockTemplates.h"
#include "project/DProject.h"
#include "project/ProjectFile.h"
#include "render/TerminalDrawContext.h"
#include "support/BlockObjects.h"
#include "ui-graphic/GraphEditorFixture.h"
#include "ui/project/CDlgBlockTemplates.h"
#include "ui/project/CDlgGrGroupTemplates.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

namespace td::test {
namespace {

constexpr const char* kHeaderLine = "; TAVIRO PROG import/export file";

class BlockTemplates : public BlockDialogTest {
protected:
    // The key-field project: graphic block 3 "Pumps" shows the symbols VALVE and PUMP; a
    // third symbol, SPARE, no object shows.
    void OpenSymbolsProject()
    {
        OpenFixture(kKeyFieldProject);
        DSymbolContainer* symbols = GetSymbolContainer();
        ASSERT_NE(symbols->FindSymbol("VALVE"), nullptr);
        ASSERT_NE(symbols->FindSymbol("PUMP"), nullptr);
        DSymbol spare;
        spare.CopyFrom(*symbols->FindSymbol("VALVE"));
        spare.name.SetText("SPARE");
        ASSERT_NE(symbols->AddSymbol(spare), nullptr);
    }

    // Runs the dialog; once it is up, the name is typed and OK pressed. The dialog's
    // proposed name is kept in proposed.
    int Run(CDlgBlockTemplates& dialog, const std::string& name)
    {
        WhenModal([this, name](QWidget* modal) {
            auto* files = dynamic_cast<CDlgBlockTemplates*>(modal);
            ASSERT_NE(files, nullptr);
            proposed = files->GetFileNameText();
            files->SetFileNameText(name);
            files->accept();
            // A refused name leaves the dialog open: it is cancelled then.
            if (files->isVisible())
                files->reject();
        });
        return dialog.DoModal();
    }
    std::filesystem::path Save(DBlock& block, const std::string& name = "pumps.hnt")
    {
        CDlgBlockTemplates dialog(&block);
        EXPECT_TRUE(dialog.IsSaving());
        const std::filesystem::path path = m_temp / name;
        Run(dialog, path.string());
        EXPECT_TRUE(dialog.IsExported());
        return path;
    }
    std::unique_ptr<DBlock> Load(const std::filesystem::path& path)
    {
        CDlgBlockTemplates dialog(nullptr);
        EXPECT_FALSE(dialog.IsSaving());
        if (Run(dialog, path.string()) != QDialog::Accepted || !dialog.IsImported())
            return nullptr;
        return dialog.TakeImportedBlock();
    }
    static std::vector<std::string> SymbolNames(DProject& project)
    {
        auto* symbols = dynamic_cast<DSymbolContainer*>(project.GetPart(DProject::Part::Symbols));
        std::vector<std::string> names;
        for (int32_t n = 0; symbols && n < symbols->GetSymbolCount(); ++n)
            names.push_back(symbols->GetAt(n)->name.Get());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The first object of the class on the block.
    template <class T>
    static T* First(DBlock& block)
    {
        std::vector<DBase*> objects;
        block.CollectChildren(objects);
        for (DBase* object : objects)
            if (auto* found = dynamic_cast<T*>(object))
                return found;
        return nullptr;
    }

    std::string proposed;
};

TEST_F(BlockTemplates, SaveProposesASymbolNameAndWritesAOneBlockProjectWithItsSymbols)
{
    OpenSymbolsProject();
    DBlock* block = Block(kGraphicBlockNo);
    block->name.SetText("Main: Start");
    const std::filesystem::path path = Save(*block);
    EXPECT_EQ(proposed, "MainStart");
    EXPECT_EQ(CDlgBlockTemplates::BlockTemplateFolder(), m_temp.Path().string());

    EXPECT_EQ(ReadBytes(path).rfind(kHeaderLine, 0), 0u);
    std::unique_ptr<DProject> file = OpenProjectFile(path);
    ASSERT_NE(file, nullptr);
    CurrentProjectScope current(file.get());
    std::vector<int32_t> userBlocks;
    DContainer::Position at;
    for (DBase* child = GetBlockContainer()->GetFirst(at); child; child = GetBlockContainer()->GetNext(at))
        if (!static_cast<DBlock*>(child)->IsSystemBlock() && !Model().IsSystemBlockNo(static_cast<DBlock*>(child)->GetNo()))
            userBlocks.push_back(static_cast<DBlock*>(child)->GetNo());
    EXPECT_EQ(userBlocks, std::vector<int32_t>{kGraphicBlockNo});
    EXPECT_EQ(Block(kGraphicBlockNo)->name.Get(), "Main: Start");
    EXPECT_EQ(SymbolNames(*file), (std::vector<std::string>{"PUMP", "VALVE"}));
}

TEST_F(BlockTemplates, LoadedBlockIsACopyWithTheProjectsOwnSymbolsKept)
{
    OpenSymbolsProject();
    const std::filesystem::path path = Save(*Block(kGraphicBlockNo));
    // The project's VALVE changes after the save, and PUMP goes.
    DSymbolContainer* symbols = GetSymbolContainer();
    symbols->FindSymbol("VALVE")->longName.SetText("OWN VALVE");
    ASSERT_TRUE(symbols->Remove(symbols->FindSymbol("PUMP")));

    std::unique_ptr<DBlock> loaded = Load(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsGraphicBlock());
    EXPECT_EQ(loaded->GetCount(), Block(kGraphicBlockNo)->GetCount());
    EXPECT_EQ(symbols->FindSymbol("VALVE")->longName.Get(), "OWN VALVE");
    ASSERT_NE(symbols->FindSymbol("PUMP"), nullptr);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BlockTemplates, LoadIntoAnotherModelAndDriverConvertsTheAddresses)
{
    // A block of the 30-line model over the Modbus responder, with a coil on a symbol.
    ASSERT_TRUE(Start());
    m_document = App().GetDocTemplate()->OpenDocumentFile(WriteProject("responder.hna").string());
    ASSERT_NE(m_document, nullptr);
    SetCurrentProject(m_document->GetProject());
    auto* block = dynamic_cast<DGraphicBlock*>(GetBlockContainer()->CreateBlock(kGraphicBlockNo, true));
    ASSERT_NE(block, nullptr);
    auto& symbol = AddObject<DGrDigSymbol>(*block, 10, 10, 20, 20);
    symbol.IO().SetText("00001");
    ASSERT_TRUE(symbol.IO().IsValid());
    const std::filesystem::path path = Save(*block);
    Restart();

    // The 70-line model over the Beckhoff variant of the responder.
    ASSERT_TRUE(Start());
    const std::filesystem::path other = m_temp / "beckhoff.hna";
    std::ofstream(other) << "; TAVIRO PROG project\n\n[Project]\nTerminal=TAVIRO70_420\n"
                            "PLCDriver=drv_modbus_responder_bk\nPLCProtocol=ModBus S RTU\nPLCModel=Modbus\n";
    m_document = App().GetDocTemplate()->OpenDocumentFile(other.string());
    ASSERT_NE(m_document, nullptr) << (Messages().empty() ? std::string() : Messages().back());
    SetCurrentProject(m_document->GetProject());
    std::unique_ptr<DBlock> loaded = Load(path);
    ASSERT_NE(loaded, nullptr);
    auto* converted = First<DGrDigSymbol>(*loaded);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->IO().GetAddress(), "00001");
    EXPECT_TRUE(converted->IO().IsValid());
    // The block fits the new model's screen and no previous driver or model is left set.
    EXPECT_EQ(GetPreviousPlcDriver(), nullptr);
    EXPECT_EQ(GetPreviousTerminal(), nullptr);
}

TEST_F(BlockTemplates, GroupWhoseRectangleMissesItsMembersLoadsWhereTheMembersAre)
{
    // A group whose own rectangle (y 7) lies above its members (y 40 and 60), as a damaged
    // or hand-made file may have it, saved from the 30-line model.
    OpenSymbolsProject();
    auto* block = GetBlockContainer()->CreateBlock(30, true);
    ASSERT_NE(block, nullptr);
    auto group = std::make_unique<DGrGroup>(10, 7, 20, 10);
    for (const GrRect& rect : {GrRect(10, 40, 29, 49), GrRect(40, 60, 59, 69)}) {
        auto rectangle = std::make_unique<DGrRectangle>();
        rectangle->DGrObject::SetRect(rect);
        ASSERT_TRUE(group->AddMember(std::move(rectangle)));
    }
    ASSERT_TRUE(block->AddHead(group.release()));
    ASSERT_EQ(ExportBlockTemplate(*block, m_temp / "group.hnt"), TemplateResult::Ok);
    Restart();

    // Loaded into the 70-line model, the group spans its members wherever they land, and
    // the loaded block saved and loaded again puts them in the same places.
    OpenModel("TAVIRO70_420");
    const auto load = [](const std::filesystem::path& path) {
        std::unique_ptr<DBlock> loaded;
        EXPECT_EQ(ImportBlockTemplate(path, loaded), TemplateResult::Ok);
        return loaded;
    };
    const auto members = [](DBlock& loaded) {
        std::vector<GrRect> rects;
        if (auto* found = dynamic_cast<DGrGroup*>(loaded.GetFirst())) {
            for (DGrObject* member : found->GetMembers()) {
                rects.emplace_back();
                member->GetRect(rects.back());
            }
        }
        return rects;
    };
    std::unique_ptr<DBlock> first = load(m_temp / "group.hnt");
    ASSERT_NE(first, nullptr);
    const std::vector<GrRect> placed = members(*first);
    ASSERT_EQ(placed.size(), 2u);
    GrRect span = placed[0];
    span.Union(placed[1]);
    GrRect groupRect;
    static_cast<DGrGroup*>(first->GetFirst())->GetRect(groupRect);
    EXPECT_EQ(groupRect, span);
    EXPECT_GE(span.Top(), 40);

    ASSERT_EQ(ExportBlockTemplate(*first, m_temp / "again.hnt"), TemplateResult::Ok);
    std::unique_ptr<DBlock> second = load(m_temp / "again.hnt");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(members(*second), placed);
}

TEST_F(BlockTemplates, FileWithoutTheHeaderLineIsIgnoredWithoutAWord)
{
    OpenSymbolsProject();
    const std::filesystem::path path = m_temp / "plain.hnt";
    std::ofstream(path) << "[Project]\nTerminal=TAVIRO30_420\n";
    EXPECT_EQ(Load(path), nullptr);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(CDlgBlockTemplates::BlockTemplateFolder().empty());
}

TEST_F(BlockTemplates, InvalidTemplatesAreReported)
{
    OpenSymbolsProject();
    const std::filesystem::path graphic = Save(*Block(kGraphicBlockNo));
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        // The header line, then a project that does not read.
        {"broken.hnt", std::string(kHeaderLine) + "\n\n[Project]\nTerminal=NO_SUCH_MODEL\n"},
        // A project without a block.
        {"empty.hnt", std::string(kHeaderLine) + "\n\n[Project]\nTerminal=TAVIRO30_420\nPLCDriver=Intern\n"
                                                 "PLCProtocol=Intern\nPLCModel=Intern\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(m_temp / c.name) << c.content;
        m_prompt.ClearAsked();
        EXPECT_EQ(Load(m_temp / c.name), nullptr);
        EXPECT_EQ(Messages(), std::vector<std::string>{"The template was not valid!"});
    }
    // A graphic block on a model with text blocks only.
    Restart();
    OpenModel("TAVIRO10_200");
    ASSERT_EQ(Model().GetTOGraphicBlock(), nullptr);
    m_prompt.ClearAsked();
    EXPECT_EQ(Load(graphic), nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{"The template was not valid!"});
}

TEST_F(BlockTemplates, UnreadableFileIsReported)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the file permissions do not bind the super-user";
    OpenSymbolsProject();
    const std::filesystem::path path = Save(*Block(kGraphicBlockNo));
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    EXPECT_EQ(Load(path), nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{"The template is not readable!"});
}

TEST_F(BlockTemplates, OnlyTheTemplateExtensionIsAccepted)
{
    OpenSymbolsProject();
    CDlgBlockTemplates dialog(Block(kGraphicBlockNo));
    EXPECT_NE(Run(dialog, (m_temp / "x.txt").string()), QDialog::Accepted);
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked()[0].text, "Only extensions '.hnt' are allowed");
    EXPECT_EQ(m_prompt.Asked()[0].caption, "Save as");
    EXPECT_FALSE(std::filesystem::exists(m_temp / "x.txt"));
}

TEST_F(BlockTemplates, FailedWriteIsReportedAndNothingRemembered)
{
    OpenSymbolsProject();
    // The folder goes between the choice of the name and the write.
    const std::filesystem::path folder = m_temp / "gone";
    std::filesystem::create_directory(folder);
    CDlgBlockTemplates dialog(Block(kGraphicBlockNo));
    WhenModal([&folder](QWidget* modal) {
        auto* files = dynamic_cast<CDlgBlockTemplates*>(modal);
        ASSERT_NE(files, nullptr);
        files->SetFileNameText((folder / "pumps.hnt").string());
        files->accept();
        std::filesystem::remove_all(folder);
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_FALSE(dialog.IsExported());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().rfind("Failed to save document.", 0), 0u);
    EXPECT_TRUE(CDlgBlockTemplates::BlockTemplateFolder().empty());
    EXPECT_FALSE(std::filesystem::exists(folder));
}

class GroupTemplates : public BlockTemplates {
protected:
    void TearDown() override
    {
        m_editor.reset();
        BlockTemplates::TearDown();
    }
    // A graphic editor's controller on block 3.
    GraphBlockEditor& Editor()
    {
        m_context.Attach(nullptr, &Project(), Block(kGraphicBlockNo), nullptr);
        m_editor = std::make_unique<GraphBlockEditor>(m_host, m_context);
        return *m_editor;
    }
    std::unique_ptr<DBlock> RunCommand(const std::filesystem::path& path)
    {
        WhenModal([this, path](QWidget* modal) {
            auto* files = dynamic_cast<CDlgBlockTemplates*>(modal);
            ASSERT_NE(files, nullptr);
            saving = files->IsSaving();
            files->SetFileNameText(path.string());
            files->accept();
        });
        return RunGroupTemplateCommand(*m_editor, nullptr);
    }

    RecordingHost m_host;
    TerminalDrawContext m_context;
    std::unique_ptr<GraphBlockEditor> m_editor;
    bool saving = false;
};

TEST_F(GroupTemplates, OneSelectedGroupIsSavedAnythingElseLoads)
{
    OpenSymbolsProject();
    auto* block = dynamic_cast<DGraphicBlock*>(Block(kGraphicBlockNo));
    ASSERT_NE(block, nullptr);
    auto group = std::make_unique<DGrGroup>(10, 10, 40, 30);
    auto rectangle = std::make_unique<DGrRectangle>();
    rectangle->DGrObject::SetRect(GrRect(10, 10, 50, 40));
    ASSERT_TRUE(group->AddMember(std::move(rectangle)));
    DGrGroup* grouped = group.get();
    ASSERT_TRUE(block->AddHead(group.release()));

    GraphBlockEditor& editor = Editor();
    editor.Select(grouped);
    const std::filesystem::path path = m_temp / "frame.hnl";
    EXPECT_EQ(RunCommand(path), nullptr);
    EXPECT_TRUE(saving);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(CDlgBlockTemplates::GroupTemplateFolder(), m_temp.Path().string());

    // Nothing selected: the library is loaded, its objects for the editor to paste.
    editor.ClearSelection();
    std::unique_ptr<DBlock> loaded = RunCommand(path);
    EXPECT_FALSE(saving);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetCount(), 1);
    auto* copy = dynamic_cast<DGrGroup*>(loaded->GetFirst());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->CountLeaves(), 1);
}

TEST_F(GroupTemplates, TemplateWithoutObjectsLoadsNothing)
{
    OpenSymbolsProject();
    // A block template of an empty graphic block is no library.
    auto* empty = GetBlockContainer()->CreateBlock(30, true);
    ASSERT_NE(empty, nullptr);
    ASSERT_EQ(ExportBlockTemplate(*empty, m_temp / "empty.hnl"), TemplateResult::Ok);
    Editor();
    EXPECT_EQ(RunCommand(m_temp / "empty.hnl"), nullptr);
    EXPECT_TRUE(CDlgBlockTemplates::GroupTemplateFolder().empty());
}

} // namespace
} // namespace td::test
