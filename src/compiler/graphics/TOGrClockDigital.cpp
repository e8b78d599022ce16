/*
 * Moves digital clocks between the editor's object and the terminal's transfer record, and sizes,
 * checks and presets them. Put and Get test the object's type and pass it to the version's Write
 * or Read. The root and Q700 versions share one head of eight short values, in which two places
 * swap, and Q700 appends further fields. Reading collects the whole record in local values and
 * changes the clock only once the reader accepts it. Write and Read must take the same decisions
 * about optional parts, because the record does not mark what was left out.
 */
#include "compiler/graphics/TOGrClockDigital.h"

#include "compiler/graphics/ShapeRecord.h"
#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrClockDigital.h"
#include "render/ClockText.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>

namespace td {

namespace {

constexpr int32_t kClockDigitalRootSize = 9;
constexpr int32_t kClockDigitalNotApplicable = 1001;

// The cast is unchecked, so a caller must already know the object is a digital clock; Put and Get
// establish that with their dynamic_cast.
DGrClockDigital& digitalClockOf(DBase& object)
{
    return static_cast<DGrClockDigital&>(object);
}

int64_t flag(const DBoolean& field)
{
    return field.GetValue() ? 1 : 0;
}

int32_t lengthOf(const std::string& text)
{
    // An empty text still counts as one character, so a clock with no part chosen does not get
    // length 0; a text of 8 characters gives 8.
    return std::max(static_cast<int32_t>(text.size()), 1);
}

// The fields every record carries, in the order of the later records (the root sends the
// font index before Man); applied once the whole record has been read.
struct HeadField {
    // The values are 64 bits wide so that a number too large for its field can be held and refused
    // instead of wrapping.
    int64_t x;
    int64_t y;
    int64_t weekday;
    int64_t date;
    int64_t time;
    int64_t man;
    int64_t fontIndex;
    int64_t frame;

    // Every value starts from the given clock, so a field the reader leaves untouched falls back
    // on what that clock holds.
    HeadField(Terminal& terminal, const DGrClockDigital& clock)
        : x(clock.GetX()), y(clock.GetY()), weekday(flag(clock.weekday)), date(flag(clock.date)),
          time(flag(clock.time)), man(flag(clock.man)), fontIndex(FontIndexOf(terminal, clock)),
          frame(clock.frame.GetValue())
    {
    }
    void Read(ShapeRecordReader& reader, bool fontFirst)
    {
        reader.Short(x).Short(y).Short(weekday).Short(date).Short(time);
        // Places six and seven depend on the version and must match writeDigitalClockHead: with
        // font index 3 and man set, the root's record has 3, 1 and the later ones 1, 3.
        if (fontFirst)
            reader.Short(fontIndex).Short(man);
        else
            reader.Short(man).Short(fontIndex);
        reader.Short(frame);
        // The checks cover the numbers that are narrowed or looked up later. The four flags need
        // none, since Apply takes any value other than 0 as true.
        reader.RequireInteger(x);
        reader.RequireInteger(y);
        reader.Require(fontIndex, 0, 32767);
        reader.RequireUnsigned(frame);
    }
    // Call this only after the reader has accepted the record; the narrowing casts rely on the
    // checks made in Read.
    void Apply(Terminal& terminal, DGrClockDigital& clock) const
    {
        clock.SetX(static_cast<int32_t>(x));
        clock.SetY(static_cast<int32_t>(y));
        clock.weekday.SetValue(weekday != 0);
        clock.date.SetValue(date != 0);
        clock.time.SetValue(time != 0);
        clock.man.SetValue(man != 0);
        SetFontOfIndex(terminal, clock, fontIndex);
        clock.frame.SetValue(static_cast<int32_t>(frame));
    }
};

bool writeDigitalClockHead(TransferMessage& message, Terminal& terminal, DGrClockDigital& clock, bool fontFirst)
{
    const int32_t font = FontIndexOf(terminal, clock);
    const int32_t man = static_cast<int32_t>(flag(clock.man));
    // The chain stops at the first value the message refuses, so a false result can leave the
    // earlier values already added.
    return message.AddShort(clock.GetX()) && message.AddShort(clock.GetY())
           && message.AddShort(static_cast<int32_t>(flag(clock.weekday)))
           && message.AddShort(static_cast<int32_t>(flag(clock.date)))
           && message.AddShort(static_cast<int32_t>(flag(clock.time))) && message.AddShort(fontFirst ? font : man)
           && message.AddShort(fontFirst ? man : font) && message.AddShort(clock.frame.GetValue());
}

} // namespace

int32_t TOGrClockDigital::Put(TransferMessage& message, DBase& object)
{
    // The type test comes first because Write casts without checking; being virtual, Write then
    // picks the record of the terminal's version.
    return dynamic_cast<DGrClockDigital*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrClockDigital::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrClockDigital*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrClockDigital::GetCompiledSize(DBase&)
{
    // The root's size is the same for any object, whatever its fields hold.
    return kClockDigitalRootSize;
}

int32_t TOGrClockDigital::CheckAll(DBase& object, DDataField*& failing)
{
    DGrClockDigital& clock = digitalClockOf(object);
    int32_t code = 0;
    // The code is assigned inside the call so that the same value can be judged and returned. The
    // order of the tests decides which field is named when several are wrong.
    if (FailsWith(code = CheckFrame(clock.frame), clock.frame, failing))
        return code;
    if (IsBgColorSupported(clock.bgColor) && FailsWith(code = CheckBgColor(clock.bgColor), clock.bgColor, failing))
        return code;
    if (IsTextColorSupported(clock.textColor)
        && FailsWith(code = CheckTextColor(clock.textColor), clock.textColor, failing))
        return code;
    // A terminal without a security level field skips this test, so a level left in the object
    // cannot fail there.
    if (GetTerminal()->GetSecurityLevelField()
        && FailsWith(code = CheckSecurityLevelOf(*GetTerminal(), clock.securityLevel), clock.securityLevel, failing))
        return code;
    return 0;
}

int32_t TOGrClockDigital::CheckFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrClockDigital::CheckTextColor(DDataField&)
{
    // The root's CheckAll does not get here, because the root reports no colour as supported; Q700
    // replaces both colour checks together with the support queries.
    return kClockDigitalNotApplicable;
}

int32_t TOGrClockDigital::CheckBgColor(DDataField&)
{
    return kClockDigitalNotApplicable;
}

void TOGrClockDigital::SetDefaults(DBase& object)
{
    DGrClockDigital& clock = digitalClockOf(object);
    // The time alone is switched on, so a new clock has a text to show. Colours and font are left
    // as they are, since the root has no defaults for them.
    clock.date.SetValue(false);
    clock.time.SetValue(true);
    clock.weekday.SetValue(false);
    clock.man.SetValue(false);
    clock.frame.SetValue(1);
    clock.ampm.SetValue(false);
}

int32_t TOGrClockDigital::Write(TransferMessage& message, DBase& object)
{
    return writeDigitalClockHead(message, *GetTerminal(), digitalClockOf(object), true) ? 1 : 0;
}

int32_t TOGrClockDigital::Read(TransferMessage& message, DBase& object)
{
    DGrClockDigital& clock = digitalClockOf(object);
    Terminal& terminal = *GetTerminal();
    ShapeRecordReader reader(message, false);
    // The head starts from the clock's own values here, whereas Q700 starts from its defaults.
    HeadField head(terminal, clock);
    head.Read(reader, true);
    // Nothing has been stored yet, so a refused record leaves the clock unchanged.
    if (!reader.Accept())
        return 0;
    head.Apply(terminal, clock);
    return 1;
}

int32_t TOGrClockDigital::GetTextLength(DBase& object)
{
    DGrClockDigital& clock = digitalClockOf(object);
    return lengthOf(LegacyRasterRenderer::ClockText(clock.weekday.GetValue(), clock.date.GetValue(),
                                                    clock.time.GetValue()));
}

// ---- Q700 and Q300 -------------------------------------------------------------------

int32_t TOGrClockDigital_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    auto* clock = dynamic_cast<DGrClockDigital*>(&object);
    if (!clock)
        return 1 + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
    // The reference is a newly constructed clock, not one that went through SetDefaults, so the
    // model's own colours and font are not the baseline for the size.
    const DGrClockDigital fresh;
    TextObjectSize size(terminal, *clock, fresh);
    for (const auto& [field, reference] :
         {std::pair<const DDataField*, const DDataField*> {&clock->man, &fresh.man},
          {&clock->frame, &fresh.frame},
          {&clock->weekday, &fresh.weekday},
          {&clock->time, &fresh.time},
          {&clock->date, &fresh.date},
          {&clock->ampm, &fresh.ampm}})
        size.Field(*field, *reference, 2);
    // Colours enter the size by the display's kind, while the record decides by SendsColors.
    if (IsTextColorSupported(clock->textColor))
        size.Field(clock->textColor, fresh.textColor, terminal.GetRecordExtraSize() + 1);
    if (IsBgColorSupported(clock->bgColor))
        size.Field(clock->bgColor, fresh.bgColor, terminal.GetRecordExtraSize() + 1);
    if (terminal.GetSecurityLevelField())
        size.Field(clock->securityLevel, fresh.securityLevel, 3);
    return size.Total(0);
}

bool TOGrClockDigital_Q700::IsTextColorSupported(DDataField&)
{
    // The answer comes from the terminal and not from the class, so one version serves both colour
    // and monochrome models.
    return GetTerminal()->IsColorDisplay();
}

bool TOGrClockDigital_Q700::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrClockDigital_Q700::CheckTextColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrClockDigital_Q700::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

void TOGrClockDigital_Q700::SetDefaults(DBase& object)
{
    // The root's presets come first, then the colours and font it leaves open. Position, security
    // level and object id are not assigned here.
    TOGrClockDigital::SetDefaults(object);
    DGrClockDigital& clock = digitalClockOf(object);
    Terminal& terminal = *GetTerminal();
    SetDefaultColors(terminal, clock.textColor, clock.bgColor);
    SetDefaultFont(terminal, clock);
}

int32_t TOGrClockDigital_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrClockDigital& clock = digitalClockOf(object);
    Terminal& terminal = *GetTerminal();
    const bool colors = SendsColors();
    // Optional parts are dropped entirely, not sent empty. Without a font block the record has 13
    // values with colours (8 + 2 + 3) and 11 without. The object id closes the record in either
    // case.
    return writeDigitalClockHead(message, terminal, clock, false)
                   && (!colors || (message.AddWord(clock.bgColor.GetValue())
                                   && message.AddWord(clock.textColor.GetValue())))
                   && message.AddWord(clock.securityLevel.GetValue())
                   && message.AddShort(static_cast<int32_t>(flag(clock.ampm)))
                   && (!terminal.SupportsResizableFonts() || WriteFontBlock(message, clock, false))
                   && message.AddWord(clock.GetObjectId().GetValue())
               ? 1
               : 0;
}

int32_t TOGrClockDigital_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrClockDigital& clock = digitalClockOf(object);
    Terminal& terminal = *GetTerminal();
    const bool colors = SendsColors();
    const bool resizable = terminal.SupportsResizableFonts();
    // The defaults are prepared on a copy, so the clock stays untouched until the record is
    // accepted. Fields that SetDefaults does not assign keep what the copy carries.
    DGrClockDigital defaults;
    defaults.CopyFrom(clock);
    SetDefaults(defaults);
    ShapeRecordReader reader(message, true);
    HeadField head(terminal, defaults);
    int64_t bgColor = defaults.bgColor.GetValue();
    int64_t textColor = defaults.textColor.GetValue();
    int64_t securityLevel = defaults.securityLevel.GetValue();
    int64_t ampm = flag(defaults.ampm);
    int64_t objectId = defaults.GetObjectId().GetValue();
    FontBlockField fontBlock(defaults);
    head.Read(reader, false);
    // This must follow the same condition as Write; otherwise the security level would be read
    // from a colour's place and every later field would shift.
    if (colors)
        reader.Word(bgColor).Word(textColor);
    reader.Word(securityLevel).Short(ampm);
    if (resizable)
        fontBlock.Read(reader, false);
    reader.Word(objectId);
    // These checks protect the casts to uint32_t below. They also run on values the record did not
    // send, which then still hold the defaults.
    reader.RequireUnsigned(bgColor);
    reader.RequireUnsigned(textColor);
    reader.RequireUnsigned(securityLevel);
    reader.RequireUnsigned(objectId);
    // The font block is checked after the head because its check needs the position and the font
    // index just read.
    if (resizable)
        fontBlock.Require(reader, head.x, head.y, IsResizableFontIndex(terminal, clock, head.fontIndex));
    if (!reader.Accept())
        return 0;
    // The defaults go in before the record's values; in the opposite order they would overwrite
    // what was just read.
    SetDefaults(clock);
    head.Apply(terminal, clock);
    // Where the record sends no colours, these variables still hold the defaults, so the
    // assignment is right in both cases.
    clock.bgColor.SetValue(static_cast<uint32_t>(bgColor));
    clock.textColor.SetValue(static_cast<uint32_t>(textColor));
    clock.securityLevel.SetValue(static_cast<uint32_t>(securityLevel));
    clock.ampm.SetValue(ampm != 0);
    clock.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    // The font block is applied after the head, which has already set the font by its index.
    if (resizable)
        fontBlock.Apply(clock);
    return 1;
}

int32_t TOGrClockDigital_Q700::GetTextLength(DBase& object)
{
    DGrClockDigital& clock = digitalClockOf(object);
    // The AM/PM flag is passed as well, unlike in the root, because it changes the text and so can
    // change its length.
    return lengthOf(RasterQ700::FormatClockText(clock.weekday.GetValue(), clock.date.GetValue(),
                                                clock.time.GetValue(), clock.ampm.GetValue()));
}

} // namespace td
