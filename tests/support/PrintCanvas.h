#pragma once
// A print canvas for the print-outs of lists, blocks and settings: one page without end whose
// font is one pixel per character, recording each line as text ("===" a double rule, "---" a
// rule, "# " a heading, a label and its value joined by a tab) and the tab stops in use. It
// refuses every line after the first `accepted` ones. And a layout that records nothing.

#include "core/DBase.h"
#include "core/PrintContext.h"

#include <cstdint>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace td::test {

class PrintCanvas : public PrintContext {
public:
    bool IsCountingPass() const override { return false; }
    bool IsAtPageTop() const override { return lines.empty(); }
    bool NewPage() override { return true; }
    int32_t GetPage() const override { return 1; }
    PagePos GetPagePos() const override { return {}; }
    void SetPagePos(const PagePos&) override {}
    TabStops SetTabStops(TabStops stops) override
    {
        std::swap(stops, tabs);
        stopsSeen.push_back(tabs);
        return stops;
    }
    bool PrintSeparator() override { return put("---"); }
    bool PrintLine(const std::string& text, int32_t) override { return put(text); }
    bool PrintLabelValueMode(const std::string& label, const std::string& value, int32_t) override
    {
        return put(value.empty() ? label : label + "\t: " + value);
    }
    bool PrintDoubleSeparator() override { return put("==="); }
    bool PrintHeading(const std::string& text) override { return put("# " + text); }
    bool PrintBitmapAt(bool, int32_t, int32_t, int32_t w, int32_t h, const std::vector<uint8_t>& packedBitmap) override
    {
        return put("[bitmap " + std::to_string(w) + "x" + std::to_string(h) + ", " +
                   std::to_string(packedBitmap.size()) + " bytes]");
    }
    bool IsTableMode() const override { return false; }
    bool IsObjectTableMode() const override { return objectTable; }
    int32_t GetTextWidth(const std::string& text) const override { return static_cast<int32_t>(text.size()); }
    int32_t GetPrintableWidth() const override { return width; }

    std::vector<std::string> lines;
    TabStops tabs {100};
    std::vector<TabStops> stopsSeen;
    int32_t width = 200;
    size_t accepted = SIZE_MAX;
    bool objectTable = false;

private:
    bool put(const std::string& text)
    {
        if (lines.size() >= accepted)
            return false;
        lines.push_back(text);
        return true;
    }
};

// A layout record that remembers nothing.
class NoLayout : public CPageData {
public:
    bool PrintPart(PrintContext&) override { return true; }
    void MarkStart(PrintContext&) override {}
    void MarkEnd(PrintContext&) override {}
    bool ContinuePrinting(PrintContext&) const override { return true; }
    std::unique_ptr<CPageData> Clone() const override { return std::make_unique<NoLayout>(); }
    void CopyFrom(const CPageData&) override {}
    CPageData* GetPart(int32_t) override { return this; }
};

// The lines of an object's print-out on a fresh canvas; every print-out leaves the tab
// stops as it found them.
inline std::vector<std::string> PrintedLines(DBase& object)
{
    PrintCanvas canvas;
    NoLayout layout;
    EXPECT_TRUE(object.PrintBody(canvas, layout, PrintRange()));
    EXPECT_EQ(canvas.tabs, PrintContext::TabStops{100});
    return canvas.lines;
}

// True when the object's print-out on a canvas that refuses every line after the first
// `accepted` ones stops there and reports that it stopped.
inline bool StopsWhenThePageIsFull(DBase& object, size_t accepted)
{
    PrintCanvas canvas;
    canvas.accepted = accepted;
    NoLayout layout;
    return !object.PrintBody(canvas, layout, PrintRange()) && canvas.lines.size() == accepted;
}

} // namespace td::test
