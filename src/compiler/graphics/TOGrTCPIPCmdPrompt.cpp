/*
 * Turns TCP/IP command prompts into transfer records and back, checks that their window can fit
 * the display, and fits a prompt into a given rectangle. A prompt's size is not stored but follows
 * from columns, rows, frame and font, and all measuring goes through MeasureWindow, for which the
 * Q300 class supplies its own raster. The font travels as an index that the terminal translates in
 * both directions. Read begins with the model's defaults and changes the prompt only once the
 * whole record is accepted.
 */
#include "compiler/graphics/TOGrTCPIPCmdPrompt.h"

#include "compiler/graphics/FunctionRecords.h"
#include "compiler/graphics/GraphicMessages.h"
#include "compiler/graphics/SymbolRecord.h"
#include "core/fields/DFFont.h"
#include "objects/graphics/DGrTCPIPCmdPrompt.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>
#include <memory>

namespace td {

namespace {

constexpr int32_t kValueTooLarge = 1004;
constexpr int32_t kDefaultRows = 10;
constexpr int32_t kDefaultColumns = 40;
// The display width up to which a new prompt takes the first fixed font.
constexpr int32_t kNarrowDisplay = 320;
constexpr int32_t kQ300Size = 30;

DGrTCPIPCmdPrompt& promptOf(DBase& object)
{
    return static_cast<DGrTCPIPCmdPrompt&>(object);
}

// Caps the count so that the cast cannot turn negative: 4294967295 becomes 2147483647 instead of
// -1.
int32_t countOf(const DUnsigned& field)
{
    return static_cast<int32_t>(std::min<uint32_t>(field.GetValue(), INT32_MAX));
}

// A terminal without a display counts as 0 wide. SetDefaults then takes the narrow display's font,
// and in CheckAll a right edge of 0 or more is already too large.
int32_t displayWidth(Terminal& terminal)
{
    TDisplay* display = terminal.GetDisplay();
    return display ? display->GetWidth() : 0;
}

int32_t displayHeight(Terminal& terminal)
{
    TDisplay* display = terminal.GetDisplay();
    return display ? display->GetHeight() : 0;
}

} // namespace

int32_t TOGrTCPIPCmdPrompt::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrTCPIPCmdPrompt*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrTCPIPCmdPrompt::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrTCPIPCmdPrompt*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrTCPIPCmdPrompt::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    DGrTCPIPCmdPrompt fresh;
    auto* prompt = dynamic_cast<DGrTCPIPCmdPrompt*>(&object);
    // An object of another class is measured as a new prompt, so none of its fields adds anything
    // and only the constant and the function parts remain.
    if (!prompt)
        prompt = &fresh;
    // Only fields that differ from a plainly constructed prompt are counted. With a graphic extra
    // size of 1 and a record extra size of 3, a prompt with x, y and the text colour changed takes
    // 1 + 2 + 2 + 4 = 9 before the texts and functions.
    const int32_t coordinate = terminal.GetGraphicExtraSize() + 1;
    const int32_t color = terminal.GetRecordExtraSize() + 1;
    int32_t size = 1;
    size += (prompt->GetX() != fresh.GetX() ? coordinate : 0) + (prompt->GetY() != fresh.GetY() ? coordinate : 0);
    size += prompt->Rows().GetValue() != fresh.Rows().GetValue() ? 2 : 0;
    size += prompt->Columns().GetValue() != fresh.Columns().GetValue() ? 2 : 0;
    size += prompt->Frame().GetValue() != fresh.Frame().GetValue() ? 2 : 0;
    size += prompt->FixedFont().IsEqual(fresh.FixedFont()) ? 0 : 2;
    if (IsColorSupported()) {
        size += prompt->TextColor().GetValue() != fresh.TextColor().GetValue() ? color : 0;
        size += prompt->BgColor().GetValue() != fresh.BgColor().GetValue() ? color : 0;
    }
    size += prompt->EnableAccKeys().GetValue() != fresh.EnableAccKeys().GetValue() ? 2 : 0;
    for (int32_t n = 0; n < DGrTCPIPCmdPrompt::kAccTextCount; ++n) {
        const std::string& text = prompt->AccText(n).Get();
        // A changed text takes its bytes and 3 more, so one of four bytes adds 7; an unchanged one
        // adds nothing.
        size += text != fresh.AccText(n).Get() ? static_cast<int32_t>(text.size()) + 3 : 0;
    }
    return size + FunctionsReferenceSize(terminal, *prompt) + FunctionSizeEnd(terminal);
}

bool TOGrTCPIPCmdPrompt::IsColorSupported()
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrTCPIPCmdPrompt::CheckAll(DBase& object, DDataField*& failing)
{
    DGrTCPIPCmdPrompt& prompt = promptOf(object);
    Terminal& terminal = *GetTerminal();
    int32_t code = 0;
    if (FailsWith(code = CheckFrame(prompt.Frame()), prompt.Frame(), failing))
        return code;
    // On a display without colours the two fields are not checked, just as Write and Read leave
    // them out of the record.
    if (IsColorSupported()
        && (FailsWith(code = CheckTextColor(prompt.TextColor()), prompt.TextColor(), failing)
            || FailsWith(code = CheckBgColor(prompt.BgColor()), prompt.BgColor(), failing)))
        return code;
    // Columns and rows of 0 are turned away here, before the window is measured with them.
    if (FailsWith(code = CheckColumns(prompt.Columns()), prompt.Columns(), failing)
        || FailsWith(code = CheckRows(prompt.Rows()), prompt.Rows(), failing))
        return code;
    // The window in the smallest font must fit the display.
    DFFont smallest;
    smallest.SetSizeText("5x5");
    int32_t right = 0;
    int32_t bottom = 0;
    // The prompt's own font plays no part in this test, which asks only whether this many columns
    // and rows can fit at the smallest size. A prompt that passes can still be larger than the
    // display in the font it has; FitToRect is where the font is chosen by size.
    MeasureWindow(terminal.GetFontIndex(&smallest), countOf(prompt.Columns()), countOf(prompt.Rows()),
                  prompt.Frame().GetValue() != 0, right, bottom);
    // The edges are positions counted from 0, so on a display 240 high a bottom of 239 fits and
    // 240 does not. Too much width is reported on the columns, too much height on the rows.
    if (right >= displayWidth(terminal) && FailsWith(kValueTooLarge, prompt.Columns(), failing))
        return kValueTooLarge;
    if (bottom >= displayHeight(terminal) && FailsWith(kValueTooLarge, prompt.Rows(), failing))
        return kValueTooLarge;
    return 0;
}

int32_t TOGrTCPIPCmdPrompt::CheckRows(DDataField& rows)
{
    return static_cast<DUnsigned&>(rows).GetValue() == 0 ? kValueTooSmall : 0;
}

int32_t TOGrTCPIPCmdPrompt::CheckColumns(DDataField& columns)
{
    // Columns follow the rule for rows, so a change to CheckRows changes both.
    return CheckRows(columns);
}

int32_t TOGrTCPIPCmdPrompt::CheckFrame(DDataField& frame)
{
    return GetTerminal()->CheckFrameType(static_cast<DEnumerated&>(frame));
}

int32_t TOGrTCPIPCmdPrompt::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrTCPIPCmdPrompt::CheckTextColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

void TOGrTCPIPCmdPrompt::SetDefaults(DBase& object)
{
    DGrTCPIPCmdPrompt& prompt = promptOf(object);
    Terminal& terminal = *GetTerminal();
    prompt.SetX(0);
    prompt.SetY(0);
    prompt.Frame().SetValue(1);
    prompt.TextColor().SetValue(static_cast<uint32_t>(terminal.GetDefaultTextColor()));
    prompt.BgColor().SetValue(static_cast<uint32_t>(terminal.GetDefaultBgColor()));
    // A width of 320 still takes index 1, and 321 takes index 2. The texts of the keys are not
    // touched by these defaults.
    terminal.GetFixedFontName(displayWidth(terminal) <= kNarrowDisplay ? 1 : 2, prompt.FixedFont());
    prompt.Rows().SetValue(kDefaultRows);
    prompt.Columns().SetValue(kDefaultColumns);
    prompt.EnableAccKeys().SetValue(true);
}

int32_t TOGrTCPIPCmdPrompt::Write(TransferMessage& message, DBase& object)
{
    DGrTCPIPCmdPrompt& prompt = promptOf(object);
    Terminal& terminal = *GetTerminal();
    // The order is a contract with Read: position, rows, columns, font index, frame, the colours
    // if the display has them, the key switch and the texts. After a failure nothing more is
    // added, but the fields already added stay in the message.
    bool written = message.AddShort(prompt.GetX()) && message.AddShort(prompt.GetY())
                   && message.AddShort(countOf(prompt.Rows())) && message.AddShort(countOf(prompt.Columns()))
                   && message.AddShort(terminal.GetFixedFontIndex(&prompt.FixedFont()))
                   && message.AddShort(prompt.Frame().GetValue())
                   && (!IsColorSupported()
                       || (message.AddWord(prompt.BgColor().GetValue()) && message.AddWord(prompt.TextColor().GetValue())))
                   && message.AddShort(prompt.EnableAccKeys().GetValue() ? 1 : 0);
    for (int32_t n = 0; written && n < DGrTCPIPCmdPrompt::kAccTextCount; ++n)
        written = message.AddString(prompt.AccText(n).Get());
    // The object id closes the record. Read ends with the texts and leaves the id of the prompt as
    // it is.
    return written && message.AddWord(prompt.GetObjectId().GetValue()) ? 1 : 0;
}

int32_t TOGrTCPIPCmdPrompt::Read(TransferMessage& message, DBase& object)
{
    DGrTCPIPCmdPrompt& prompt = promptOf(object);
    Terminal& terminal = *GetTerminal();
    std::unique_ptr<DBase> made = prompt.CreateNew();
    // fresh refers into the object owned by made, which therefore has to stay alive to the end of
    // the method.
    DGrTCPIPCmdPrompt& fresh = promptOf(*made);
    SetDefaults(fresh);
    int64_t x = fresh.GetX();
    int64_t y = fresh.GetY();
    int64_t rows = fresh.Rows().GetValue();
    int64_t columns = fresh.Columns().GetValue();
    // -1 stands for no font in the record. It is inside the accepted range below, and the prompt
    // then keeps the default font.
    int64_t fontIndex = -1;
    int64_t frame = fresh.Frame().GetValue();
    int64_t bgColor = fresh.BgColor().GetValue();
    int64_t textColor = fresh.TextColor().GetValue();
    int64_t accKeys = fresh.EnableAccKeys().GetValue() ? 1 : 0;
    std::string texts[DGrTCPIPCmdPrompt::kAccTextCount];
    for (int32_t n = 0; n < DGrTCPIPCmdPrompt::kAccTextCount; ++n)
        texts[n] = fresh.AccText(n).Get();
    ShapeRecordReader reader(message, true);
    reader.Short(x).Short(y).Short(rows).Short(columns).Short(fontIndex).Short(frame);
    // This must be the same question that Write asks; a different answer would take the key switch
    // and the first text for colours.
    if (IsColorSupported())
        reader.Word(bgColor).Word(textColor);
    reader.Short(accKeys);
    for (std::string& text : texts)
        reader.Text(text);
    reader.RequireInteger(x);
    reader.RequireInteger(y);
    // The range only keeps the values within a short. A count of 0 is accepted here and is left
    // for CheckRows and CheckColumns to report.
    reader.Require(rows, 0, 32767);
    reader.Require(columns, 0, 32767);
    reader.Require(fontIndex, -1, 32767);
    reader.RequireUnsigned(frame);
    reader.RequireUnsigned(bgColor);
    reader.RequireUnsigned(textColor);
    if (!reader.Accept())
        return 0;
    // Comes after the verdict, so a refused record changes nothing, and before the values, because
    // the font is set from the record only when an index was read.
    SetDefaults(prompt);
    prompt.SetX(static_cast<int32_t>(x));
    prompt.SetY(static_cast<int32_t>(y));
    prompt.Rows().SetValue(static_cast<uint32_t>(rows));
    prompt.Columns().SetValue(static_cast<uint32_t>(columns));
    if (fontIndex >= 0)
        terminal.GetFixedFontName(static_cast<int32_t>(fontIndex), prompt.FixedFont());
    prompt.Frame().SetValue(static_cast<int32_t>(frame));
    prompt.BgColor().SetValue(static_cast<uint32_t>(bgColor));
    prompt.TextColor().SetValue(static_cast<uint32_t>(textColor));
    prompt.EnableAccKeys().SetValue(accKeys != 0);
    for (int32_t n = 0; n < DGrTCPIPCmdPrompt::kAccTextCount; ++n)
        prompt.AccText(n).SetText(texts[n]);
    return 1;
}

void TOGrTCPIPCmdPrompt::MeasurePrompt(DGrTCPIPCmdPrompt& prompt, int32_t& right, int32_t& bottom)
{
    // Measures in the prompt's own font, unlike CheckAll, so the result changes as soon as
    // FitToRect tries another one.
    MeasureWindow(GetTerminal()->GetFixedFontIndex(&prompt.FixedFont()), countOf(prompt.Columns()),
                  countOf(prompt.Rows()), prompt.Frame().GetValue() != 0, right, bottom);
}

int32_t TOGrTCPIPCmdPrompt::GetPixelWidth(DGrTCPIPCmdPrompt& prompt)
{
    int32_t right = 0;
    int32_t bottom = 0;
    MeasurePrompt(prompt, right, bottom);
    return right;
}

int32_t TOGrTCPIPCmdPrompt::GetPixelHeight(DGrTCPIPCmdPrompt& prompt)
{
    int32_t right = 0;
    int32_t bottom = 0;
    MeasurePrompt(prompt, right, bottom);
    // The strip of keys takes room only on a touch screen and only while the keys are enabled. A
    // bottom edge of 99 gives a height of 100, plus GetAccKeysHeight when the strip is there.
    const bool accKeys = GetTerminal()->HasTouchScreen() && prompt.EnableAccKeys().GetValue();
    return bottom + 1 + (accKeys ? GetAccKeysHeight() : 0);
}

void TOGrTCPIPCmdPrompt::FitToRect(DGrTCPIPCmdPrompt& prompt, const GrRect& rect)
{
    // Only the font and the position are adjusted; columns and rows stay as they are, so the
    // window need not fill the rectangle.
    Terminal& terminal = *GetTerminal();
    prompt.SetX(rect.Left());
    prompt.SetY(rect.Top());
    const int32_t screenWidth = displayWidth(terminal);
    const int32_t screenHeight = displayHeight(terminal);
    bool fitted = false;
    // Tries the fonts from the highest index down and stops at the first that fits. Fonts that the
    // terminal's check does not pass are skipped.
    for (int32_t n = prompt.FixedFont().GetSizeCount() - 1; n >= 0 && !fitted; --n) {
        DFFixedFont candidate;
        terminal.GetFixedFontName(n, candidate);
        if (!CheckValidationCode(terminal.CheckFixedFont(candidate)))
            continue;
        // The candidate has to be in the prompt before measuring, since GetPixelWidth and
        // GetPixelHeight read the font from there.
        prompt.FixedFont().CopyFrom(candidate);
        const int32_t width = GetPixelWidth(prompt);
        fitted = width <= rect.Width() && GetPixelHeight(prompt) <= rect.Height() && width <= screenWidth;
    }
    // Without a fit the prompt still holds the last font tried, so it is set to index 0
    // explicitly, even if that is too large for the rectangle.
    if (!fitted)
        terminal.GetFixedFontName(0, prompt.FixedFont());
    const int32_t width = GetPixelWidth(prompt);
    const int32_t height = GetPixelHeight(prompt);
    // Moves the window back inside the display: with a screen width of 320, a prompt 200 wide at x
    // = 150 would reach 350 and goes to x = 120.
    if (prompt.GetX() + width >= screenWidth)
        prompt.SetX(screenWidth - width);
    if (prompt.GetY() + height >= screenHeight)
        prompt.SetY(screenHeight - height);
    // Has to follow the shift above, which goes negative for a window larger than the display: 320
    // - 400 = -80 becomes 0, so the upper left corner stays visible.
    if (prompt.GetX() < 0)
        prompt.SetX(0);
    if (prompt.GetY() < 0)
        prompt.SetY(0);
}

void TOGrTCPIPCmdPrompt::MeasureWindow(int32_t fontIndex, int32_t columns, int32_t rows, bool framed, int32_t& right,
                                       int32_t& bottom)
{
    // The raster also reports the left and top edges, which are dropped here; callers get right
    // and bottom only.
    int32_t left = 0;
    int32_t top = 0;
    RasterQ700::GetFieldBox(left, top, right, bottom, static_cast<uint8_t>(fontIndex), columns, rows, framed);
}

// ---- Q300 -----------------------------------------------------------------------------

int32_t TOGrTCPIPCmdPrompt_Q300::GetCompiledSize(DBase&)
{
    // The same size for every prompt, whatever its fields or texts hold.
    return kQ300Size;
}

void TOGrTCPIPCmdPrompt_Q300::SetDefaults(DBase& object)
{
    // The root's defaults come first, because they would otherwise put back 10 rows, 40 columns
    // and a font chosen by display width. Position, frame, colours and the key switch stay as the
    // root sets them.
    TOGrTCPIPCmdPrompt::SetDefaults(object);
    DGrTCPIPCmdPrompt& prompt = promptOf(object);
    GetTerminal()->GetFixedFontName(1, prompt.FixedFont());
    prompt.Rows().SetValue(5);
    prompt.Columns().SetValue(20);
}

void TOGrTCPIPCmdPrompt_Q300::MeasureWindow(int32_t fontIndex, int32_t columns, int32_t rows, bool framed,
                                            int32_t& right, int32_t& bottom)
{
    int32_t left = 0;
    int32_t top = 0;
    // Gives its results in the same form as the root's method, so the callers' comparisons with
    // the display hold for both; only the raster that works out the box differs.
    RasterQ300::GetPromptFieldBox(left, top, right, bottom, static_cast<uint8_t>(fontIndex), columns, rows, framed);
}

} // namespace td
