#pragma once
// The fixture of the graphic editor tests: a graphic block of a model's project over the
// real internal-variables driver, edited by a controller whose window is a recording host
// (the window side, which the view builds), and a document whose modified mark the
// controller sets.

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrObject.h"
#include "project/ProjectFixture.h"
#include "render/TerminalDrawContext.h"
#include "support/BlockObjects.h"
#include "support/PopulatedProject.h"
#include "ui/graphic/GraphBlockEditor.h"
#include "ui/graphic/GraphEditorHost.h"
#include "ui/graphic/GridSettings.h"
#include "ui/shell/ObjectClipboard.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace td::test {

class RecordingHost : public GraphEditorHost {
public:
    struct Square {
        GrRect rect;
        bool filled;
        bool grey;
    };
    struct Hint {
        int32_t hint;
        DBase* object;
    };

    void InvalidateDeviceRect(const GrRect& rect) override { invalidated.push_back(rect); }
    void ScrollWindow(int32_t dx, int32_t dy) override { scrolls.push_back({dx, dy}); }
    void UpdateScrollBars(const ScrollBar& h, const ScrollBar& v) override
    {
        horizontal = h;
        vertical = v;
        ++scrollBarUpdates;
    }
    void HideCaret() override { ++caretHidden; }
    void ShowCaret() override { --caretHidden; }
    void InvertHandleSquare(const GrRect& square, bool filled, bool grey) override
    {
        squares.push_back({square, filled, grey});
    }
    bool ShowsBackgroundBlock() override { return showBackground; }
    bool IsReferenceViewOpen() override { return referenceViewOpen; }
    void SendHint(int32_t hint, DBase* object) override { hints.push_back({hint, object}); }
    void UpdateStyleBar() override { ++styleBarUpdates; }
    bool RunSeriesDialog(SeriesChoice& choice) override
    {
        if (!seriesChoice)
            return false;
        choice = *seriesChoice;
        return true;
    }
    void PrepareDragBackground(int32_t dragMode) override { dragBackgrounds.push_back(dragMode); }
    void DragUpdate(const GrPoint& anchor, const GrPoint& point) override { dragUpdates.push_back({anchor, point}); }
    void ReleaseDragBackground() override { ++dragReleases; }
    void InvertFrame(const GrRect& rect, bool grey) override { frames.push_back({rect, grey}); }
    void InvertLine(const GrPoint& from, const GrPoint& to, bool grey) override
    {
        lines.push_back({{from.x, from.y, to.x, to.y}, grey});
    }
    void UpdateWindow() override { ++windowUpdates; }
    void PlaceCaret(const GrRect& rect) override { caret = rect; }
    // The real clipboard under the private object format, as the view uses it.
    bool WriteClipboardBlock(DGraphicBlock& block) override { return CopyObjectsToClipboard(block, true); }
    std::unique_ptr<DGraphicBlock> ReadClipboardBlock() override
    {
        std::unique_ptr<DBase> pasted = PasteObjectsFromClipboard(DGraphicBlock::kTypeId);
        if (!dynamic_cast<DGraphicBlock*>(pasted.get()))
            return nullptr;
        return std::unique_ptr<DGraphicBlock>(static_cast<DGraphicBlock*>(pasted.release()));
    }

    // The hints of one kind, with their objects.
    std::vector<DBase*> HintObjects(int32_t hint) const
    {
        std::vector<DBase*> objects;
        for (const Hint& sent : hints)
            if (sent.hint == hint)
                objects.push_back(sent.object);
        return objects;
    }

    std::vector<GrRect> invalidated;
    std::vector<GrPoint> scrolls;
    ScrollBar horizontal;
    ScrollBar vertical;
    int scrollBarUpdates = 0;
    int caretHidden = 0;
    std::vector<Square> squares;
    bool showBackground = true;
    bool referenceViewOpen = false;
    std::vector<Hint> hints;
    int styleBarUpdates = 0;
    std::optional<SeriesChoice> seriesChoice;
    // An inverted outline, or a line from the rectangle's top left to its bottom right.
    struct Segment {
        GrRect rect;
        bool grey;
    };
    std::vector<int32_t> dragBackgrounds;
    std::vector<std::pair<GrPoint, GrPoint>> dragUpdates;
    int dragReleases = 0;
    std::vector<Segment> frames;
    std::vector<Segment> lines;
    int windowUpdates = 0;
    GrRect caret;
};

class Document : public ActiveDocument {
public:
    bool IsModified() const override { return modified; }
    void SetModified(bool on) override { modified = on; }
    bool modified = false;
};

class GraphEditorTest : public ProjectTest {
protected:
    static constexpr int32_t kBlockNo = 20;

    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("Intern", true);
        m_previousDocument = SetActiveDocument(&document);
        GetGridSettings().Reset();
    }
    void TearDown() override
    {
        editor.reset();
        m_project.reset();
        GetGridSettings().Reset();
        SetActiveDocument(m_previousDocument);
        ProjectTest::TearDown();
    }

    // The model's project with an empty graphic block, and the controller on it at zoom 1
    // without margins.
    void Open(const std::string& model)
    {
        m_project.emplace(model, false);
        block = dynamic_cast<DGraphicBlock*>(GetBlockContainer()->CreateBlock(kBlockNo, true));
        ASSERT_NE(block, nullptr);
        context.SetZoom(1, 1);
        context.SetMargins(0, 0, 0, 0);
        context.Attach(nullptr, &Project(), block, nullptr);
        editor = std::make_unique<GraphBlockEditor>(host, context);
        width = context.GetDisplayWidth();
        height = context.GetDisplayHeight();
    }

    DProject& Project() { return m_project->Project(); }

    // An object of the class at the rectangle, put behind every object there is.
    template <class T>
    T& AddAtBack(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        return AddObject<T>(*block, x1, y1, x2, y2);
    }

    // The block's objects from the front (head) to the back.
    std::vector<DBase*> Objects() const
    {
        std::vector<DBase*> objects;
        DContainer::Position at;
        for (DBase* child = block->GetFirst(at); child; child = block->GetNext(at))
            objects.push_back(child);
        return objects;
    }

    std::vector<DGrObject*> Selection() const
    {
        return {editor->GetSelection().begin(), editor->GetSelection().end()};
    }

    static GrRect RectOf(const DGrObject& object) { return GraphBlockEditor::NormalizedRect(object); }

    Document document;
    RecordingHost host;
    TerminalDrawContext context;
    DGraphicBlock* block = nullptr;
    std::unique_ptr<GraphBlockEditor> editor;
    int32_t width = 0;
    int32_t height = 0;

private:
    std::optional<PopulatedProject> m_project;
    ActiveDocument* m_previousDocument = nullptr;
};

} // namespace td::test
