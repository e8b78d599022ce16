// The adaptation of a project to another terminal model or driver: every part adapts
// itself, the IO follows a change to a model with two controllers, colours are reduced to
// what the display shows, and the sizes are computed again.

#include "project/DProject.h"

#include "core/Progress.h"
#include "platform/Exceptions.h"
#include "platform/ProgressSink.h"
#include "platform/StringTable.h"
#include "core/ProjectAccessors.h"
#include "core/fields/DFColor.h"
#include "driverhost/CDriverSelection.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DDriverConfig.h"
#include "driverhost/DriverCatalogue.h"
#include "objects/blocks/BlockObjectsSeam.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/LanguageDisplaySeam.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"

namespace td {

namespace {

// A Cancel in the open progress window ends the adaptation.
constexpr uint32_t kCheckingProject = 35128;
constexpr int64_t kCheckingRange = 100;

void throwWhenCancelled()
{
    if (!OffsetCurrentProgressPos(0))
        throw FileException(FileException::Generic, std::string(), "cancelled");
}

void moveProgressTo(int64_t position)
{
    SetCurrentProgressPos(position);
    throwWhenCancelled();
}

constexpr int32_t kGroupType = 47;

// The nearest of the 16 basic colours of each index of the 256-colour palette.
constexpr uint8_t kColorReductionTable[256] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
    7, 7, 15, 7, 8, 8, 8, 7, 15, 6, 8, 8, 7, 7, 6, 6,
    8, 8, 7, 4, 6, 6, 6, 14, 4, 6, 6, 6, 14, 8, 8, 8,
    7, 15, 6, 8, 8, 7, 7, 6, 6, 8, 8, 7, 2, 6, 6, 6,
    14, 2, 6, 6, 6, 14, 8, 8, 8, 7, 7, 2, 8, 8, 8, 7,
    2, 2, 8, 8, 8, 2, 2, 2, 10, 10, 2, 2, 2, 10, 8, 8,
    8, 7, 15, 3, 8, 8, 7, 7, 3, 3, 8, 8, 7, 2, 3, 3,
    3, 11, 2, 3, 3, 3, 11, 8, 8, 8, 7, 15, 3, 8, 8, 7,
    7, 3, 3, 8, 8, 7, 1, 3, 3, 3, 11, 1, 3, 3, 3, 11,
    8, 8, 8, 7, 7, 1, 8, 8, 8, 7, 1, 1, 8, 8, 8, 1,
    1, 1, 9, 9, 1, 1, 1, 9, 8, 8, 8, 7, 15, 5, 8, 8,
    7, 7, 5, 5, 8, 8, 7, 1, 5, 5, 5, 13, 1, 5, 5, 5,
    13, 8, 8, 8, 7, 15, 5, 8, 8, 7, 7, 5, 5, 8, 8, 7,
    4, 5, 5, 5, 13, 4, 5, 5, 5, 13, 8, 8, 8, 7, 7, 4,
    8, 8, 8, 7, 4, 4, 8, 8, 8, 4, 4, 4, 12, 12, 4, 4,
    4, 12, 0, 0, 8, 8, 8, 8, 7, 7, 15, 15, 0, 0, 0, 0,
};

// The parts in the order they adapt, each with the position the progress window moves to
// once it has; the driver configurations come between the two lists.
struct AdaptedPart {
    DProject::Part part;
    int64_t progress;
};
constexpr AdaptedPart kAdaptedFirst[] = {
    {DProject::Part::Symbols, 10},      {DProject::Part::Blocks, 50},        {DProject::Part::Alarms, 75},
    {DProject::Part::TimeChannels, 77}, {DProject::Part::FunctionKeys, 80},  {DProject::Part::Leds, 85},
    {DProject::Part::AlarmGroups, 87},  {DProject::Part::TextLibrary, 88},   {DProject::Part::Setup, 92},
    {DProject::Part::Password, 93},     {DProject::Part::DocHeader, 94},     {DProject::Part::PrintSettings, 95},
    {DProject::Part::BlockDiagramSettings, 96}, {DProject::Part::TextStrips, 97},
};
constexpr DProject::Part kAdaptedLast[] = {
    DProject::Part::Macros, DProject::Part::RecipeSignals, DProject::Part::DataExchange,
    DProject::Part::DataLoggers,
};

// The IO conversion order of the parts; the driver configurations and name lists follow
// the text library.
constexpr DProject::Part kConvertedFirst[] = {
    DProject::Part::Setup,        DProject::Part::Blocks,      DProject::Part::Alarms,
    DProject::Part::TimeChannels, DProject::Part::FunctionKeys, DProject::Part::Leds,
    DProject::Part::AlarmGroups,  DProject::Part::Password,    DProject::Part::TextLibrary,
};
constexpr DProject::Part kConvertedLast[] = {
    DProject::Part::IONameList1, DProject::Part::IONameList2, DProject::Part::IONameList8,
    DProject::Part::Macros,      DProject::Part::RecipeSignals, DProject::Part::DataExchange,
    DProject::Part::DataLoggers,
};

} // namespace

bool ReduceObjectColors(DBase& object)
{
    bool changed = false;
    for (int32_t level = 0; FieldEnumerator enumerator = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerator(object, n, &ref); ++n) {
            // The kind first: a cast that fails costs a walk of the class tree per field.
            if (!ref.field || !ref.field->IsFieldKind(FieldKind::Color))
                continue;
            auto* color = dynamic_cast<DFColor*>(ref.field);
            if (!color)
                continue;
            const uint32_t value = color->GetValue();
            if (value > color->GetMaxColor() && value < std::size(kColorReductionTable)) {
                color->SetValue(kColorReductionTable[value]);
                changed = true;
            }
        }
    }
    return changed;
}

bool DProject::OnTerminalChange(bool apply)
{
    // Opening, receiving and a model change all show this window; its Cancel ends the
    // adaptation.
    ProgressWindowScope progress(LoadResString(kCheckingProject) + "...", kCheckingRange);
    // A resizable font that has no width yet takes the width 8 and keeps its height. The
    // test run changes nothing.
    if (apply && static_cast<int32_t>(font.GetWidth()) == -1)
        font.SetResizableSize(8, font.GetHeight());
    if (apply)
        RebuildMultiLanguageMenu();
    bool changed = false;
    auto adapt = [&](DBase* part) {
        if (part)
            changed = part->OnTerminalChange(apply) || changed;
    };
    for (const AdaptedPart& adapted : kAdaptedFirst) {
        adapt(GetPart(adapted.part));
        // LEDs numbered above the new model's count leave the list.
        auto* leds = adapted.part == Part::Leds && apply ? dynamic_cast<DLEDContainer*>(GetPart(adapted.part)) : nullptr;
        if (leds)
            changed = leds->RemoveLEDsAboveModelCount() || changed;
        moveProgressTo(adapted.progress);
    }
    for (const auto& config : m_driverConfigs) {
        adapt(config.get());
        throwWhenCancelled();
    }
    for (Part part : kAdaptedLast) {
        adapt(GetPart(part));
        throwWhenCancelled();
    }
    Terminal* previous = GetPreviousTerminal();
    if (previous && m_terminal && !previous->SupportsTwoControllers() && m_terminal->SupportsTwoControllers()) {
        if (apply)
            ConvertIOToNewDriver();
        changed = true;
    }
    // The test run only asks: the colours and fits stay as they are.
    if (!apply)
        return changed;
    ReduceColors();
    moveProgressTo(kCheckingRange);
    RefitAllBlocks();
    ComputeSize();
    return true;
}

bool DProject::ChangeTerminalModel(int32_t modelId, const CDriverSelection* selection1,
                                   const CDriverSelection* selection2)
{
    if (!m_terminal)
        return false;
    // The parts adapt through the accessors of the current project.
    CurrentProjectScope current(this);
    const int32_t oldModel = m_terminal->GetModelId();
    CDriverSelection old1, old2;
    GetDriverSelection(nullptr, &old1, 1);
    GetDriverSelection(nullptr, &old2, 2);
    // What the adaptation changes is kept, to be put back on a Cancel. The copies share
    // the library texts of their multi-language texts instead of making new ones.
    std::array<std::unique_ptr<DBase>, static_cast<size_t>(Part::Count)> savedParts;
    std::array<std::unique_ptr<DBase>, 3> savedConfigs;
    {
        AssignModeScope share(CLangTool::kShareIndex);
        auto keep = [](const DBase* object) {
            std::unique_ptr<DBase> copy = object ? object->CreateNew() : nullptr;
            if (copy)
                copy->CopyFrom(*object);
            return copy;
        };
        for (size_t n = 0; n < m_parts.size(); ++n)
            savedParts[n] = keep(m_parts[n].get());
        for (size_t n = 0; n < m_driverConfigs.size(); ++n)
            savedConfigs[n] = keep(m_driverConfigs[n].get());
    }

    std::unique_ptr<Terminal> previous = SetTerminal(nullptr);
    SetTerminal(TerminalCatalogue::CreateTerminal(oldModel));
    if (!SetTerminalAndDrivers(modelId, selection1, selection2)) {
        SetTerminal(std::move(previous));
        return false;
    }
    try {
        PreviousDriverAndTerminalScope scope(GetPreviousPlcDriver(), previous.get());
        OnTerminalChange(true);
    } catch (const FileException&) {
        SetTerminalAndDrivers(oldModel, &old1, &old2);
        for (size_t n = 0; n < m_parts.size(); ++n)
            m_parts[n] = std::move(savedParts[n]);
        for (size_t n = 0; n < m_driverConfigs.size(); ++n)
            m_driverConfigs[n].reset(dynamic_cast<DDriverConfig*>(savedConfigs[n].release()));
        m_tablesBuilt = false;
        ComputeSize();
        return false;
    }
    return true;
}

bool DProject::ChangePlcDriver(const CDriverSelection& selection, int32_t controller)
{
    if (!m_terminal || (controller != 1 && controller != 2))
        return false;
    std::unique_ptr<CPLCDriver> driver = OpenDriver(selection, m_terminal->GetModelId());
    if (!driver)
        return false;
    CurrentProjectScope current(this);
    std::unique_ptr<CPLCDriver> previous = SetPlcDriver(std::move(driver), controller);
    PreviousDriverAndTerminalScope scope(previous.get(), GetPreviousTerminal());
    return ConvertIOToNewDriver();
}

bool DProject::ConvertIOToNewDriver()
{
    bool converted = true;
    auto convert = [&](DBase* part) {
        if (part)
            converted = part->ConvertIOToNewDriver() && converted;
    };
    for (Part part : kConvertedFirst)
        convert(GetPart(part));
    for (const auto& config : m_driverConfigs)
        convert(config.get());
    for (Part part : kConvertedLast)
        convert(GetPart(part));
    return converted;
}

bool DProject::ReduceColors()
{
    if (!m_terminal || !m_terminal->IsColorDisplay())
        return true;
    // The colours of new objects take the grey-dither display's defaults when the model
    // changes; a project opened for its own model keeps the ones it holds.
    TDisplay* display = m_terminal->GetDisplay();
    if (GetPreviousTerminal() && display && display->HasGreyDither()) {
        defaultObjectBgColor.SetValue(uint32_t(m_terminal->GetDefaultBgColor()));
        defaultObjectFgColor.SetValue(uint32_t(m_terminal->GetDefaultTextColor()));
    }
    // Every block but the text blocks, with the objects it collects and the members of
    // groups, and then the alarm group "DEFAULT".
    const auto reduce = [](auto& self, DBase& object) -> void {
        if (object.GetTypeId() == kGroupType) {
            for (DBase* member : GetGroupMembers(object))
                self(self, *member);
            return;
        }
        ReduceObjectColors(object);
    };
    DContainer::Position at;
    auto* blocks = dynamic_cast<DBlockContainer*>(GetPart(Part::Blocks));
    for (DBase* child = blocks ? blocks->GetFirst(at) : nullptr; child; child = blocks->GetNext(at)) {
        auto* block = static_cast<DBlock*>(child);
        if (block->IsTextBlock())
            continue;
        ReduceObjectColors(*block);
        std::vector<DBase*> objects;
        block->CollectChildren(objects);
        for (DBase* object : objects)
            reduce(reduce, *object);
    }
    if (auto* groups = dynamic_cast<DAlarmGroupContainer*>(GetPart(Part::AlarmGroups))) {
        if (DAlarmGroup* group = groups->FindGroup(DAlarmGroupContainer::kDefaultGroupName))
            ReduceObjectColors(*group);
    }
    return true;
}

bool DProject::RefitAllBlocks()
{
    // Only the text blocks refit: their objects take the lengths of the model. No graphic
    // object caches anything it would re-read. A text block reports the rows it moved.
    auto* blocks = dynamic_cast<DBlockContainer*>(GetPart(Part::Blocks));
    if (!blocks)
        return false;
    bool changed = false;
    DContainer::Position at;
    for (DBase* child = blocks->GetFirst(at); child; child = blocks->GetNext(at)) {
        if (auto* text = dynamic_cast<DTextBlock*>(child))
            changed = text->UpdateLengths() || changed;
    }
    return changed;
}

} // namespace td
