#pragma once
// The print engine's page layout, apart from any device: the page geometry (the bodies of
// the first and the following pages, the running position, page breaks), the wrapping of
// tabbed texts into their columns, the scale of terminal screen images, separators, lines
// and images, and the page data that records where each object's output lies. A device
// (the user interface's painter canvas, or a test's recorder) measures and draws.
//
// Printing runs twice: a counting pass lays the document out without drawing; then, for
// each page to print, the layout runs again from page 1 and draws only that page.

#include "core/PrintContext.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace td {

// A rectangle of doubles, as the front panel painter places its parts.
struct DRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static DRect FromInts(int32_t l, int32_t t, int32_t r, int32_t b) { return {double(l), double(t), double(r), double(b)}; }
    void Clear() { *this = DRect(); }
    void Offset(double dx, double dy);
    // Keeps the size.
    void MoveTo(double x, double y);
    // Every edge included.
    bool Contains(double x, double y) const;
    bool operator==(const DRect&) const = default;
    bool EqualsInts(int32_t l, int32_t t, int32_t r, int32_t b) const { return *this == FromInts(l, t, r, b); }
    // Each edge truncated.
    PrintContext::PagePos Truncated() const;
    // Each coordinate relative to the origin times the zoom, truncated.
    PrintContext::PagePos ToDevice(double originX, double originY, double zoom) const;
};

// The fonts of the documentation.
enum class PrintFont { Normal, Title, Bold, Heading };

// What the layout needs of a device. Texts are ANSI bytes; positions are device units.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    // Height plus external leading of the font.
    virtual int32_t LineHeight(PrintFont font) const = 0;
    virtual int32_t AverageCharWidth() const = 0;
    virtual int32_t TextWidth(PrintFont font, std::string_view text) const = 0;
    // Whether the device copies bitmaps (and draws lines); without, rules and lines are
    // drawn as characters and images are left out.
    virtual bool CanDrawBitmaps() const = 0;
    // A text with its top left at (x, y), each tab moving on to the next of the absolute
    // stops.
    virtual void DrawText(PrintFont font, int32_t x, int32_t y, std::string_view text,
                          const std::vector<int32_t>& stops) = 0;
    virtual void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width) = 0;
    virtual void FillWhite(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
    // A packed bitmap of width by height pixels stretched into the target rectangle.
    virtual void DrawImage(const std::vector<uint8_t>& packedBitmap, int32_t x, int32_t y, int32_t width,
                           int32_t height) = 0;
    // The picture file fitted into the area (FitPicture) at its top left; false when the
    // file does not load as a picture.
    virtual bool DrawPicture(const std::string& path, int32_t x, int32_t y, int32_t width, int32_t height) = 0;
    // Device pixels per inch across the page.
    virtual int32_t DotsPerInch() const = 0;
};

// The size of a picture scaled by the smaller of the two ratios that fit it into the
// area; zero for an empty picture or area.
struct PictureSize {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const PictureSize&) const = default;
};
PictureSize FitPicture(PictureSize picture, PictureSize area);

// Where one object's output lies: start and end (page 0 = not recorded), whether the part
// came out empty, and the records of its parts. Copies are deep.
class PageData : public CPageData {
public:
    bool PrintPart(PrintContext& page) override;
    void MarkStart(PrintContext& page) override;
    void MarkEnd(PrintContext& page) override;
    bool ContinuePrinting(PrintContext& page) const override;
    std::unique_ptr<CPageData> Clone() const override;
    void CopyFrom(const CPageData& other) override;
    CPageData* GetPart(int32_t n) override;
    void Clear();

    const PrintContext::PagePos& GetStart() const { return m_start; }
    const PrintContext::PagePos& GetEnd() const { return m_end; }
    bool IsEmptyPart() const { return m_empty; }

private:
    PrintContext::PagePos m_start {0};
    PrintContext::PagePos m_end {0};
    bool m_empty = false;
    std::vector<std::unique_ptr<PageData>> m_parts;
};

// The lines a text takes in its columns: mode 0 the text as it is; mode 1 each column cut
// where it reaches its tab stop (the text after the last stop at right); mode 2 the rest of
// a cut column, broken at its last space, continued on the next line in the same column.
// Positions count from the left edge of the lines; width measures a text.
// Past the last stop, and everywhere when there is one stop only, columns start at the
// multiples of the default tab width (8 average characters; with one stop, that stop).
std::vector<std::string> WrapText(const std::function<int32_t(std::string_view)>& width, int32_t startX,
                                  std::string_view text, const std::vector<int32_t>& stops, int32_t right,
                                  int32_t mode, int32_t defaultTab = 0);

// Where the text after a tab at x starts, as the page's tabbed text output places it: the
// first stop past x; past the last stop the next multiple of the default width; with a
// single stop, the next multiple of that stop. Positions count from the left edge of the
// lines.
int32_t NextTabPosition(const std::vector<int32_t>& stops, int32_t x, int32_t defaultWidth);

// Device units per terminal pixel for screen images on a draw rectangle.
double ImageScale(int32_t drawWidth, int32_t drawHeight, int32_t bodyIndent, int32_t averageCharWidth,
                  int32_t displayWidth);

class PrintLayout : public PrintContext {
public:
    // The page's draw rectangle in device units; the terminal display's width in pixels
    // sets the scale of screen images.
    PrintLayout(PrintDevice& device, const PagePos& drawRect, bool compact, int32_t displayWidth);

    // Prompts of label lines in bold; images printed at all (both on by default).
    void SetBoldPrompt(bool bold) { m_boldPrompt = bold; }
    void SetPrintGraphics(bool print) { m_printGraphics = print; }

    bool IsCountingPass() const override { return m_counting; }
    void SetCountingPass(bool counting) { m_counting = counting; }
    int32_t GetOutputPage() const override { return m_counting ? m_pos.page : m_outputPage; }
    void SetOutputPage(int32_t page) { m_outputPage = page; }
    bool IsCompact() const override { return m_compact; }
    // The print options' choice to repeat text strip sheets down (or across) the page.
    bool FillsTextStripPage() const { return m_fillTextStripPage; }
    void SetFillTextStripPage(bool fill) { m_fillTextStripPage = fill; }
    bool PrintsBlockList() const override { return m_blockList; }
    bool DrawsBlockPictures() const override { return m_blockPictures; }
    void SetBlockChoices(bool blockList, bool blockPictures)
    {
        m_blockList = blockList;
        m_blockPictures = blockPictures;
    }
    bool IsTableMode() const override { return m_compact; }

    bool IsAtPageTop() const override;
    bool NewPage() override;
    int32_t GetPage() const override { return m_pos.page; }
    PagePos GetPagePos() const override { return m_pos; }
    void SetPagePos(const PagePos& position) override { m_pos = position; }
    void ResetPosition();
    void AdvanceY(int32_t height) { m_pos.top += height; }
    bool FitsOnPage(int32_t height) const { return m_pos.top + height < m_pos.bottom; }
    // While printing goes on: counting, or the output page not before the current one.
    bool ContinuePrinting() const { return m_counting || m_outputPage >= m_pos.page; }
    TabStops SetTabStops(TabStops stops) override;

    bool PrintText(const std::string& text, PrintFont font, int32_t mode);
    bool PrintLine(const std::string& text, int32_t mode) override { return PrintText(text, PrintFont::Normal, mode); }
    bool PrintBoldText(const std::string& text, int32_t mode) override { return PrintText(text, PrintFont::Bold, mode); }
    // Nothing for an empty value; else a tab, the label, a tab, ":" and the value (OEM) in
    // the normal font.
    bool PrintLabelValue(const std::string& label, const std::string& value) override;
    // The label, then a tab, a colon, a blank and the value (OEM), or only a tab for an empty
    // value; bold while prompts are.
    bool PrintLabelValueMode(const std::string& label, const std::string& value, int32_t mode) override;
    bool PrintTitle(const std::string& text) override { return printCentred(text, PrintFont::Title); }
    bool PrintHeading(const std::string& text) override { return printCentred(text, PrintFont::Heading); }
    bool PrintSeparator() override { return printRule(1, '-'); }
    // A separator without its rule: an empty line, nothing at the top of a page.
    bool PrintSeparatorSpace() override;
    // The rule that opens a part, never alone at the foot of a page: it goes to the next
    // page unless its heading and the first lines under it fit below it.
    bool PrintDoubleSeparator() override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    bool PrintBitmapAt(bool ruler, int32_t xOffset, int32_t yOffset, int32_t width, int32_t height,
                       const std::vector<uint8_t>& packedBitmap) override;
    bool PrintBitmapWhenDrawn(int32_t width, int32_t height,
                              const std::function<std::vector<uint8_t>()>& packedBitmap) override;
    // On while the device copies bitmaps and pictures are printed.
    bool IsTerminalFontMode() const override { return m_bitmapsAllowed && m_printGraphics; }
    // The text in the normal font, the picture from where the text's last column ends to
    // the right edge, rendered only on the page being drawn; as PrintLine while no picture
    // can be drawn.
    bool PrintImageLine(const std::string& text, int32_t width, int32_t height,
                        const std::function<std::vector<uint8_t>()>& packedBitmap) override;
    int32_t GetTextWidth(const std::string& text) const override;
    int32_t GetTabbedTextWidth(const std::string& text) const override;
    int32_t GetPrintableWidth() const override { return m_pos.right - m_bodyLeft; }
    int32_t GetAverageCharWidth() const override { return m_device.AverageCharWidth(); }
    int32_t GetLineHeight(PrintFont font) const { return m_device.LineHeight(font); }
    int32_t GetDotsPerInch() const { return m_device.DotsPerInch(); }
    // Whether the device copies bitmaps and draws lines.
    bool AreBitmapsAllowed() const { return m_bitmapsAllowed; }
    // A text in the normal font with its top left at (x, y), while the page is drawn.
    void DrawTextAt(int32_t x, int32_t y, const std::string& text);
    // A packed bitmap stretched into the rectangle, while the page is drawn and pictures
    // are printed.
    void DrawImageAt(const std::vector<uint8_t>& packedBitmap, int32_t x, int32_t y, int32_t width, int32_t height);
    // A picture file fitted into the area, while the page is drawn; false when the device
    // draws no pictures or the file does not load.
    bool DrawPictureAt(const std::string& path, int32_t x, int32_t y, int32_t width, int32_t height);

    // Geometry.
    const PagePos& GetFirstPageBody() const { return m_firstBody; }
    const PagePos& GetFollowingPagesBody() const { return m_followingBody; }
    double GetScale() const { return m_scale; }
    int32_t GetBodyLeft() const { return m_bodyLeft; }
    // True when the page being output is drawn at the current position.
    bool IsDrawing() const { return !m_counting && m_outputPage == m_pos.page; }

    // The pages a document laid out into its page data takes: from its start page to its
    // end page, one less when it ended at the top of a new page (never below the start).
    struct PageRange {
        int32_t from = 1;
        int32_t to = 1;
    };
    PageRange GetPageRange(const PageData& document) const;

private:
    bool printCentred(const std::string& text, PrintFont font);
    // The room a heading keeps below it for the lines it stands over.
    int32_t headingFollowerHeight() const { return 2 * m_device.LineHeight(PrintFont::Normal); }
    bool printRule(int32_t width, char character);
    // The stops as the device takes them: absolute x positions.
    std::vector<int32_t> absoluteStops() const;
    void drawRuler(int32_t x, int32_t y, int32_t width, int32_t height);
    // Takes the room of a picture of width by height terminal pixels below the next line;
    // on the page being drawn, draw gets the picture's place on the page.
    bool placeBitmap(bool ruler, int32_t xOffset, int32_t yOffset, int32_t width, int32_t height,
                     const std::function<void(int32_t x, int32_t y, int32_t w, int32_t h)>& draw);

    PrintDevice& m_device;
    PagePos m_draw;
    int32_t m_bodyLeft;
    PagePos m_firstBody;
    PagePos m_followingBody;
    PagePos m_pos;
    TabStops m_tabs;
    double m_scale;
    bool m_compact;
    bool m_fillTextStripPage = false;
    bool m_blockList = true;
    bool m_blockPictures = false;
    bool m_counting = true;
    int32_t m_outputPage = 0;
    bool m_bitmapsAllowed;
    bool m_boldPrompt = true;
    bool m_printGraphics = true;
};

} // namespace td
