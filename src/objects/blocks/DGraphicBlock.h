#pragma once
// A pixel screen of the terminal that holds graphic objects.

#include "core/GrRect.h"
#include "objects/blocks/DBlock.h"

#include <vector>

namespace td {

class DGrObject;
class Terminal;
class TOGraphicBlock;

class DGraphicBlock : public DBlock {
public:
    static constexpr int32_t kTypeId = 3;

    using DBlock::DBlock;

    bool IsGraphicBlock() const override { return true; }

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DGraphicBlock>(); }
    // Only with a graphic-block converter.
    bool IsSupportedByTerminal() const override { return DBase::IsSupportedByTerminal(); }
    // The graphic objects the current terminal has a converter for; groups and symbols (a
    // copied block carries the symbols its objects use) always.
    bool CanContain(int32_t typeId) const override;
    // The terminal's second special system block cannot be edited or changed, its first
    // one cannot be edited.
    bool AllowsEditing() const override;
    bool AllowsChange() const override;

    // Checks and converter questions.
    // The graphic block converter's check, under the project test also the block's size
    // and the model's limit of objects per block, then the block's check.
    bool Check(DBase* context) override;

    // As the block's import, then static texts that show no text are dropped
    // (DGraphicBlockImport.cpp).
    bool ImportText(TextArchive& archive) override;

    // Comparison (BlockComparison.cpp) with a block read back from a terminal: the header,
    // then the number of objects and each object of other found at its place with its type
    // in this block; validate-all mode records what differs.
    bool IsEqualTo(const DBase& other) const override;
    // Every child but the symbols; a group gives its members instead of itself.
    void CollectChildren(std::vector<DBase*>& list) const override;
    // The number of trend objects among the block's children.
    int32_t CountTrends();

    // Hit tests (DGraphicBlockHitTests.cpp): from the position, the first or next object
    // that contains the point, meets the rectangle or lies wholly inside it; null (and an
    // invalid position) when there is none.
    DGrObject* FindFirstAt(Position& at, const GrPoint& point);
    DGrObject* FindNextAt(Position& at, const GrPoint& point);
    DGrObject* FindFirstIntersecting(Position& at, const GrRect& rect);
    DGrObject* FindNextIntersecting(Position& at, const GrRect& rect);
    DGrObject* FindFirstInside(Position& at, const GrRect& rect);
    DGrObject* FindNextInside(Position& at, const GrRect& rect);
    // The same walks from the tail of the list toward its head.
    DGrObject* FindLastAt(Position& at, const GrPoint& point);
    DGrObject* FindPrevAt(Position& at, const GrPoint& point);
    DGrObject* FindLastIntersecting(Position& at, const GrRect& rect);
    DGrObject* FindPrevIntersecting(Position& at, const GrRect& rect);
    DGrObject* FindLastInside(Position& at, const GrRect& rect);
    DGrObject* FindPrevInside(Position& at, const GrRect& rect);

    // Terminal change (BlockTerminalChange.cpp): status bits the new model lacks are
    // cleared and key boxes and touch keys adapt, then the block's steps; empty groups go,
    // and where the new model paints background objects no longer first, groups of
    // foreground objects are dissolved and the foreground objects and static texts move to
    // the head of the list.
    bool OnTerminalChange(bool apply) override;
    // Every object with a font, group members included, takes its font again; modified
    // flags stay as they were.
    void RefreshFonts();

    // Print-outs (BlockPrint.cpp): the header, the picture, a rule and the objects lowest
    // on the screen first, under a column heading in object-table mode; outside that mode
    // the block starts a new page and keeps together.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    bool PrintStartsNewPage(PrintContext& page, const PrintRange& range) override;
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;


private:
    // The block's size against the converter's limit and its dynamic objects against the
    // model's limit per block; each one exceeded is reported.
    bool checkProjectLimits(TOGraphicBlock& converter);
    template <class Test>
    DGrObject* findFrom(Position& at, DBase* child, Test test, bool towardHead);
    void adaptKeyObjects(Terminal& terminal);
    bool removeEmptyGroups();
    void dissolveForegroundGroups();
    void moveForegroundObjectsToTheHead();
};

} // namespace td
