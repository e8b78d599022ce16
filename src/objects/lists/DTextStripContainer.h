#pragma once
// The text strips of one front: the terminal's own (the project's list) or an expansion
// keyboard's. Strips stand in ascending number, at most one per number, and only strips
// that differ from the default are kept.

#include "core/DContainer.h"

namespace td {

class DTextStrip;

class DTextStripContainer : public DContainer {
public:
    static constexpr int32_t kTypeId = 111;

    DTextStripContainer() { SetValid(true); }

    // The strip of that number, or null (the search stops at the first larger number).
    DTextStrip* FindStrip(int32_t stripNo);
    // Removes and deletes the strip of that number; false when there is none.
    bool RemoveStrip(int32_t stripNo);
    // The strip of that number, a new default strip inserted in number order when there is
    // none; null when it cannot be inserted.
    DTextStrip* GetOrCreateStrip(int32_t stripNo);
    // Stores a strip's definition under a number: a default definition removes the stored
    // strip (true also when there was none), any other is copied into the stored or a new
    // strip under that number.
    bool SetStrip(int32_t stripNo, const DTextStrip& strip);

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DTextStripContainer>(); }
    bool CanContain(int32_t typeId) const override;
    void CopyFrom(const DBase& other) override { CopyContentsFrom(other); }
    bool IsEqualTo(const DBase& other) const override { return CompareContents(other); }
    bool PrintStartsNewPage(PrintContext&, const PrintRange&) override { return true; }
    // The heading (a keyboard's list: on a new page, under the keyboard's name), then the
    // strips as sheets to cut out.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
};

// Fills the type registry's factories of text strips and their lists.
void RegisterTextStripTypes();

} // namespace td
