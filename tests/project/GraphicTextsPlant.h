#pragma once
// The plant project of the graphic tests (tests/data/graphic/plant.hna: a TAVIRO70_420
// project with the internal driver whose graphic block "Plant" holds a static text "HELLO"
// and a group of two rectangles) with one object of each other graphic kind that shows
// texts added to that block: a jump, a digital text, a touch key with two texts where the
// model has touch keys (TAVIRO70_420 has none), a multiple choice and a group holding a
// static text. The project is saved by the test and
// opened again, so what the tests use is what a file gives.

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DGrDigText.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/DGrTouchKey.h"
#include "project/DProject.h"
#include "project/ProjectFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace td::test {

inline constexpr int32_t kPlantBlockNo = 2;

// The objects of the plant's graphic block that show texts.
struct PlantTexts {
    DGrStaticText* hello = nullptr;
    DGrJump* jump = nullptr;
    DGrDigText* digital = nullptr;
    DGrTouchKey* key = nullptr; // where the model has touch keys
    DGrMultipleChoice* choice = nullptr;
    DGrStaticText* grouped = nullptr; // the leaf of a group

    bool IsComplete() const { return hello && jump && digital && choice && grouped; }
};

inline DBlock* PlantBlock(DProject& project)
{
    return static_cast<DBlockContainer*>(project.GetPart(DProject::Part::Blocks))->FindBlock(kPlantBlockNo);
}

inline PlantTexts FindPlantTexts(DProject& project)
{
    PlantTexts texts;
    DBlock* block = PlantBlock(project);
    if (!block)
        return texts;
    DContainer::Position at;
    for (DBase* object = block->GetFirst(at); object; object = block->GetNext(at)) {
        if (auto* text = dynamic_cast<DGrStaticText*>(object))
            texts.hello = text;
        else if (auto* jump = dynamic_cast<DGrJump*>(object))
            texts.jump = jump;
        else if (auto* digital = dynamic_cast<DGrDigText*>(object))
            texts.digital = digital;
        else if (auto* key = dynamic_cast<DGrTouchKey*>(object))
            texts.key = key;
        else if (auto* choice = dynamic_cast<DGrMultipleChoice*>(object))
            texts.choice = choice;
        else if (auto* group = dynamic_cast<DGrGroup*>(object)) {
            std::vector<DGrObject*> leaves;
            group->CollectLeaves(leaves);
            for (DGrObject* leaf : leaves) {
                if (auto* grouped = dynamic_cast<DGrStaticText*>(leaf))
                    texts.grouped = grouped;
            }
        }
    }
    return texts;
}

// The plant project with the added objects, written to folder/plant.hna and opened from
// there; null (the test failing) when it cannot be.
inline std::unique_ptr<DProject> OpenGraphicTextsPlant(const std::filesystem::path& folder)
{
    std::unique_ptr<DProject> plant = OpenProjectFile(std::filesystem::path(TD_TEST_DATA_DIR) / "graphic/plant.hna");
    if (!plant || !PlantBlock(*plant)) {
        ADD_FAILURE() << "plant.hna does not open";
        return nullptr;
    }
    const std::filesystem::path path = folder / "plant.hna";
    {
        CurrentProjectScope current(plant.get());
        DBlock& block = *PlantBlock(*plant);
        auto add = [&](DBase* object) { EXPECT_TRUE(block.AddTail(object)) << object->GetTypeId(); };

        auto* jump = new DGrJump(20, 120);
        jump->BlockNo().SetValue(1);
        jump->Text().SetTextString("Next", false);
        add(jump);
        auto* digital = new DGrDigText(20, 140);
        digital->io.SetText("M8192");
        digital->textOn.SetTextString("Open", false);
        digital->textOff.SetTextString("Shut", false);
        add(digital);
        if (block.CanContain(DGrTouchKey::kTypeId)) {
            auto* key = new DGrTouchKey;
            key->SetRect(GrRect(150, 150, 229, 189));
            key->IO().SetText("M8193");
            key->Text(0).SetTextString("Start", false);
            key->Text(1).SetTextString("Motor", false);
            add(key);
        }
        auto* choice = new DGrMultipleChoice(150, 120);
        choice->io.SetText("D8192");
        const char* const choices[] = {"Low", "Mid", "High"};
        for (size_t n = 0; n < std::size(choices); ++n)
            choice->texts[n].SetTextString(choices[n], false);
        add(choice);
        auto* group = new DGrGroup(20, 180, 60, 20);
        auto tank = std::make_unique<DGrStaticText>(20, 180);
        tank->text.SetTextString("Tank", false);
        EXPECT_TRUE(group->AddMember(std::move(tank)));
        add(group);
        EXPECT_TRUE(WriteProjectFile(*plant, path));
    }
    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    const PlantTexts read = reopened ? FindPlantTexts(*reopened) : PlantTexts();
    EXPECT_TRUE(read.IsComplete()) << "static text " << !!read.hello << ", jump " << !!read.jump << ", digital "
                                   << !!read.digital << ", key " << !!read.key << ", choice " << !!read.choice
                                   << ", grouped " << !!read.grouped;
    return reopened;
}

} // namespace td::test
