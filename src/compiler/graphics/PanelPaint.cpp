// The previews of the panel objects on the later generations: key boxes, touch keys,
// system monitors, command prompts and numeric tables, each through the drawing set of
// its generation with the object's settings.

#include "compiler/graphics/AdjustCodes.h"
#include "compiler/graphics/TOGrKeyBox.h"
#include "compiler/graphics/TOGrNumericTable.h"
#include "compiler/graphics/TOGrSysMonitor.h"
#include "compiler/graphics/TOGrTCPIPCmdPrompt.h"
#include "compiler/graphics/TOGrTouchKey.h"
#include "compiler/graphics/TextRecord.h"
#include "core/fields/DFTextAdjust.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/DGrNumericTable.h"
#include "objects/graphics/DGrSysMonitor.h"
#include "objects/graphics/DGrTCPIPCmdPrompt.h"
#include "objects/graphics/DGrTouchKey.h"
#include "render/KeyObjects.h"
#include "render/LineWidthScope.h"
#include "render/PanelObjects.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

// What the command prompt's preview shows as the command typed.
constexpr std::string_view kSampleCommand = "ping 192.168.1.1";
// The system monitor's preview fills the display (its rows count does not matter then).
constexpr uint8_t kMonitorRows = 33;
// The button type that draws an outline over the key.
constexpr int32_t kOutlinedButton = 3;

// Both command prompt converters build their record here, so they show the same sample command.
// The object is taken as not const because its font is handed to the terminal through a pointer.
PromptRecord promptOf(Terminal& terminal, DGrTCPIPCmdPrompt& prompt)
{
    // The explicit conversions are needed because a braced initialiser refuses narrowing ones, for
    // example from the terminal's font index to the record's one byte.
    return {.x1 = prompt.GetX(),
            .y1 = prompt.GetY(),
            .text = kSampleCommand,
            .font = uint8_t(terminal.GetFixedFontIndex(&prompt.FixedFont())),
            .rows = int32_t(prompt.Rows().GetValue()),
            .columns = int32_t(prompt.Columns().GetValue()),
            .lines = 1,
            .frame = prompt.Frame().GetValue(),
            .background = uint32_t(prompt.BgColor().GetValue()),
            .textColour = uint32_t(prompt.TextColor().GetValue())};
}

// Both table converters end here with their own drawing set. The base converter type is enough,
// since EncodeDirection and the terminal are all that is used of it.
void paintTable(TOGrNumericTable& converter, DBase& object, RasterSet set)
{
    auto* table = dynamic_cast<DGrNumericTable*>(&object);
    if (!table)
        return;
    Terminal& terminal = *converter.GetTerminal();
    // The cell part describes a single number field, and the format applies to each cell alike;
    // only columns, rows and their order make it a table. The item frame belongs to the cells,
    // while the table frame is separate.
    const NumericTableRecord record {
        .x1 = table->GetX(),
        .y1 = table->GetY(),
        .x2 = table->GetRight(),
        .y2 = table->GetBottom(),
        .cell = {.font = uint32_t(FontIndexOf(terminal, *table)),
                 .length = int32_t(table->positions.GetValue()),
                 .alignment = table->adjust.GetValue() == kAdjustCenter ? 1 : 0,
                 .frame = table->itemFrame.GetValue(),
                 .style = uint8_t(FontStyleOf(*table)),
                 .background = uint32_t(table->bgColor.GetValue()),
                 .textColour = uint32_t(table->textColor.GetValue())},
        .format = {.decimals = int32_t(table->decimals.GetValue()),
                   .leadingZeros = table->zeroFill.GetValue(),
                   .offset = float(table->offset.GetValue()),
                   .gain = float(table->gain.GetValue())},
        .columns = int32_t(table->columns.GetValue()),
        .rows = int32_t(table->rows.GetValue()),
        .rowOrder = converter.EncodeDirection(table->direction) != 0,
        .tableFrame = table->tableFrame.GetValue()};
    DrawNumericTable(set, record);
}

} // namespace

void TOGrKeyBox::Paint(DBase& object)
{
    auto* box = dynamic_cast<DGrKeyBox*>(&object);
    if (!box)
        return;
    // The count is cut to one byte, the type held in count for both drawing calls.
    const auto count = uint8_t(box->Positions().GetValue());
    // The choice of set depends on the terminal's colour ability, not on a converter subclass as
    // for the tables. The two-colour call has no background argument, so the object's colour is
    // dropped there.
    if (HasColor())
        RasterQ700::DrawKeyBox(box->GetX(), box->GetY(), box->GetRight(), count, uint32_t(box->BgColor().GetValue()));
    else
        RasterQ300::DrawKeyBox(box->GetX(), box->GetY(), box->GetRight(), count);
}

void TOGrSysMonitor::Paint(DBase& object)
{
    auto* monitor = dynamic_cast<DGrSysMonitor*>(&object);
    if (!monitor)
        return;
    // The row count is the fixed constant and not an object setting, since the preview fills the
    // display. Font and width shortfall come from the converter, so their calculation has to stay
    // in step with this call.
    RasterQ700::DrawSystemMonitor(monitor->GetX(), monitor->GetY(), GetPreviewFont(),
                                  uint32_t(monitor->BgColor().GetValue()), uint32_t(monitor->TextColor().GetValue()),
                                  kMonitorRows, true, GetWidthShortfall());
}

void TOGrTCPIPCmdPrompt::Paint(DBase& object)
{
    auto* prompt = dynamic_cast<DGrTCPIPCmdPrompt*>(&object);
    if (!prompt)
        return;
    Terminal& terminal = *GetTerminal();
    // This set also needs to know whether accented keys are enabled and whether the terminal has a
    // touch screen, so both are passed next to the shared record.
    RasterQ700::DrawCommandPrompt(promptOf(terminal, *prompt), prompt->EnableAccKeys().GetValue(),
                                  terminal.HasTouchScreen());
}

void TOGrTCPIPCmdPrompt_Q300::Paint(DBase& object)
{
    auto* prompt = dynamic_cast<DGrTCPIPCmdPrompt*>(&object);
    // Only the shared record is passed: the Q300 call takes neither the accented key setting nor
    // the touch screen flag.
    if (prompt)
        RasterQ300::DrawCommandPrompt(promptOf(*GetTerminal(), *prompt));
}

void TOGrNumericTable::Paint(DBase& object)
{
    paintTable(*this, object, RasterSet::Q700);
}

// The Q600 converter draws with the Q300 set; there is no set of its own name here.
void TOGrNumericTable_Q600::Paint(DBase& object)
{
    paintTable(*this, object, RasterSet::Q300);
}

void TOGrTouchKey::Paint(DBase& object)
{
    auto* key = dynamic_cast<DGrTouchKey*>(&object);
    if (!key)
        return;
    // Symbol and text each have a position on the key, coded by the same PositionToCode, while
    // textAlignment is the separate adjustment of the lines within their block. The lines start
    // empty and are filled by the loop below.
    TouchKeyRecord record {.x1 = key->GetX(),
                           .y1 = key->GetY(),
                           .x2 = key->GetRight(),
                           .y2 = key->GetBottom(),
                           .colour = uint32_t(key->BgColor().GetValue()),
                           .shape = ButtonTypeToCode(key->ButtonType()),
                           .symbol = key->Symbol().Get(),
                           .symbolAlignment = PositionToCode(key->SymbolPosition()),
                           .lines = {},
                           .textColour = uint32_t(key->TextColor().GetValue()),
                           .font = uint32_t(GetTerminal()->GetFontIndex(&key->Font())),
                           .blockAlignment = PositionToCode(key->TextPosition()),
                           .textAlignment = AlignmentCode(key->Adjust()),
                           .style = uint8_t(key->Font().PackStyle()),
                           .length = key->GetMaxTextLength()};
    // Each line passes through PreviewText with the longest length the object allows, and its
    // index stays the same, so an empty line keeps its place in the block.
    for (int32_t i = 0; i < DGrTouchKey::kTextCount; ++i)
        record.lines[size_t(i)] = PreviewText(key->Text(i), DGrTouchKey::kLongestText);
    RasterQ700::DrawTouchKey(record);
    // The outline has to come after the key, as it runs along the same rectangle and the key's
    // drawing would otherwise cover it.
    if (key->ButtonType().GetValue() == kOutlinedButton) {
        // The named object lives to the end of this block, so the width of 1 applies to the
        // rectangle; as a temporary it would be gone before DrawRect.
        LineWidthScope<RasterQ700::GetLineWidth, RasterQ700::SetLineWidth> width(1);
        RasterQ700::DrawRect(record.x1, record.y1, record.x2, record.y2, 0);
    }
}

} // namespace td
