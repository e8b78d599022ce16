// OBC objects, system monitors and TCP/IP command prompts on real terminal models: their
// defaults per converter version, the mask and symbol rules, the checks with their failing
// fields, the OBC's size from its symbols, the prompt's window on the display, the project
// file with the indexed accelerator texts and the clipboard archive.

#include "ListFixture.h"

#include "compiler/graphics/TOGrOPC.h"
#include "core/Validation.h"
#include "objects/ScreenFixture.h"
#include "objects/graphics/DGrOPC.h"
#include "objects/graphics/DGrSysMonitor.h"
#include "objects/graphics/DGrTCPIPCmdPrompt.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "support/ObjectRect.h"
#include "support/PrintCanvas.h"
#include "compiler/blocks/TOSymbol.h"
#include "support/TableCanvas.h"
#include "terminal/TDisplay.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace td::test {
namespace {

// A model of the given class whose display is 320 by 240 pixels.
template <class Model>
class Display320 : public Model {
public:
    // The display is a member of the model, so the pointer is valid only while that model is in
    // use.
    TDisplay* GetDisplay() override { return &m_screen; }

private:
    // With 16 colours the valid numbers are 0 to 15, which makes 16 the first one the monitor
    // check refuses.
    TDisplay m_screen {TDisplay::Layout {.kind = TDisplay::kGraphicDisplay, .width = 320, .height = 240, .colorCount = 16}};
};

// Helpers for the three object kinds. The tests put a real model in use first, because converters
// and defaults come from the current terminal.
class ObcMonitorPrompt : public ListTest {
protected:
    // The bitmap gets a size but no drawing, since an OBC needs only its symbols' names, widths
    // and heights here.
    void AddSymbol(const std::string& name, int32_t width, int32_t height)
    {
        DSymbol symbol;
        symbol.name.SetText(name);
        ASSERT_TRUE(symbol.AllocBitmap(width, height));
        ASSERT_TRUE(GetSymbolContainer()->AddSymbol(symbol));
    }

    // Returns the code of the converter's check, 0 for a pass, and leaves the refused field in
    // failing. The pointer is cleared first so that the field of an earlier check cannot satisfy a
    // later comparison.
    template <class Object>
    static int32_t CheckAll(Object& object, DDataField*& failing)
    {
        failing = nullptr;
        return Object::Converter()->CheckAll(object, failing);
    }
};

// ---- OBC -----------------------------------------------------------------------------------

TEST_F(ObcMonitorPrompt, ANewObcNeedsASymbolAndWordSignals)
{
    UseModel(std::make_unique<ZEVQ700_110>());
    AddSymbol("VALVE", 32, 16);
    DGrOPC opc;
    EXPECT_TRUE(opc.IsSupportedByTerminal());
    EXPECT_EQ(opc.Mask().Get(), "0000");
    // Right and bottom are the last pixels inside, so an OBC without symbols starts out 10 by 10
    // pixels.
    EXPECT_EQ(RectOf(opc), GrRect(0, 0, 9, 9));
    opc.IO().SetText(kWord);
    opc.CommandIO().SetText(kWord);
    DDataField* failing = nullptr;
    // Both signals are valid words by now, so the missing symbol is what remains to be refused. It
    // is reported on the off symbol although either one would do.
    EXPECT_EQ(CheckAll(opc, failing), 1040);
    EXPECT_EQ(failing, &opc.SymbolOff());
    EXPECT_FALSE(opc.CheckSelf());
    ClearValidationMessage();
    // One symbol is enough: the off symbol is still empty and the check passes.
    opc.SymbolOn().SetText("VALVE");
    EXPECT_EQ(CheckAll(opc, failing), 0);
    EXPECT_TRUE(opc.CheckSelf());

    // Each case breaks one field and leaves the others valid. The on symbol stays "VALVE" from
    // above, so the empty off symbols in the first three cases are no error and the signal is the
    // field that fails. The lambdas return each field as a DDataField pointer, for comparison with
    // failing.
    struct Case {
        const char* what;
        const char* io;
        const char* command;
        const char* symbolOff;
        int32_t code;
        DDataField* (*field)(DGrOPC&);
    } cases[] = {
        {"bit status", kBit, kWord, "", 1012, [](DGrOPC& o) -> DDataField* { return &o.IO(); }},
        {"bit command", kWord, kBit, "", 1012, [](DGrOPC& o) -> DDataField* { return &o.CommandIO(); }},
        {"bad address", "QQ7", kWord, "", 1009, [](DGrOPC& o) -> DDataField* { return &o.IO(); }},
        {"unknown symbol", kWord, kWord, "NOPE", 1018, [](DGrOPC& o) -> DDataField* { return &o.SymbolOff(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opc.IO().SetText(c.io);
        opc.CommandIO().SetText(c.command);
        opc.SymbolOff().SetText(c.symbolOff);
        EXPECT_EQ(CheckAll(opc, failing), c.code);
        EXPECT_EQ(failing, c.field(opc));
        ClearValidationMessage();
    }
}

TEST_F(ObcMonitorPrompt, TheMaskTakesFourHexadecimalDigitsInEitherCase)
{
    UseModel(std::make_unique<ZEVQ700_110>());
    TOGrOPC& converter = *DGrOPC::Converter();
    // The length gives 1016 for fewer than four characters and 1015 for more; 1043 stands for the
    // right length with a character that is no hexadecimal digit. "00 f" has four characters, so
    // its space yields 1043 and not a length code.
    struct Case {
        const char* mask;
        int32_t code;
    } cases[] = {{"00ff", 0}, {"00FF", 0}, {"a1B2", 0}, {"0FG0", 1043}, {"FFF", 1016}, {"", 1016},
                 {"12345", 1015}, {"00 f", 1043}};
    DGrOPC opc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        DGrOPC::MaskField mask;
        // SetText takes refused texts too, otherwise CheckMask would never see them. The field's
        // own IsValidText has to agree with the converter on each case.
        mask.SetText(c.mask);
        EXPECT_EQ(converter.CheckMask(mask), c.code);
        EXPECT_EQ(opc.Mask().IsValidText(c.mask), c.code == 0);
        ClearValidationMessage();
    }
    // A mask the converter refuses is not taken from the project file.
    ImportInto(opc, "[GrOPC]\nMask=0FG0\n");
    EXPECT_EQ(opc.Mask().Get(), "0000");
    ImportInto(opc, "[GrOPC]\nMask=00ff\n");
    // The digits keep the case they were written in.
    EXPECT_EQ(opc.Mask().Get(), "00ff");
}

TEST_F(ObcMonitorPrompt, AnObcMeasuresItsSymbolsAndResizingOnlyMovesIt)
{
    UseModel(std::make_unique<ZEVQ700_110>());
    AddSymbol("OFF", 32, 16);
    AddSymbol("ON", 24, 24);
    DGrOPC opc;
    opc.SymbolOff().SetText("OFF");
    EXPECT_EQ(RectOf(opc), GrRect(0, 0, 31, 15));
    opc.SymbolOn().SetText("ON");
    // The rectangle covers the larger width and the larger height of both symbols: 32 from "OFF"
    // and 24 from "ON", so the last pixels are 31 and 23.
    EXPECT_EQ(RectOf(opc), GrRect(0, 0, 31, 23));
    opc.SetRect(GrRect(50, 60, 300, 200));
    // Only the left and top of the new rectangle count. The size stays 32 by 24, which gives 50 +
    // 32 - 1 = 81 and 60 + 24 - 1 = 83.
    EXPECT_EQ(RectOf(opc), GrRect(50, 60, 81, 83));
    // The size is worked out from the symbols whenever it is asked for, and resizing stores none.
    EXPECT_EQ(opc.GetStoredXSize(), 0);
}

TEST_F(ObcMonitorPrompt, ImportedSymbolNamesFollowTheModelsCase)
{
    UseModel(std::make_unique<ZEVQ700_110>());
    DGrOPC opc;
    ImportInto(opc, "[GrOPC]\nSymbolOff=valve\nSymbolOn=Pump\n");
    TOSymbol* symbols = GetTOSymbolForCurrentTerminal();
    // The expected names follow the rule of the model's symbol converter; a model without one
    // counts as keeping the case.
    const bool capitals = symbols && symbols->IsNameCaseInsensitive();
    EXPECT_EQ(opc.SymbolOff().Get(), capitals ? "VALVE" : "valve");
    EXPECT_EQ(opc.SymbolOn().Get(), capitals ? "PUMP" : "Pump");
}

TEST_F(ObcMonitorPrompt, ObcFieldsTravelThroughTheProjectTextAndTheClipboard)
{
    UseModel(std::make_unique<ZEVQ700_110>());
    DGrOPC opc;
    opc.SetX(12);
    opc.SetY(34);
    opc.IO().SetText(kWord);
    opc.Mask().SetText("0F0F");
    // No symbols of these names are in the list, as reading and copying do not need them. Capitals
    // come through the import unchanged whichever case rule the model has.
    opc.SymbolOff().SetText("A");
    opc.SymbolOn().SetText("B");
    opc.Man().SetValue(true);
    opc.SecurityLevel().SetValue(3);
    opc.CommandIO().SetText("D100@8");
    // The largest value a word holds; 65536 is refused further down, and the 7 read from this
    // object's text stays in place.
    opc.CodeOff().SetValue(65535);
    opc.CodeOn().SetValue(7);
    const std::string text = ExportOf(opc);
    DGrOPC read;
    ImportInto(read, text);
    EXPECT_TRUE(read.IsEqualTo(opc)) << text;
    // Comparing the text as well catches a field that is written but that IsEqualTo might not
    // compare.
    EXPECT_EQ(ExportOf(read), text);
    DGrOPC copied;
    CopyThroughArchive(opc, copied);
    EXPECT_TRUE(copied.IsEqualTo(opc));
    // A code beyond a word is not taken.
    ImportInto(read, "[GrOPC]\nCodeOn=65536\n");
    EXPECT_EQ(read.CodeOn().GetValue(), 7u);
}

// ---- system monitor ------------------------------------------------------------------------

TEST_F(ObcMonitorPrompt, NewMonitorsFillTheDisplayByVersion)
{
    // The models are held as functions, so each is built when its turn comes and UseModel can take
    // ownership of it.
    struct Case {
        std::unique_ptr<Terminal> (*model)();
        const char* converter;
        int32_t width, height;
    } cases[] = {
        {[]() -> std::unique_ptr<Terminal> { return std::make_unique<Display320<ZEVQ700_400>>(); }, "TOGrSysMonitor",
         292, 239},
        {[]() -> std::unique_ptr<Terminal> { return std::make_unique<Display320<ZEVQ710_400>>(); },
         "TOGrSysMonitor_Q910_400", 277, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.converter);
        // The model must be in use before the monitor is constructed, since a new monitor takes
        // its size and colours from it.
        UseModel(c.model());
        Terminal& terminal = *GetCurrentTerminal();
        ASSERT_NE(terminal.GetTOGrSysMonitor(), nullptr);
        EXPECT_EQ(terminal.GetTOGrSysMonitor()->GetClassName(), c.converter);
        DGrSysMonitor monitor;
        EXPECT_EQ(RectOf(monitor), GrRect(0, 0, c.width - 1, c.height - 1));
        EXPECT_EQ(monitor.BgColor().GetValue(), uint32_t(terminal.GetDefaultBgColor()));
        EXPECT_EQ(monitor.TextColor().GetValue(), uint32_t(terminal.GetDefaultTextColor()));
        EXPECT_FALSE(monitor.SupportsDigitalProperty());
        DDataField* failing = nullptr;
        EXPECT_EQ(CheckAll(monitor, failing), 0);
        monitor.TextColor().SetValue(16);
        EXPECT_EQ(CheckAll(monitor, failing), 1034);
        EXPECT_EQ(failing, &monitor.TextColor());
        // Both colours are now out of range and the background is the one reported, so it is
        // checked before the text colour.
        monitor.BgColor().SetValue(300);
        EXPECT_EQ(CheckAll(monitor, failing), 1034);
        EXPECT_EQ(failing, &monitor.BgColor());
        EXPECT_FALSE(monitor.CheckSelf());
        ClearValidationMessage();
        DGrSysMonitor copied;
        // The monitor still holds the refused colours 16 and 300; the clipboard copies values
        // without checking them.
        CopyThroughArchive(monitor, copied);
        EXPECT_TRUE(copied.IsEqualTo(monitor));
    }
}

// ---- command prompt ------------------------------------------------------------------------

TEST_F(ObcMonitorPrompt, NewPromptsTakeTheirVersionsDefaults)
{
    // The second case uses the model's own display, and its converter version gives a smaller
    // window of 5 rows by 20 columns.
    struct Case {
        std::unique_ptr<Terminal> (*model)();
        const char* converter;
        uint32_t rows, columns;
        int32_t fontIndex;
    } cases[] = {
        {[]() -> std::unique_ptr<Terminal> { return std::make_unique<Display320<ZEVQ700_400>>(); },
         "TOGrTCPIPCmdPrompt", 10, 40, 1},
        {[]() -> std::unique_ptr<Terminal> { return std::make_unique<ZEVQ300_400>(); }, "TOGrTCPIPCmdPrompt_Q300", 5,
         20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.converter);
        UseModel(c.model());
        Terminal& terminal = *GetCurrentTerminal();
        ASSERT_NE(terminal.GetTOGrTCPIPCmdPrompt(), nullptr);
        EXPECT_EQ(terminal.GetTOGrTCPIPCmdPrompt()->GetClassName(), c.converter);
        DGrTCPIPCmdPrompt prompt;
        EXPECT_EQ(prompt.Rows().GetValue(), c.rows);
        EXPECT_EQ(prompt.Columns().GetValue(), c.columns);
        EXPECT_EQ(prompt.Frame().GetValue(), 1);
        EXPECT_TRUE(prompt.EnableAccKeys().GetValue());
        // The font is compared by its index in the model's list of fixed fonts, which the terminal
        // looks up from the field.
        EXPECT_EQ(terminal.GetFixedFontIndex(&prompt.FixedFont()), c.fontIndex);
        // The pixel size depends on the model's font, so it is only required to be positive.
        EXPECT_GT(prompt.GetXSize(), 0);
        EXPECT_GT(prompt.GetYSize(), 0);
    }
}

TEST_F(ObcMonitorPrompt, PromptChecksCountsAndTheWindowInTheSmallestFont)
{
    UseModel(std::make_unique<Display320<ZEVQ700_400>>());
    // A count of zero gives 1003, and a window too large for the display gives 1004 on the count
    // that is too high. On 320 by 240 pixels, 80 columns leave 4 pixels for each and 60 rows leave
    // 4 for each, too little even for the smallest font, while 10 rows of 40 columns leave 24 by
    // 8.
    struct Case {
        uint32_t rows, columns;
        int32_t code;
        bool onColumns;
    } cases[] = {{10, 40, 0, false}, {0, 40, 1003, false}, {10, 0, 1003, true}, {10, 80, 1004, true},
                 {60, 20, 1004, false}};
    for (const Case& c : cases) {
        // Packs both counts into one number for the failure message: 10 rows and 40 columns show
        // as 10040.
        SCOPED_TRACE(c.rows * 1000 + c.columns);
        DGrTCPIPCmdPrompt prompt;
        prompt.Rows().SetValue(c.rows);
        prompt.Columns().SetValue(c.columns);
        DDataField* failing = nullptr;
        EXPECT_EQ(CheckAll(prompt, failing), c.code);
        if (c.code != 0) {
            // The cast gives both branches of the conditional the common type DDataField pointer.
            EXPECT_EQ(failing, c.onColumns ? static_cast<DDataField*>(&prompt.Columns()) : &prompt.Rows());
        }
        EXPECT_EQ(prompt.CheckSelf(), c.code == 0);
        ClearValidationMessage();
    }
}

// Rows and columns stay fixed while SetRect chooses the font, so the prompt's size follows from
// the font and is not simply the rectangle asked for.
TEST_F(ObcMonitorPrompt, FittingAPromptPicksTheLargestFontThatFitsAndStaysOnTheDisplay)
{
    UseModel(std::make_unique<Display320<ZEVQ700_400>>());
    Terminal& terminal = *GetCurrentTerminal();
    DGrTCPIPCmdPrompt prompt;
    prompt.Rows().SetValue(2);
    prompt.Columns().SetValue(10);
    prompt.SetRect(GrRect(10, 10, 319, 239));
    const int32_t large = terminal.GetFixedFontIndex(&prompt.FixedFont());
    // From 10 to 69 and from 10 to 39 is 60 by 30 pixels, the limits checked below. Comparing the
    // indexes relies on the model listing its fixed fonts from small to large.
    prompt.SetRect(GrRect(10, 10, 69, 39));
    const int32_t small = terminal.GetFixedFontIndex(&prompt.FixedFont());
    EXPECT_LT(small, large);
    EXPECT_LE(prompt.GetXSize(), 60);
    EXPECT_LE(prompt.GetYSize(), 30);
    EXPECT_EQ(std::pair(prompt.GetX(), prompt.GetY()), std::pair(10, 10));
    // Placed past the display's corner it moves back onto the display.
    prompt.SetRect(GrRect(300, 230, 319, 239));
    // Position plus size is one past the last pixel, so 320 and 240 mean the prompt ends exactly
    // at the display's edges. The rectangle asked for is only 20 by 10 pixels, and the prompt
    // moves left and up by what it needs beyond that.
    EXPECT_EQ(prompt.GetX() + prompt.GetXSize(), 320);
    EXPECT_EQ(prompt.GetY() + prompt.GetYSize(), 240);
    // Moving back must not push the prompt out over the opposite edges.
    EXPECT_GE(prompt.GetX(), 0);
    EXPECT_GE(prompt.GetY(), 0);
}

TEST_F(ObcMonitorPrompt, AcceleratorTextsAreIndexedInTheProjectFile)
{
    UseModel(std::make_unique<Display320<ZEVQ700_400>>());
    DGrTCPIPCmdPrompt prompt;
    for (int32_t n = 0; n < 4; ++n)
        prompt.AccText(n).SetText("ping " + std::to_string(n));
    // Three rows and disabled keys differ from the defaults of 10 and true, so a field skipped on
    // reading would show up as a difference.
    prompt.Rows().SetValue(3);
    prompt.EnableAccKeys().SetValue(false);
    const std::string text = ExportOf(prompt);
    // The line breaks on both sides pin the whole line, so neither a longer keyword nor extra text
    // after the value can match.
    for (int32_t n = 0; n < 4; ++n)
        EXPECT_NE(text.find("\nAccTextField_" + std::to_string(n) + "=ping " + std::to_string(n) + "\n"),
                  std::string::npos)
            << text;
    DGrTCPIPCmdPrompt read;
    ImportInto(read, text);
    EXPECT_TRUE(read.IsEqualTo(prompt)) << text;
    EXPECT_EQ(ExportOf(read), text);
    // The first text is also read from the plain keyword.
    ImportInto(read, "[GrTCPIPCmdPrompt]\nAccTextField=telnet\n");
    EXPECT_EQ(read.AccText(0).Get(), "telnet");
    DGrTCPIPCmdPrompt copied;
    CopyThroughArchive(prompt, copied);
    EXPECT_TRUE(copied.IsEqualTo(prompt));
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

// PrintBody serves two kinds of canvas: a table canvas gets one row for each object, a page canvas
// gets a heading and, for the OBC, a line for each field. It returns false as soon as the canvas
// refuses a line.
TEST_F(ObcMonitorPrompt, PrintOutsShowTheirRowsAndLinesAndStopAtARefusedLine)
{
    UseModel(std::make_unique<ZEVQ700_110>());
    NoLayout layout;
    PrintRange range;
    DGrOPC opc;
    opc.SetX(7);
    opc.SetY(8);
    opc.IO().SetText(kWord);
    opc.SymbolOff().SetText("A");
    opc.SymbolOn().SetText("B");
    opc.Man().SetValue(true);
    opc.CodeOn().SetValue(4);
    TableCanvas row;
    ASSERT_TRUE(opc.PrintBody(row, layout, range));
    ASSERT_EQ(row.lines.size(), 1u);
    EXPECT_EQ(row.lines[0].substr(0, 4), "OBC\t") << row.lines[0];
    // Symbol names are set right-aligned in eight characters, so "A" follows seven spaces.
    EXPECT_NE(row.lines[0].find("0[       A] 1[       B] MAN"), std::string::npos) << row.lines[0];
    PrintCanvas page;
    ASSERT_TRUE(opc.PrintBody(page, layout, range));
    // Joined with line breaks so that an expected line must also end where it should: "Code on\t:
    // 4\n" would not match a code of 40.
    std::string all;
    for (const std::string& line : page.lines)
        all += line + "\n";
    for (const char* line : {"Mask (hex)\t: 0000\n", "Symbol off\t: A\n", "Symbol on\t: B\n", "Maneuverable\t: YES\n",
                             "Code off\t: 0\n", "Code on\t: 4\n"})
        EXPECT_NE(all.find(line), std::string::npos) << line << all;
    // Both signals print with their data type, as the meters' do; they printed the bare
    // address.
    opc.IO().SetText("D8192L@8");
    opc.CommandIO().SetText("D8193R@8");
    const std::string signalType = opc.IO().GetDatatypeText();
    const std::string commandType = opc.CommandIO().GetDatatypeText();
    // With an empty type text the ends_with checks below would need only a trailing space, and
    // with equal texts they could not tell the two signals apart.
    ASSERT_FALSE(signalType.empty());
    ASSERT_FALSE(commandType.empty());
    ASSERT_NE(signalType, commandType);
    PrintCanvas typed;
    ASSERT_TRUE(opc.PrintBody(typed, layout, range));
    std::string signalLine, commandLine;
    for (const std::string& line : typed.lines) {
        // The tabs and the capital letter keep this from matching the line of the command signal.
        if (line.find("\tSignal\t") != std::string::npos)
            signalLine = line;
        if (line.find("Command signal") != std::string::npos)
            commandLine = line;
    }
    EXPECT_TRUE(signalLine.ends_with(" " + signalType)) << signalLine;
    EXPECT_TRUE(commandLine.ends_with(" " + commandType)) << commandLine;
    // Puts the signals back to what they were when page was printed, because the loop takes its
    // number of lines from that print-out.
    opc.IO().SetText(kWord);
    opc.CommandIO().SetText("");
    // The canvas takes the given number of lines and refuses the next, so each line of the page is
    // once the refused one, the first included. The line count shows that nothing is printed after
    // the refusal.
    for (size_t accepted = 0; accepted < page.lines.size(); ++accepted) {
        PrintCanvas refusing;
        refusing.accepted = static_cast<int>(accepted);
        EXPECT_FALSE(opc.PrintBody(refusing, layout, range)) << accepted;
        EXPECT_EQ(refusing.lines.size(), accepted);
    }

    // The monitor and the prompt are built after this change, so they take their defaults from the
    // new model.
    UseModel(std::make_unique<ZEVQ700_400>());
    DGrSysMonitor monitor;
    TableCanvas monitorRow;
    ASSERT_TRUE(monitor.PrintBody(monitorRow, layout, range));
    ASSERT_EQ(monitorRow.lines.size(), 1u);
    EXPECT_EQ(monitorRow.lines[0].substr(0, 15), "SYSTEM MONITOR\t");
    PrintCanvas monitorPage;
    ASSERT_TRUE(monitor.PrintBody(monitorPage, layout, range));
    // The page shows a heading with the position alone and no lines for the colours.
    EXPECT_EQ(monitorPage.lines, (std::vector<std::string> {"---", "SYSTEM MONITOR  [0,0]"}));
    DGrTCPIPCmdPrompt prompt;
    PrintCanvas none;
    // A prompt prints nothing on a page and still reports success, so a print-out that contains
    // one can go on.
    EXPECT_TRUE(prompt.PrintBody(none, layout, range));
    EXPECT_TRUE(none.lines.empty());
}

} // namespace
} // namespace td::test
