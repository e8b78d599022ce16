#pragma once
// The front panel of one terminal model or expansion keyboard: its picture with the
// display window, and the lists of its function keys, LEDs and text strips with their
// places, in display coordinates (origin at the display's top-left pixel; the front
// reaches the four borders beyond it). Drawing goes through a FrontCanvas at an integer
// zoom; text strips are drawn on screen and printed at true size on paper.

#include "objects/lists/Dib.h"
#include "render/front/FrontCanvas.h"
#include "render/front/TermObject.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace td {

class DBlock;
class DQkey;
class DTextStrip;
class FrontEditActions;
class PrintContext;
class Terminal;

class TerminalPainter {
public:
    using ObjectList = std::vector<std::unique_ptr<TermObject>>;

    explicit TerminalPainter(Terminal* terminal);
    TerminalPainter(const TerminalPainter&) = delete;
    TerminalPainter& operator=(const TerminalPainter&) = delete;
    virtual ~TerminalPainter();

    virtual double GetBorderLeft() const = 0;
    virtual double GetBorderTop() const = 0;
    virtual double GetBorderRight() const = 0;
    virtual double GetBorderBottom() const = 0;

    // The picture around the display, then the text strips, inside the clip rectangle
    // (right and bottom excluded), scrolled by (sx, sy) display pixels.
    virtual void DrawFront(FrontCanvas& dc, const DeviceRect& clip, int32_t sx, int32_t sy, int32_t zoom);
    // One strip into the device rectangle; scale turns the sheet's millimetres into the
    // rectangle's size, printing adds the cutting frame.
    virtual void DrawTextStrip(FrontCanvas& dc, const DeviceRect& rect, const TermObject& strip, double scale,
                               bool printing, bool horizontal);
    // Every strip and label area on the page (the context's canvas), repeated while the
    // page has room when fillPage is set.
    virtual bool PrintTextStrips(PrintContext& context, bool fillPage);
    virtual bool PrintTextStripsStacked(PrintContext& context, bool fillPage, bool landscape);
    virtual bool PrintTextStripsSideBySide(PrintContext& context, bool fillPage);

    // Hit tests in display coordinates, edges included: the first element's number, 0 for none.
    virtual int32_t LedAtPoint(int32_t x, int32_t y) const;
    virtual int32_t KeyAtPoint(int32_t x, int32_t y) const;
    virtual int32_t TextStripAtPoint(int32_t x, int32_t y) const;
    virtual bool HasFront() const { return false; }

    TermObject* FindTextStrip(int32_t number) const;
    TermObject* FindTextStripOfLed(int32_t ledNo) const;
    TermObject* FindTextStripOfKey(int32_t keyNo) const;

    // Numbers refer to the keyboard's own keys, LEDs and strips while one is linked, else
    // to the project's.
    void SetKeyboard(DQkey* keyboard) { m_keyboard = keyboard; }
    DQkey* GetKeyboard() const { return m_keyboard; }
    void SetOrigin(int32_t x, int32_t y)
    {
        m_originX = x;
        m_originY = y;
    }
    void GetOrigin(int32_t& x, int32_t& y) const
    {
        x = m_originX;
        y = m_originY;
    }
    // The front's size in display pixels, from its picture; false, outputs unchanged,
    // without one.
    bool GetFrontSize(int32_t& width, int32_t& height);
    void DrawFrontBitmap(FrontCanvas& dc, const DeviceRect& clip, int32_t zoom, int32_t sx, int32_t sy);

    // Opens the editor of what lies under the point; true when the front should be
    // repainted.
    bool EditAtPoint(FrontEditActions& actions, DBlock* block, int32_t x, int32_t y);
    // The tool tip of what lies under the point and a value telling it apart; false, with
    // an empty text, over nothing.
    bool DescribeAtPoint(DBlock* block, int32_t x, int32_t y, std::string& text, uintptr_t& identity) const;

    const ObjectList& GetKeys() const { return m_keys; }
    const ObjectList& GetLeds() const { return m_leds; }
    const ObjectList& GetTextStrips() const { return m_textStrips; }
    const ObjectList& GetLabelAreas() const { return m_labelAreas; }
    bool IsAlwaysStacked() const { return m_alwaysStacked; }

    // The front picture of a model: made here, since no picture files come with the
    // program (see FrontPicture).
    struct FrontPicture {
        int32_t resourceId = 0;
        // Bitmap pixels per display pixel: 1, 2 or 4.
        int32_t density = 1;
        // The picture's size in display pixels; 0 x 0: borders plus the display's size.
        int32_t width = 0;
        int32_t height = 0;
    };
    // An 8-bit packed bitmap of the picture's size times its density: the panel light
    // grey, the display window black, every key, LED and strip outlined in dark grey.
    HDIB LoadFrontBitmapResource(const FrontPicture& picture, int32_t& width, int32_t& height) const;

protected:
    virtual void BuildLayout() = 0;
    // Loads the model's picture into the slot of its density; the base has none.
    virtual void LoadFrontBitmap() {}
    virtual void PrepareDC(FrontCanvas& dc) { dc.SelectStockBrush(FrontCanvas::StockBrush::LightGray); }

    TermObject* AddKey(int32_t number, const FrontRect& rect);
    TermObject* AddLed(int32_t number, const FrontRect& rect);
    TermObject* AddTextStrip(int32_t number, const FrontRect& rect, int32_t ledNo, int32_t keyNo);
    TermObject* AddLabelArea(const FrontRect& mmRect);

    // The strip definition of an element: the keyboard's while one is linked, else the
    // project's; null when the strip is not defined.
    DTextStrip* FindStripDefinition(int32_t number) const;
    // Draws a defined strip: turned runs the text downwards with lines stacking from right
    // to left; breakLines breaks a line too wide for the strip.
    void DrawStripText(FrontCanvas& dc, const DeviceRect& rect, const DTextStrip& definition, double scale,
                       bool printing, bool turned, bool breakLines) const;
    // The density slot (0, 1, 2 for density 1, 2, 4).
    static int32_t DensitySlot(int32_t density) { return density == 4 ? 2 : density - 1; }

    std::array<HDIB, 3> m_frontDib;
    std::array<int32_t, 3> m_frontWidth{};
    std::array<int32_t, 3> m_frontHeight{};
    bool m_alwaysStacked = true;

private:
    static int32_t hitTest(const ObjectList& list, int32_t x, int32_t y);
    TermObject* add(ObjectList& list, int32_t number, const FrontRect& rect);
    bool anyDibLoaded() const;
    // Loads the front picture on first need only: a missing picture is not looked for
    // again at every paint.
    void loadFrontOnce();

    ObjectList m_keys;
    ObjectList m_leds;
    ObjectList m_textStrips;
    ObjectList m_labelAreas;
    int32_t m_originX = 0;
    int32_t m_originY = 0;
    DQkey* m_keyboard = nullptr;
    bool m_frontLookedFor = false;
};

} // namespace td
