// The previews of the text objects, the alarm banner and the picture-file placeholder on
// real projects of both renderer generations: each object's Draw in a paint lands what its
// field drawing gives for the object's settings.

#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/graphics/DGrAscii.h"
#include "objects/graphics/DGrDigText.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrLibText.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DGrStaticText.h"
#include "render/CharSetCodePage.h"
#include "render/RenderText.h"
#include "render/RasterPaintScope.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace td {
namespace {

using test::ProjectWithTerminal;

// The top left of the screen as rows of colour indices ('.' the background, '#' above 15).
std::string pictureOf(const ColorScreen& screen)
{
    std::string picture;
    for (int32_t y = 0; y < std::min(screen.GetHeight(), 64); ++y) {
        for (int32_t x = 0; x < std::min(screen.GetWidth(), 128); ++x) {
            const uint32_t pixel = screen.GetPixel(uint32_t(x), uint32_t(y));
            picture += pixel == screen.GetBackground() ? '.' : pixel > 15 ? '#' : "0123456789ABCDEF"[pixel];
        }
        picture += '\n';
    }
    return picture;
}

// The picture of a paint (block background 3 on colour models, 1 on two-colour ones).
std::string painted(int32_t background, const std::function<void()>& draw)
{
    RasterPaintScope scope(background);
    draw();
    return pictureOf(scope.Screen());
}

struct PreviewModel {
    const char* name;
    std::function<std::unique_ptr<Terminal>()> make;
    bool colour;
};

const PreviewModel kModels[] = {
    {"colour", [] { return std::make_unique<TAVIRO70_420>(); }, true},
    {"two-colour", [] { return std::make_unique<TAVIRO30_420>(); }, false},
};

class TextPreview : public ::testing::TestWithParam<PreviewModel> {
protected:
    TextPreview() : m_project(GetParam().make()) {}

    Terminal& terminal() { return *m_project.GetTerminal(); }
    bool colour() const { return GetParam().colour; }
    int32_t background() const { return colour() ? 3 : 1; }
    TextFieldSet& set() { return colour() ? RasterQ700::FieldSet() : RasterQ300::FieldSet(); }

    // The object drawn as the block draws it, against the expected drawing.
    void expectPreview(DGrObject& object, const std::function<void()>& expected)
    {
        const std::string got = painted(background(), [&] { object.Draw(nullptr, 0); });
        EXPECT_EQ(got, painted(background(), expected));
        EXPECT_NE(got, painted(background(), [] {}));
    }

    // The colour classes pass only whether an input field is centred.
    int32_t asciiAlignment(DGrAscii& ascii)
    {
        const int32_t code = AlignmentCode(ascii.adjust);
        return colour() ? int32_t(code == 1) : code;
    }

    // A field as the object gives it.
    TextField fieldOf(DGrDynText& object, int32_t alignment, int32_t frame, uint32_t bg, uint32_t fg)
    {
        return {.x1 = object.GetX(),
                .y1 = object.GetY(),
                .font = uint32_t(FontIndexOf(terminal(), object)),
                .alignment = alignment,
                .frame = frame,
                .x2 = object.GetRight(),
                .y2 = object.GetBottom(),
                .style = uint8_t(FontStyleOf(object)),
                .background = bg,
                .textColour = fg};
    }

    ProjectWithTerminal m_project;
};

// A static text must show its text where and how the terminal shows it, in every frame and
// alignment and in the resizable font.
TEST_P(TextPreview, StaticTextsAreDrawnAsTheirFields)
{
    for (int32_t frame : {0, 1}) {
        for (int32_t alignment : {0, 1, 2}) {
            for (bool resizable : {false, true}) {
                SCOPED_TRACE(testing::Message() << "frame " << frame << " alignment " << alignment
                                                << (resizable ? " resizable" : ""));
                DGrStaticText text(10, 12);
                text.text = "Pump 1";
                text.frame.SetValue(frame);
                SetAlignmentFromCode(alignment, text.adjust);
                text.textColor.SetValue(4);
                text.bgColor.SetValue(2);
                SetFontOfIndex(terminal(), text, resizable ? (colour() ? 127 : 32) : 2);
                if (resizable)
                    text.SetRect(GrRect(10, 12, 90, 40));
                TextField field = fieldOf(text, alignment, frame, 2, 4);
                field.length = 6;
                field.frameDrawing = true;
                const RenderText shown = u"Pump 1";
                expectPreview(text, [&] { DrawTextField(set(), field, &shown); });
            }
        }
    }
}

// A text of a language whose character set is Swedish showed "St?rt" for "St\x94rt": the
// preview took its OEM bytes for ANSI text and converted them once more. It shows the bytes
// the terminal receives, in the glyphs of the code page the editor selects for the language.
TEST_P(TextPreview, ATextBeyondAsciiShowsTheTerminalsGlyphs)
{
    // The code page the editor selects for the Swedish character set, a new language's.
    constexpr int32_t kSwedish = 1;
    terminal().SelectCodePage(CodePageOfCharSet(kSwedish));
    const std::string oem = "St\x94rt \x99";  // "Stört Ö" in the terminal's code page
    DGrStaticText text(10, 12);
    text.text = oem;
    text.textColor.SetValue(4);
    text.bgColor.SetValue(2);
    SetFontOfIndex(terminal(), text, 2);
    ASSERT_EQ(text.text.GetCurrentText(), oem);
    TextField field = fieldOf(text, AlignmentCode(text.adjust), text.frame.GetValue(), 2, 4);
    field.length = int32_t(oem.size());
    field.frameDrawing = true;
    const RenderText shown = OemToText(oem);
    expectPreview(text, [&] { DrawTextField(set(), field, &shown); });
    // The glyphs of the third and the last character are the code page's, not a '?'.
    const RenderText asked = OemToText("St?rt ?");
    EXPECT_NE(painted(background(), [&] { text.Draw(nullptr, 0); }),
              painted(background(), [&] { DrawTextField(set(), field, &asked); }));
    terminal().ResetCodePage();
}

// Objects without texts show their placeholders, so that the engineer sees them at all.
TEST_P(TextPreview, EmptyTextObjectsShowTheirPlaceholders)
{
    // Unframed: a framed object without texts shows its frame alone.
    DGrDigText digital(4, 4);
    digital.frame.SetValue(0);
    SetFontOfIndex(terminal(), digital, 1);
    digital.textColor.SetValue(4);
    expectPreview(digital, [&] {
        TextField field = fieldOf(digital, AlignmentCode(digital.adjust), 0, digital.bgColor.GetValue(), 4);
        field.length = 5;
        const RenderText shown = u"DIGTX";
        DrawTextField(set(), field, &shown);
    });

    DGrJump jump(4, 4);
    jump.Frame().SetValue(0);
    SetFontOfIndex(terminal(), jump, 1);
    jump.Positions().SetValue(6);
    expectPreview(jump, [&] {
        TextField field = fieldOf(jump, AlignmentCode(jump.Adjust()), 0, jump.BgColor().GetValue(), jump.TextColor().GetValue());
        field.length = 6;
        const RenderText shown = u"JUMP";
        DrawTextField(set(), field, &shown);
    });

    DGrMultipleChoice choice(4, 4);
    choice.frame.SetValue(0);
    SetFontOfIndex(terminal(), choice, 1);
    expectPreview(choice, [&] {
        TextField field = fieldOf(choice, AlignmentCode(choice.adjust), 0, choice.bgColor.GetValue(), choice.textColor.GetValue());
        field.length = 5;
        const RenderText shown = u"MULTX";
        DrawTextField(set(), field, &shown);
    });
}

// The input fields show as many letters as they have positions.
TEST_P(TextPreview, InputFieldsFillTheirPositions)
{
    DGrAscii ascii(6, 8);
    SetFontOfIndex(terminal(), ascii, 2);
    ascii.positions.SetValue(4);
    ascii.frame.SetValue(1);
    expectPreview(ascii, [&] {
        TextField field = fieldOf(ascii, asciiAlignment(ascii), 1, ascii.bgColor.GetValue(), ascii.textColor.GetValue());
        field.length = 4;
        DrawAsciiField(set(), field);
    });

    DGrLibText library(6, 8);
    SetFontOfIndex(terminal(), library, 2);
    library.positions.SetValue(3);
    expectPreview(library, [&] {
        TextField field = fieldOf(library, AlignmentCode(library.adjust), library.frame.GetValue(), library.bgColor.GetValue(),
                                  library.textColor.GetValue());
        field.length = 3;
        DrawLibraryTextField(set(), field, 0);
    });
}

// Colour indices of the picture's pixels.
std::set<uint32_t> coloursIn(const std::string& picture)
{
    std::set<uint32_t> colours;
    for (const char c : picture) {
        if (const char* digit = std::strchr("0123456789ABCDEF", c); digit && c)
            colours.insert(uint32_t(digit - "0123456789ABCDEF"));
    }
    return colours;
}

// An alarm banner shows one alarm line's room: a letter A in each position, left-aligned
// whatever the object says, in its frame; on the colour set the letters must stand out from
// the banner's background.
TEST_P(TextPreview, AlarmBannersFillTheirPositionsWithLettersThatStandOut)
{
    struct Case {
        int32_t frame;
        uint32_t background;
        uint32_t positions;
        int32_t shown;
    };
    const int32_t most = colour() ? 101 : 48;
    const Case cases[] = {
        {0, 0, 4, 4}, {1, 5, 4, 4}, {2, 0, 7, 7}, {1, 12, 500, most}, {0, 5, 4000000000u, most},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " background " << c.background << " positions "
                                        << c.positions);
        DGrAlarmBanner banner(6, 10);
        SetFontOfIndex(terminal(), banner, 1);
        banner.frame.SetValue(c.frame);
        banner.bgColor.SetValue(c.background);
        banner.positions.SetValue(c.positions);
        const uint32_t letters = c.background == 0 ? 15 : 0;
        const std::string got = painted(background(), [&] { banner.Draw(nullptr, 0); });
        EXPECT_EQ(got, painted(background(), [&] {
                      TextField field = fieldOf(banner, 0, c.frame, c.background, letters);
                      field.length = c.shown;
                      field.frameDrawing = true;
                      DrawTextField(set(), field, nullptr);
                      field.frameDrawing = false;
                      const RenderText shown(size_t(c.shown), u'A');
                      DrawTextField(set(), field, &shown);
                  }));
        // The letters are there in their colour.
        if (colour()) {
            EXPECT_TRUE(coloursIn(got).contains(letters));
        }
    }
}

// A text of any length read from a project file is cut to what the field holds.
TEST_P(TextPreview, OverlongTextsAreCutNotOverrun)
{
    DGrStaticText text(0, 0);
    text.text = std::string(5000, 'W');
    SetFontOfIndex(terminal(), text, 0);
    text.frame.SetValue(1);
    RasterPaintScope scope(background());
    text.Draw(nullptr, 0);
    EXPECT_TRUE(scope.Screen().IsDirty());
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, TextPreview, ::testing::ValuesIn(kModels),
                         [](const auto& info) { return std::string(info.param.colour ? "Colour" : "TwoColour"); });

// A picture file cannot be previewed: its box and name stand in for it.
TEST(PictureFilePlaceholder, AFramedBoxOfColourSevenWithTheName)
{
    ProjectWithTerminal project(std::make_unique<TAVIRO70_420>());
    DGrStaticSymbol symbol(20, 30);
    symbol.Symbol().SetText("PUMP.BMP");
    symbol.SetStoredXSize(80);
    symbol.SetStoredYSize(24);
    const std::string got = painted(3, [&] { symbol.Draw(nullptr, 0); });
    EXPECT_EQ(got, painted(3, [] {
                  RasterQ700::DrawRect(20, 30, 99, 53, 7);
                  RasterQ700::DrawString8(22, 32, "PUMP.BMP", 2, kTransparentColor, 0);
              }));
    EXPECT_NE(got, painted(3, [] {}));
}

} // namespace
} // namespace td
