#pragma once
// The documentation print engine as project objects see it: a page canvas that prints
// lines, labels and rules at a running position, knows its page and whether it is only
// counting pages, and the layout record in which it remembers where each object's output
// starts and ends. The user interface implements both on its printer and preview
// painters; the core only draws through them. Each print operation answers false when the
// page does not take the output, and the caller stops.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {

class DDataField;

class PrintContext {
public:
    // A place on a page: the page number (1 = first) and the position rectangle.
    struct PagePos {
        int32_t page = 1;
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = 0;
        int32_t bottom = 0;
        bool operator==(const PagePos&) const = default;
    };
    // Absolute x positions of the tab stops.
    using TabStops = std::vector<int32_t>;

    virtual ~PrintContext() = default;

    virtual bool IsCountingPass() const = 0;
    virtual bool IsAtPageTop() const = 0;
    // Starts a new page unless the position is at the top of one.
    virtual bool NewPage() = 0;
    virtual int32_t GetPage() const = 0;
    virtual PagePos GetPagePos() const = 0;
    virtual void SetPagePos(const PagePos& position) = 0;
    // Installs tab stops and returns the previous ones.
    virtual TabStops SetTabStops(TabStops stops) = 0;

    virtual bool PrintSeparator() = 0;
    // Moves on by one line: the room of a separator without its rule.
    virtual bool PrintSeparatorSpace() { return PrintLine(std::string(), kLineMode); }
    // A line of text (OEM bytes are converted by the canvas as its mode says).
    virtual bool PrintLine(const std::string& text, int32_t mode) = 0;
    // The label, a tab and, when the value is not empty, a colon, a blank and the value.
    virtual bool PrintLabelValueMode(const std::string& label, const std::string& value, int32_t mode) = 0;
    // The rule that opens a part of the documentation, and the part's heading.
    virtual bool PrintDoubleSeparator() = 0;
    virtual bool PrintHeading(const std::string& text) = 0;
    // A packed bitmap (header, colour table, pixel rows) of width by height terminal pixels,
    // scaled to the page and centred below the next line; false when printing must stop. A
    // canvas that draws no pictures leaves it out.
    bool PrintBitmap(const std::vector<uint8_t>& packedBitmap, int32_t width, int32_t height)
    {
        return PrintBitmapAt(false, 0, 0, width, height, packedBitmap);
    }
    // The same moved by the offsets; with the ruler the picture starts below the first tab
    // stop and gets a frame with ticks every 50 terminal pixels.
    virtual bool PrintBitmapAt(bool ruler, int32_t xOffset, int32_t yOffset, int32_t width, int32_t height,
                               const std::vector<uint8_t>& packedBitmap)
    {
        (void)ruler;
        (void)xOffset;
        (void)yOffset;
        (void)width;
        (void)height;
        (void)packedBitmap;
        return true;
    }
    // The same as PrintBitmap with the picture asked for only where it is drawn: the
    // function gives the packed bitmap of width by height pixels.
    virtual bool PrintBitmapWhenDrawn(int32_t width, int32_t height,
                                      const std::function<std::vector<uint8_t>()>& packedBitmap)
    {
        return PrintBitmap(packedBitmap(), width, height);
    }
    // Whether the rows of text blocks are drawn in the terminal's raster font.
    virtual bool IsTerminalFontMode() const { return false; }
    // A line that begins with a text and goes on, right of it, with a packed bitmap of
    // width by height pixels scaled to fill the rest of the line's width; the line is as
    // tall as the scaled picture. The picture is asked for only where the line is drawn.
    // A canvas that draws no pictures prints the text alone.
    virtual bool PrintImageLine(const std::string& text, int32_t width, int32_t height,
                                const std::function<std::vector<uint8_t>()>& packedBitmap)
    {
        (void)packedBitmap;
        (void)width;
        (void)height;
        return PrintLine(text, kLineMode);
    }
    // A line of text in the bold font.
    virtual bool PrintBoldText(const std::string& text, int32_t mode) { return PrintLine(text, mode); }
    // A centred line in the title font.
    virtual bool PrintTitle(const std::string& text) { return PrintHeading(text); }
    // A line between two page points while the page is drawn (characters on a device that
    // draws no lines).
    virtual void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        (void)x1;
        (void)y1;
        (void)x2;
        (void)y2;
    }
    // The page being output (the current page while counting).
    virtual int32_t GetOutputPage() const { return GetPage(); }
    // The compact choice of the print options.
    virtual bool IsCompact() const { return false; }
    // The print options' choices for the blocks: the list of blocks, and the picture of
    // each graphic block ("Draw terminal").
    virtual bool PrintsBlockList() const { return true; }
    virtual bool DrawsBlockPictures() const { return false; }
    // The width of a character of the page font, which tab stops in characters count in.
    virtual int32_t GetAverageCharWidth() const { return GetTextWidth("0"); }
    // Whether objects print one row each (the table mode) rather than a section each.
    virtual bool IsTableMode() const = 0;
    // Whether the objects of a graphic block print as one table under a column heading;
    // blocks then neither start a new page nor keep together.
    virtual bool IsObjectTableMode() const { return false; }
    // The width of a text in the page font, and the width the lines may fill; tab stops
    // count from the left edge of the lines.
    virtual int32_t GetTextWidth(const std::string& text) const = 0;
    virtual int32_t GetPrintableWidth() const = 0;
    // Where a line's text ends, its tabs taken to the tab stops as the page lays them out;
    // a page without tab stops of its own measures the text as it is.
    virtual int32_t GetTabbedTextWidth(const std::string& text) const { return GetTextWidth(text); }

    // The print mode of the lines of a section, and of labels and headings.
    static constexpr int32_t kLineMode = 2;
    static constexpr int32_t kLabelMode = 0;

    // A labelled line of a section: nothing for an empty value; on a page a tab, the label,
    // a tab, ":" and the value (OEM), one column in from the label lines of
    // PrintLabelValueMode so that the values of a section line up under one tab stop.
    virtual bool PrintLabelValue(const std::string& label, const std::string& value)
    {
        return value.empty() || PrintLabelValueMode(label, value, kLineMode);
    }
    // The labelled line of a field the terminal supports and that holds a text, a signal as
    // its signal line; nothing (true) for any other field (PrintWalker.cpp).
    bool PrintField(uint32_t labelId, DDataField& field);
    // Tab stops given as column widths in characters of the page font, each column starting
    // where the one before it ends; returns the previous stops.
    TabStops SetTabStopsInChars(const std::vector<int32_t>& columns)
    {
        const int32_t charWidth = GetAverageCharWidth();
        TabStops stops;
        int32_t position = 0;
        for (const int32_t column : columns)
            stops.push_back(position += column * charWidth);
        return SetTabStops(std::move(stops));
    }
};

// Where one object's output lies in the document, with the records of its children.
class CPageData {
public:
    virtual ~CPageData() = default;
    // True when the object's part falls on the page being output; positions the context.
    virtual bool PrintPart(PrintContext& page) = 0;
    virtual void MarkStart(PrintContext& page) = 0;
    virtual void MarkEnd(PrintContext& page) = 0;
    // True while printing goes on.
    virtual bool ContinuePrinting(PrintContext& page) const = 0;
    virtual std::unique_ptr<CPageData> Clone() const = 0;
    virtual void CopyFrom(const CPageData& other) = 0;
    // The record of the n-th part of the object's output (a record owning parts prints
    // them in turn): n equal to the number of parts appends a new one; null for a larger n.
    virtual CPageData* GetPart(int32_t n) = 0;
};

// Which objects a print-out covers: mode 0 none, 1 all, any other mode the numbers from
// `from` to `to`.
struct PrintRange {
    int32_t mode = 1;
    int32_t from = 0;
    int32_t to = 0;
};

} // namespace td
