#pragma once
// The drawing context through which a graphic block is painted as the terminal's display
// shows it. Between Begin and End it owns an emulated display of the terminal's size (the
// current screen, with this context the current one, so symbols blit into it); the
// block's objects draw into it through their converters, and the changed part is
// stretched onto the window at the zoom. It converts between device (window) pixels and
// terminal pixels, and renders a region of a block into a bitmap.
//
// One context belongs to every graphic editor view, attached to the view's window, the
// project, the block and the editor. A context without window and editor renders a whole
// block into a bitmap (the block picture): Begin without a window makes the surface as a
// begin on a given window does, and nothing is stretched.

#include "core/GrRect.h"
#include "objects/graphics/TerminalDC.h"

#include <memory>

namespace td {

class ColorScreen;
class DBlock;
class DGraphicBlock;
class DProject;
class RasterPaintScope;
class RegionPainter;
class TerminalWindow;

class TerminalDrawContext final : public TerminalDC {
public:
    TerminalDrawContext();
    ~TerminalDrawContext() override;
    TerminalDrawContext(const TerminalDrawContext&) = delete;
    TerminalDrawContext& operator=(const TerminalDrawContext&) = delete;

    // Window, project, block and editor null, zooms 1, the four margins 1. A begun paint is
    // left to End.
    void Reset();
    void Attach(TerminalWindow* window, DProject* project, DBlock* block, RegionPainter* editor);
    DProject* GetProject() const { return m_project; }
    DBlock* GetBlock() const { return m_block; }

    // The size in pixels of the project's terminal display; 1 without project or display.
    int32_t GetDisplayWidth() const;
    int32_t GetDisplayHeight() const;

    // Device pixels per terminal pixel; a zoom below 1 counts as 1.
    uint32_t GetZoomX() const { return m_zoomX; }
    uint32_t GetZoomY() const { return m_zoomY; }
    void SetZoom(uint32_t zoomX, uint32_t zoomY);
    // The device position of the display's top-left terminal pixel (left, top) and the
    // room right of and below the display, which the view lays out and the transforms do
    // not use.
    int32_t GetMarginLeft() const { return m_marginLeft; }
    int32_t GetMarginTop() const { return m_marginTop; }
    int32_t GetMarginRight() const { return m_marginRight; }
    int32_t GetMarginBottom() const { return m_marginBottom; }
    void SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom);

    // (x - marginLeft) / zoomX, truncating toward zero: a device point up to zoom - 1
    // pixels left of or above the display maps to terminal 0.
    int32_t ToTerminalX(int32_t x) const;
    int32_t ToTerminalY(int32_t y) const;
    // x * zoomX + marginLeft.
    int32_t ToDeviceX(int32_t x) const;
    int32_t ToDeviceY(int32_t y) const;
    void ToTerminalPoint(const GrPoint& device, GrPoint& out) const;
    void ToDevicePoint(const GrPoint& terminal, GrPoint& out) const;
    // Each edge converted on its own.
    void ToTerminalRect(const GrRect& device, GrRect& out) const;
    // Every device pixel of the terminal pixels: right and bottom end zoom - 1 further.
    void ToDeviceRect(const GrRect& terminal, GrRect& out) const;

    // Selects the terminal's code page for the character set being edited (also when
    // nested), then, unless a paint is begun already (token 0, nothing else changes),
    // starts painting on the window (useGivenDC: the window is being painted by its caller
    // already; without a window nothing is started), makes the surface in the block's
    // background colour and makes it and this context current (token 1). False when the
    // window cannot be painted or the surface cannot be made.
    bool Begin(int32_t& token, bool useGivenDC);
    // With token 1: stretches the dirty part onto the window, deletes the surface, clears
    // the current screen and context and ends the painting Begin started.
    void End(int32_t token, bool useGivenDC);
    // The surface while begun; null otherwise.
    ColorScreen* GetScreen() const;

    // Stretches the terminal rectangle (null: the surface's dirty rectangle), clamped to
    // the display, onto the window and resets the dirty rectangle. Nothing without a
    // bitmap, and nothing for a null rectangle while nothing is dirty.
    void BlitToWindow(const GrRect* rect);
    void ResetDirty();
    // Paints the block for the terminal rectangle (inclusive): through the editor when one
    // is attached, else the background block's and the block's objects meeting the
    // rectangle, static ones first; with skipMarked, objects an editor holds for moving are
    // left out. The block's key field is drawn last.
    void PaintRegion(const GrRect& rect, bool skipMarked);
    // The width x height area at (x, y) of the block painted on a surface of its own (the
    // editor's drag mode idle meanwhile), as a bitmap of the surface's depth and colour
    // table; null when the paint cannot begin or the area lies off the display.
    HDIB RenderRegionToDib(int32_t x, int32_t y, int32_t width, int32_t height, bool skipMarked);

    // Copies a symbol bitmap into the surface; nothing unless all of it lies on the display.
    void BlitDib(int32_t x, int32_t y, int32_t w, int32_t h, const DibBytes& dib, int32_t transparent) override;

private:
    // Paints the static objects of the block (background: true) or the others, back to
    // front.
    void paintPass(DGraphicBlock& block, const GrRect& rect, bool skipMarked, bool background);
    // The block shown under the block, when it has one and the window shows it.
    DGraphicBlock* backgroundBlock() const;

    TerminalWindow* m_window = nullptr;
    DProject* m_project = nullptr;
    DBlock* m_block = nullptr;
    RegionPainter* m_editor = nullptr;
    uint32_t m_zoomX = 1;
    uint32_t m_zoomY = 1;
    int32_t m_marginLeft = 1;
    int32_t m_marginTop = 1;
    int32_t m_marginRight = 1;
    int32_t m_marginBottom = 1;
    std::unique_ptr<RasterPaintScope> m_surface;
    // Begin started painting on the window and End ends it.
    bool m_windowPainting = false;
};

} // namespace td
