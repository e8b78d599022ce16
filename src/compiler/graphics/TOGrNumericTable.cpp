/*
 * Converts a numeric table object to and from its transfer record, checks its fields, and works
 * out its size on the display and its compiled size. Write and TableFields::Read go through the
 * same field order and drop the same fields on terminals without colours or resizable fonts, so a
 * change to one needs the same change in the other. Read collects and checks the whole record in
 * TableFields before it touches the target object. For fonts that are not resizable, measuring
 * runs through CellBoxOf to the virtual GetCellBox, so a version class with another drawing set
 * changes CheckFit, GetWidth, GetHeight and FitRect together.
 */
#include "compiler/graphics/TOGrNumericTable.h"

#include "compiler/SharedConversions.h"
#include "compiler/blocks/TOTxObject.h"
#include "compiler/graphics/AdjustCodes.h"
#include "compiler/graphics/GraphicMessages.h"
#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "objects/graphics/DGrNumericTable.h"
#include "objects/graphics/ScreenPlacement.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>
#include <climits>

namespace td {

namespace {

constexpr int32_t kNumericTableTooSmall = 1003;
constexpr int32_t kNumericTableTooLarge = 1004;
// An unset resizable font measures its characters 8 pixels wide and high.
constexpr int64_t kUnsetFontCell = 8;

// The cast is unchecked, so the object must be a DGrNumericTable. Put and Get test the type first;
// a direct caller of CheckAll, SetDefaults, Write or Read has to bring the right type itself.
DGrNumericTable& tableOf(DBase& object)
{
    return static_cast<DGrNumericTable&>(object);
}

DFFont tableFontOf(const DGrNumericTable& table)
{
    DFFont font;
    table.GetFont(font);
    return font;
}

// Counts are 32-bit, so an extent computed in 64 bits can exceed int32_t. 100000000 columns at 44
// pixels make 4400000000, which comes back as 2147483647 instead of wrapping to a small size.
int32_t clampToInt(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The extent of count cells of the given size with the table's frames: each cell plus
// its spacing, and 10 per cell and 10 for the whole when the table is framed.
int64_t resizableExtent(int64_t count, int64_t cell, bool framed)
{
    // Two framed cells of 40 pixels give 2 * 40 + 2 * 4 + 2 * 10 + 10 = 118, and 88 without the
    // frame.
    return count * cell + count * 4 + (framed ? count * 10 + 10 : 0);
}

// The fields of the record, in record order; each starts as the object holds it, so that
// a reader keeping empty fields leaves them.
struct TableFields {
    // Numbers are kept as int64_t, wider than the fields they go to, so that an out-of-range
    // number is still visible to Require before Apply casts it down.
    int64_t columns;
    int64_t rows;
    int64_t direction;
    int64_t x;
    int64_t y;
    TypedIOField io;
    double minValue;
    double maxValue;
    double offset;
    double gain;
    int64_t positions;
    int64_t decimals;
    int64_t man;
    int64_t center;
    int64_t zeroFill;
    int64_t fontIndex;
    int64_t itemFrame;
    int64_t bgColor;
    int64_t textColor;
    int64_t securityLevel;
    int64_t tableFrame;
    FontBlockField fontBlock;
    int64_t objectId;

    // Direction, adjustment and font are seeded in the record's own encoding, so that Apply can
    // decode a field left empty like one that was read. An adjustment other than Center seeds 0
    // and therefore decodes to Right.
    TableFields(Terminal& terminal, TOGrNumericTable& family, DGrNumericTable& table)
        : columns(table.columns.GetValue()), rows(table.rows.GetValue()),
          direction(family.EncodeDirection(table.direction)), x(table.GetX()), y(table.GetY()),
          minValue(table.minValue.GetValue()), maxValue(table.maxValue.GetValue()), offset(table.offset.GetValue()),
          gain(table.gain.GetValue()), positions(table.positions.GetValue()), decimals(table.decimals.GetValue()),
          man(table.man.GetValue() ? 1 : 0), center(table.adjust.GetValue() == kAdjustCenter ? 1 : 0),
          zeroFill(table.zeroFill.GetValue() ? 1 : 0), fontIndex(FontIndexOf(terminal, table)),
          itemFrame(table.itemFrame.GetValue()), bgColor(table.bgColor.GetValue()),
          textColor(table.textColor.GetValue()), securityLevel(table.securityLevel.GetValue()),
          tableFrame(table.tableFrame.GetValue()), fontBlock(table), objectId(table.GetObjectId().GetValue())
    {
    }

    // The record identifies its fields by position alone. If colors differed from what Write used,
    // the security level would be taken for the background colour and everything after it would
    // shift.
    void Read(ShapeRecordReader& reader, Terminal& terminal, bool colors)
    {
        reader.Short(columns).Short(rows).Short(direction).Short(x).Short(y);
        io.Read(reader);
        reader.Real(minValue).Real(maxValue).Real(offset).Real(gain);
        reader.Short(positions).Short(decimals).Short(man).Short(center).Short(zeroFill).Short(fontIndex);
        reader.Short(itemFrame);
        if (colors)
            reader.Word(bgColor).Word(textColor);
        reader.Word(securityLevel).Short(tableFrame);
        if (terminal.SupportsResizableFonts())
            fontBlock.Read(reader, false);
        reader.Word(objectId);
    }

    // Spoils the record for numbers their fields cannot hold.
    void Require(ShapeRecordReader& reader, Terminal& terminal, const DGrNumericTable& table) const
    {
        // Apply casts this group to uint32_t, where a rows value of -1 would turn into 4294967295.
        // Colours that were not read still hold their seeded values here.
        for (int64_t value : {columns, rows, positions, decimals, bgColor, textColor, securityLevel, objectId})
            reader.RequireUnsigned(value);
        for (int64_t value : {direction, x, y, man, center, zeroFill, fontIndex})
            reader.RequireInteger(value);
        reader.RequireUnsigned(itemFrame);
        reader.RequireUnsigned(tableFrame);
        if (terminal.SupportsResizableFonts())
            fontBlock.Require(reader, x, y, IsResizableFontIndex(terminal, table, fontIndex));
    }

    // Casts without testing ranges, so Require must have run and the reader must have accepted the
    // record. Colours or a font block that this terminal does not carry are left as the table has
    // them.
    void Apply(Terminal& terminal, TOGrNumericTable& family, DGrNumericTable& table, bool colors) const
    {
        table.columns.SetValue(static_cast<uint32_t>(columns));
        table.rows.SetValue(static_cast<uint32_t>(rows));
        family.DecodeDirection(direction, table.direction);
        table.SetX(static_cast<int32_t>(x));
        table.SetY(static_cast<int32_t>(y));
        io.Apply(terminal, table.startIO);
        table.minValue.SetValue(minValue);
        table.maxValue.SetValue(maxValue);
        table.offset.SetValue(offset);
        table.gain.SetValue(gain);
        table.positions.SetValue(static_cast<uint32_t>(positions));
        table.decimals.SetValue(static_cast<uint32_t>(decimals));
        table.man.SetValue(man != 0);
        // Just 1 counts as Center, so a 2 gives Right, whereas man and zeroFill take any non-zero
        // number as true.
        table.adjust.SetValue(center == 1 ? kAdjustCenter : kAdjustRight);
        table.zeroFill.SetValue(zeroFill != 0);
        SetFontOfIndex(terminal, table, fontIndex);
        table.itemFrame.SetValue(static_cast<int32_t>(itemFrame));
        if (colors) {
            table.bgColor.SetValue(static_cast<uint32_t>(bgColor));
            table.textColor.SetValue(static_cast<uint32_t>(textColor));
        }
        table.securityLevel.SetValue(static_cast<uint32_t>(securityLevel));
        table.tableFrame.SetValue(static_cast<int32_t>(tableFrame));
        table.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
        if (terminal.SupportsResizableFonts())
            fontBlock.Apply(table);
    }
};

} // namespace

int32_t TOGrNumericTable::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrNumericTable*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrNumericTable::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrNumericTable*>(&object) ? Read(message, object) : 0;
}

// Write and Read ask this method alone whether both colours are in the record;
// IsTextColorSupported counts just for the check and the compiled size. An override therefore
// changes the record layout in both directions.
bool TOGrNumericTable::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrNumericTable::IsTextColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

// Returns the first code that FailsWith confirms. Single fields come before the rules that join
// several fields, because the later rules calculate with values the earlier checks have let
// through.
int32_t TOGrNumericTable::CheckAll(DBase& object, DDataField*& failing)
{
    DGrNumericTable& table = tableOf(object);
    int32_t code = 0;
    if (FailsWith(code = CheckStartIO(table.startIO), table.startIO, failing)
        || FailsWith(code = CheckOffset(table.offset), table.offset, failing)
        || FailsWith(code = CheckGain(table.gain), table.gain, failing)
        || FailsWith(code = CheckMinValue(table.minValue), table.minValue, failing)
        || FailsWith(code = CheckMaxValue(table.maxValue), table.maxValue, failing)
        || FailsWith(code = CheckTableFrame(table.tableFrame), table.tableFrame, failing)
        || FailsWith(code = CheckItemFrame(table.itemFrame), table.itemFrame, failing))
        return code;
    if (IsTextColorSupported(table.textColor)
        && FailsWith(code = CheckTextColor(table.textColor), table.textColor, failing))
        return code;
    if (IsBgColorSupported(table.bgColor) && FailsWith(code = CheckBgColor(table.bgColor), table.bgColor, failing))
        return code;
    if (table.securityLevel.IsSupported()
        && FailsWith(code = CheckSecurityLevelOf(*GetTerminal(), table.securityLevel), table.securityLevel, failing))
        return code;
    // Columns and rows must be known to be non-zero before CheckEndIO, which uses the cell count
    // minus one as an offset. Its code is reported on the start signal, because the last signal is
    // derived and has no field.
    if (FailsWith(code = CheckColumns(table.columns), table.columns, failing)
        || FailsWith(code = CheckRows(table.rows), table.rows, failing)
        || FailsWith(code = CheckDirection(table.direction), table.direction, failing)
        || FailsWith(code = CheckEndIO(table), table.startIO, failing))
        return code;
    // Equal limits pass: 5 and 5 are accepted, while a minimum of 10 with a maximum of 5 is
    // reported on the minimum.
    if (table.minValue.GetValue() > table.maxValue.GetValue() && FailsWith(kMinAboveMax, table.minValue, failing))
        return kMinAboveMax;
    return CheckFit(table, failing);
}

// A 2 x 2 table uses four signals, so the last one lies 3 after the start. The td:: prefix is
// needed, since the plain name would find this member instead of the shared function.
int32_t TOGrNumericTable::CheckEndIO(DGrNumericTable& table)
{
    return td::CheckEndIO(*this, table.startIO, table.GetCellCount() - 1);
}

// A resizable font is tested with 5 pixels per character and 5 per row, the least size FitRect
// would give it, and not with its present size. Any other font is tested with its real cell box.
int32_t TOGrNumericTable::CheckFit(DGrNumericTable& table, DDataField*& failing)
{
    const TDisplay* display = GetTerminal()->GetDisplay();
    if (!display)
        return 0;
    const int64_t columns = table.columns.GetValue();
    const int64_t rows = table.rows.GetValue();
    const bool framed = table.tableFrame.GetValue() != 0;
    DFFont font = tableFontOf(table);
    bool wide = false;
    bool high = false;
    if (font.IsResizable()) {
        wide = resizableExtent(columns, 5 * int64_t {table.GetCharCount()}, framed) > display->GetWidth();
        high = resizableExtent(rows, 5, framed) > display->GetHeight();
    } else {
        const GrRect cell = CellBoxOf(table);
        const int64_t frame = framed ? 10 : 0;
        // Reaching the display size already fails here, unlike in the resizable branch. A cell box
        // 41 wide gives 2 * (41 - 1 + 5) + 10 = 100 for two framed columns: refused at a display
        // width of 100, accepted at 101.
        wide = columns * (cell.Width() - 1 + 5) + frame >= display->GetWidth();
        // Height is tried once the width has passed, so a table too large both ways is reported on
        // Columns here, while the resizable branch reports it on Rows.
        high = !wide && rows * (cell.Height() - 1 + 5) + frame >= display->GetHeight();
    }
    if (high)
        return FailsWith(kNumericTableTooLarge, table.rows, failing) ? kNumericTableTooLarge : 0;
    return wide && FailsWith(kNumericTableTooLarge, table.columns, failing) ? kNumericTableTooLarge : 0;
}

int32_t TOGrNumericTable::CheckRows(DDataField& rows)
{
    return UnsignedOf(rows) == 0 ? kNumericTableTooSmall : 0;
}

int32_t TOGrNumericTable::CheckColumns(DDataField& columns)
{
    return UnsignedOf(columns) == 0 ? kNumericTableTooSmall : 0;
}

int32_t TOGrNumericTable::CheckDirection(DDataField&)
{
    return 0;
}

int32_t TOGrNumericTable::CheckItemFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrNumericTable::CheckTableFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrNumericTable::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrNumericTable::CheckTextColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrNumericTable::CheckMaxValue(DDataField& value)
{
    return TOTxObject::CheckRealField(value);
}

int32_t TOGrNumericTable::CheckMinValue(DDataField& value)
{
    return TOTxObject::CheckRealField(value);
}

int32_t TOGrNumericTable::CheckOffset(DDataField& value)
{
    return TOTxObject::CheckRealField(value);
}

int32_t TOGrNumericTable::CheckGain(DDataField& value)
{
    return CheckScaleGain(value);
}

int32_t TOGrNumericTable::CheckDecimals(DDataField& decimals)
{
    return CheckDecimalsField(*GetTerminal(), decimals);
}

int32_t TOGrNumericTable::CheckPositions(DDataField& positions)
{
    return CheckPositionsField(*GetTerminal(), positions);
}

// The order matters: an unset signal passes before the word test, which needs a signal to look at.
// A field that is no DIOValue passes unchecked.
int32_t TOGrNumericTable::CheckStartIO(DDataField& io)
{
    auto* signal = dynamic_cast<DIOValue*>(&io);
    if (!signal)
        return 0;
    if (const int32_t code = CheckIO(*signal))
        return code;
    if (!IsIOSet(*signal))
        return 0;
    return IsAnalogIO(*signal) && IsStartIODatatypeAccepted(*signal) ? 0 : kWordIORequired;
}

bool TOGrNumericTable::IsStartIODatatypeAccepted(const DIOValue& io)
{
    return IsWordTypeForDriver(*GetTerminal(), io);
}

int32_t TOGrNumericTable::EncodeDirection(const DDataField& direction)
{
    auto* value = dynamic_cast<const DEnumerated*>(&direction);
    return value && const_cast<DEnumerated*>(value)->GetValue() == DGrNumericTable::kVertical ? 0 : 1;
}

// Codes other than 0 and 1 do not survive a round trip: 7 sets Horizontal, which EncodeDirection
// writes as 1.
void TOGrNumericTable::DecodeDirection(int64_t code, DDataField& direction)
{
    if (auto* value = dynamic_cast<DEnumerated*>(&direction))
        value->SetValue(code != 0 ? DGrNumericTable::kHorizontal : DGrNumericTable::kVertical);
}

// Read runs this on its defaults copy and again on the target, so a value changed here also
// changes what an empty record field means. The object id is not set and stays as it was.
void TOGrNumericTable::SetDefaults(DBase& object)
{
    DGrNumericTable& table = tableOf(object);
    Terminal& terminal = *GetTerminal();
    table.SetX(0);
    table.SetY(0);
    table.startIO.SetText("");
    table.positions.SetValue(5);
    table.decimals.SetValue(0);
    table.zeroFill.SetValue(false);
    table.adjust.SetValue(kAdjustRight);
    table.minValue.SetValue(-32768.0);
    table.maxValue.SetValue(32767.0);
    table.offset.SetValue(0.0);
    table.gain.SetValue(1.0);
    table.man.SetValue(false);
    table.tableFrame.SetValue(1);
    table.itemFrame.SetValue(1);
    SetDefaultColors(terminal, table.textColor, table.bgColor);
    table.securityLevel.SetValue(0);
    SetDefaultFont(terminal, table);
    table.columns.SetValue(2);
    table.rows.SetValue(2);
    table.direction.SetValue(DGrNumericTable::kHorizontal);
}

// The && chain stops at the first field that cannot be added; 0 then comes back with the earlier
// fields already in the message.
int32_t TOGrNumericTable::Write(TransferMessage& message, DBase& object)
{
    DGrNumericTable& table = tableOf(object);
    Terminal& terminal = *GetTerminal();
    const bool colors = IsBgColorSupported(table.bgColor);
    const bool written =
        message.AddShort(static_cast<int32_t>(table.columns.GetValue()))
        && message.AddShort(static_cast<int32_t>(table.rows.GetValue()))
        && message.AddShort(EncodeDirection(table.direction)) && message.AddShort(table.GetX())
        && message.AddShort(table.GetY()) && WriteTypedIO(message, terminal, table.startIO)
        && message.AddReal(table.minValue.GetValue()) && message.AddReal(table.maxValue.GetValue())
        && message.AddReal(table.offset.GetValue()) && message.AddReal(table.gain.GetValue())
        && message.AddShort(static_cast<int32_t>(table.positions.GetValue()))
        && message.AddShort(static_cast<int32_t>(table.decimals.GetValue()))
        && message.AddShort(table.man.GetValue() ? 1 : 0)
        && message.AddShort(table.adjust.GetValue() == kAdjustCenter ? 1 : 0)
        && message.AddShort(table.zeroFill.GetValue() ? 1 : 0) && message.AddShort(FontIndexOf(terminal, table))
        && message.AddShort(table.itemFrame.GetValue())
        && (!colors || (message.AddWord(table.bgColor.GetValue()) && message.AddWord(table.textColor.GetValue())))
        && message.AddWord(table.securityLevel.GetValue()) && message.AddShort(table.tableFrame.GetValue())
        && (!terminal.SupportsResizableFonts() || WriteFontBlock(message, table, false))
        && message.AddWord(table.GetObjectId().GetValue());
    return written ? 1 : 0;
}

int32_t TOGrNumericTable::Read(TransferMessage& message, DBase& object)
{
    DGrNumericTable& table = tableOf(object);
    Terminal& terminal = *GetTerminal();
    // Starts as a copy of the table, so whatever SetDefaults does not set keeps what the copy
    // brought. Empty record fields find their fallback here.
    DGrNumericTable defaults;
    defaults.CopyFrom(table);
    SetDefaults(defaults);
    const bool colors = IsBgColorSupported(table.bgColor);
    ShapeRecordReader reader(message, true);
    TableFields fields(terminal, *this, defaults);
    fields.Read(reader, terminal, colors);
    fields.Require(reader, terminal, defaults);
    if (!reader.Accept())
        return 0;
    // The reset covers what Apply skips, such as the colours on a monochrome terminal, which would
    // otherwise keep their old values.
    SetDefaults(table);
    fields.Apply(terminal, *this, table, colors);
    return 1;
}

// Compares the table with a fresh object: changes to minimum, gain and zero fill add 5 + 5 + 2 =
// 12 to the base. An object of another type is measured as a fresh one against itself.
int32_t TOGrNumericTable::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    auto* table = dynamic_cast<DGrNumericTable*>(&object);
    DGrNumericTable fresh {FieldDefaultsOnly {}};
    if (!table)
        return TextObjectSize(terminal, fresh, fresh).Total(0);
    TextObjectSize size(terminal, *table, fresh);
    const int32_t coordinate = terminal.GetGraphicExtraSize() + 1;
    const int32_t color = terminal.GetRecordExtraSize() + 1;
    size.Add(table->GetXSize() != fresh.GetXSize(), coordinate);
    size.Add(table->GetYSize() != fresh.GetYSize(), coordinate);
    size.Field(table->direction, fresh.direction, 2);
    size.IO(table->startIO, fresh.startIO);
    size.Field(table->minValue, fresh.minValue, 5);
    size.Field(table->maxValue, fresh.maxValue, 5);
    size.Field(table->offset, fresh.offset, 5);
    size.Field(table->gain, fresh.gain, 5);
    size.Field(table->positions, fresh.positions, 2);
    size.Field(table->decimals, fresh.decimals, 2);
    size.Field(table->man, fresh.man, 2);
    size.Field(table->tableFrame, fresh.tableFrame, 2);
    size.Field(table->itemFrame, fresh.itemFrame, 2);
    size.Field(table->adjust, fresh.adjust, 2);
    size.Field(table->zeroFill, fresh.zeroFill, 2);
    if (IsTextColorSupported(table->textColor))
        size.Field(table->textColor, fresh.textColor, color);
    if (IsBgColorSupported(table->bgColor))
        size.Field(table->bgColor, fresh.bgColor, color);
    if (terminal.GetSecurityLevelField())
        size.Field(table->securityLevel, fresh.securityLevel, 3);
    return size.Total(0);
}

GrRect TOGrNumericTable::CellBoxOf(const DGrNumericTable& table)
{
    DFFont font = tableFontOf(table);
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    GetCellBox(left, top, right, bottom, static_cast<uint8_t>(GetTerminal()->GetFontIndex(&font)),
               table.GetCharCount(), table.itemFrame.GetValue() != 0);
    return GrRect(left, top, right, bottom);
}

// Left and top are the origin handed to GetFieldBox, so they are reset to 0 whatever the caller
// left in them.
void TOGrNumericTable::GetCellBox(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom, uint8_t kind,
                                  int32_t length, bool framed)
{
    left = 0;
    top = 0;
    RasterQ700::GetFieldBox(left, top, right, bottom, kind, length, 1, framed);
}

void TOGrNumericTable_Q600::GetCellBox(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom, uint8_t kind,
                                       int32_t length, bool framed)
{
    left = 0;
    top = 0;
    RasterQ300::GetFieldBox(left, top, right, bottom, kind, length, 1, framed);
}

int32_t TOGrNumericTable::GetWidth(DBase& object)
{
    auto* table = dynamic_cast<DGrNumericTable*>(&object);
    if (!table)
        return 0;
    const int64_t columns = table->columns.GetValue();
    const bool framed = table->tableFrame.GetValue() != 0;
    DFFont font = tableFontOf(*table);
    if (font.IsResizable()) {
        // An unset size shows as -1 once cast to int32_t, so the cast comes before the test.
        const auto width = static_cast<int32_t>(font.GetWidth());
        if (width != -1)
            return width;
        return clampToInt(resizableExtent(columns, kUnsetFontCell * table->GetCharCount(), framed));
    }
    const GrRect cell = CellBoxOf(*table);
    // A cell box 41 wide starting at 0 gives (41 - 1 + 4) * 2 + 0 + 10 = 98 for two framed
    // columns. CheckFit adds 5 per cell instead of 4 and so arrives at 100 for the same table.
    return clampToInt((cell.Width() - 1 + 4) * columns + cell.Left() + (framed ? 10 : 0));
}

int32_t TOGrNumericTable::GetHeight(DBase& object)
{
    auto* table = dynamic_cast<DGrNumericTable*>(&object);
    if (!table)
        return 0;
    const int64_t rows = table->rows.GetValue();
    const bool framed = table->tableFrame.GetValue() != 0;
    DFFont font = tableFontOf(*table);
    if (font.IsResizable()) {
        const auto height = static_cast<int32_t>(font.GetHeight());
        // The width decides for the height too: once a width is stored, the stored height is
        // returned as it is, so both must be set together.
        if (static_cast<int32_t>(font.GetWidth()) != -1)
            return height;
        return clampToInt(resizableExtent(rows, kUnsetFontCell, framed));
    }
    const GrRect cell = CellBoxOf(*table);
    return clampToInt((cell.Height() - 1 + 4) * rows + cell.Top() + (framed ? 10 : 0));
}

void TOGrNumericTable::FitRect(DBase& object, const GrRect& rect)
{
    auto* table = dynamic_cast<DGrNumericTable*>(&object);
    if (!table)
        return;
    Terminal& terminal = *GetTerminal();
    const TDisplay* display = terminal.GetDisplay();
    const int32_t screenWidth = display ? display->GetWidth() : INT32_MAX;
    const int32_t screenHeight = display ? display->GetHeight() : INT32_MAX;
    table->SetX(rect.Left());
    table->SetY(rect.Top());
    DFFont font = tableFontOf(*table);
    const bool framed = table->tableFrame.GetValue() != 0;
    if (terminal.SupportsResizableFonts() && font.IsResizable()) {
        const int64_t leastWidth =
            resizableExtent(table->columns.GetValue(), 5 * int64_t {table->GetCharCount()}, framed);
        const int64_t leastHeight = resizableExtent(table->rows.GetValue(), 5, framed);
        // The least size wins over rectangle and screen: with a least width of 88 and a screen of
        // 320, a rectangle of 500 gives 320 and one of 50 gives 88.
        const int64_t width = std::max<int64_t>(std::min(rect.Width(), screenWidth), leastWidth);
        const int64_t height = std::max<int64_t>(std::min(rect.Height(), screenHeight), leastHeight);
        font.SetResizableSize(static_cast<uint32_t>(std::min<int64_t>(width, UINT32_MAX)),
                              static_cast<uint32_t>(std::min<int64_t>(height, UINT32_MAX)));
        table->SetFontKeepSize(font);
    } else {
        // Goes from the last size index down and stops at the first that fits, which is the
        // largest if the font lists its sizes in rising order. If none fits, the last candidate
        // the terminal accepted stays set; if none was accepted, the font is unchanged.
        for (int n = font.GetSizeCount() - 1; n >= 0; --n) {
            DFFont candidate = font;
            if (!candidate.SetSizeText(candidate.GetSizeName(n)) || candidate.IsResizable()
                || terminal.CheckFont(candidate) != 0)
                continue;
            // The candidate has to be on the table before measuring, because GetWidth and
            // GetHeight take the font from the object.
            table->SetFontKeepSize(candidate);
            const int32_t width = GetWidth(*table);
            if (width <= rect.Width() && GetHeight(*table) <= rect.Height() && width <= screenWidth)
                break;
        }
    }
    // Comes last, once the font has settled how large the table is.
    MoveOntoScreen(*table);
}

} // namespace td
