/*
 * Turns system monitors into transfer records and back, and checks their colours. The record has
 * fifteen fields: five empty, background, text colour, three empty, four for the box, and the
 * background once more. Write leaves a field empty when it equals that of a new monitor prepared
 * by SetDefaults, and Read fills its locals from such a monitor, so both sides depend on the same
 * defaults. Changing SetDefaults or a shortfall therefore changes what an empty field means.
 */
#include "compiler/graphics/TOGrSysMonitor.h"

#include "compiler/graphics/DefaultEmptyFields.h"
#include "compiler/graphics/FunctionRecords.h"
#include "compiler/graphics/GraphicSizes.h"
#include "compiler/graphics/SymbolRecord.h"
#include "objects/graphics/DGrSysMonitor.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <memory>

namespace td {

namespace {

// The record's fields that the terminal keeps empty: 1 to 5 and 8 to 10.
constexpr int32_t kLeadingEmpty = 5;
constexpr int32_t kMiddleEmpty = 3;

DGrSysMonitor& monitorOf(DBase& object)
{
    return static_cast<DGrSysMonitor&>(object);
}

} // namespace

int32_t TOGrSysMonitor::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrSysMonitor*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrSysMonitor::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrSysMonitor*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrSysMonitor::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    int32_t size = 1;
    if (auto* monitor = dynamic_cast<DGrSysMonitor*>(&object)) {
        // The comparison is with a plainly constructed monitor that has not been through
        // SetDefaults, so the model's default colours count 2 each where they differ from the
        // constructor's.
        DGrSysMonitor fresh;
        size += monitor->BgColor().GetValue() != fresh.BgColor().GetValue() ? 2 : 0;
        size += monitor->TextColor().GetValue() != fresh.TextColor().GetValue() ? 2 : 0;
    }
    return size + FunctionSizeEnd(terminal);
}

int32_t TOGrSysMonitor::CheckTextColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrSysMonitor::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrSysMonitor::CheckAll(DBase& object, DDataField*& failing)
{
    DGrSysMonitor& monitor = monitorOf(object);
    int32_t code = CheckBgColor(monitor.BgColor());
    if (FailsWith(code, monitor.BgColor(), failing))
        return code;
    code = CheckTextColor(monitor.TextColor());
    return FailsWith(code, monitor.TextColor(), failing) ? code : 0;
}

void TOGrSysMonitor::SetDefaults(DBase& object)
{
    DGrSysMonitor& monitor = monitorOf(object);
    Terminal& terminal = *GetTerminal();
    monitor.BgColor().SetValue(static_cast<uint32_t>(terminal.GetDefaultBgColor()));
    monitor.TextColor().SetValue(static_cast<uint32_t>(terminal.GetDefaultTextColor()));
    monitor.SetX(0);
    monitor.SetY(0);
    TDisplay* display = terminal.GetDisplay();
    const int32_t width = display ? display->GetWidth() : 0;
    const int32_t height = display ? display->GetHeight() : 0;
    // On a display of 320 x 240 the root gives 292 x 239, and a class with shortfalls of 43 and 0
    // gives 277 x 240.
    monitor.SetFixedSize(width - GetWidthShortfall(), height - GetHeightShortfall());
}

int32_t TOGrSysMonitor::Write(TransferMessage& message, DBase& object)
{
    DGrSysMonitor& monitor = monitorOf(object);
    std::unique_ptr<DBase> made = monitor.CreateNew();
    // fresh refers into the object that made owns, so made must live as long as fresh is used.
    DGrSysMonitor& fresh = monitorOf(*made);
    SetDefaults(fresh);
    const uint32_t color = monitor.BgColor().GetValue();
    // The edges are inclusive: at x = 0 a width of 292 has its right edge at 291. A monitor of
    // that default size moved to x = 10 has its right edge at 301, so both x and right differ from
    // the defaults and are written out.
    return AddEmptyFields(message, kLeadingEmpty) && AddWordOrEmpty(message, color, fresh.BgColor().GetValue())
                   && AddWordOrEmpty(message, monitor.TextColor().GetValue(), fresh.TextColor().GetValue())
                   && AddEmptyFields(message, kMiddleEmpty) && AddShortOrEmpty(message, monitor.GetX(), fresh.GetX())
                   && AddShortOrEmpty(message, monitor.GetY(), fresh.GetY())
                   && AddShortOrEmpty(message, monitor.GetRight(), fresh.GetRight())
                   && AddShortOrEmpty(message, monitor.GetBottom(), fresh.GetBottom())
                   && AddWordOrEmpty(message, color, fresh.BgColor().GetValue())
               ? 1
               : 0;
}

int32_t TOGrSysMonitor::Read(TransferMessage& message, DBase& object)
{
    DGrSysMonitor& monitor = monitorOf(object);
    std::unique_ptr<DBase> made = monitor.CreateNew();
    DGrSysMonitor& fresh = monitorOf(*made);
    SetDefaults(fresh);
    int64_t unused = 0;
    int64_t bgColor = fresh.BgColor().GetValue();
    int64_t textColor = fresh.TextColor().GetValue();
    int64_t x = fresh.GetX();
    int64_t y = fresh.GetY();
    int64_t right = fresh.GetRight();
    int64_t bottom = fresh.GetBottom();
    ShapeRecordReader reader(message, true);
    // The empty fields still have to be read, since each one moves the reader on to the next; the
    // colours are fields 6 and 7.
    for (int32_t i = 0; i < kLeadingEmpty; ++i)
        reader.Word(unused);
    reader.Word(bgColor).Word(textColor);
    for (int32_t i = 0; i < kMiddleEmpty; ++i)
        reader.Word(unused);
    // The monitor needs its first ten fields.
    reader.RequireFieldsSoFar();
    reader.RequireUnsigned(bgColor);
    reader.RequireUnsigned(textColor);
    // The position and the edges are taken back as well, when the record carries them
    // whole and they make a box: the monitor stays where it was placed instead of moving
    // to the model's default place. Without them it keeps the default geometry.
    ShapeRecordReader geometry(message, true);
    geometry.Short(x).Short(y).Short(right).Short(bottom);
    geometry.RequireFieldsSoFar();
    geometry.RequireInteger(x);
    geometry.RequireInteger(y);
    // Both edges count, hence the + 1: x = 0 and right = 291 give 292. An edge before the
    // position, such as x = 10 and right = 9, gives 0 and is refused.
    geometry.Require(right - x + 1, 1, kLargestSize);
    geometry.Require(bottom - y + 1, 1, kLargestSize);
    if (!geometry.Accept()) {
        // All four values go back together, because the failed reading may have replaced some of
        // them and a mixture would describe a box nobody placed.
        x = fresh.GetX();
        y = fresh.GetY();
        right = fresh.GetRight();
        bottom = fresh.GetBottom();
    }
    // The colours' verdict comes before the first change to the monitor, so a refused record
    // leaves it untouched.
    if (!reader.Accept())
        return 0;
    SetDefaults(monitor);
    monitor.BgColor().SetValue(static_cast<uint32_t>(bgColor));
    monitor.TextColor().SetValue(static_cast<uint32_t>(textColor));
    monitor.SetX(static_cast<int32_t>(x));
    monitor.SetY(static_cast<int32_t>(y));
    // Turns the inclusive edges back into a size, the reverse of what Write sends.
    monitor.SetFixedSize(static_cast<int32_t>(right - x + 1), static_cast<int32_t>(bottom - y + 1));
    return 1;
}

} // namespace td
