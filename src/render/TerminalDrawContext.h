#pragma once
// The drawing context of a graphic block editor: the project, block and editor it paints
// for, its zoom and the margins round the display, and the conversion between window
// (device) pixels and terminal pixels. Device points are GrPoints too, so that this layer
// stays free of the window system.

#include "core/GrRect.h"
#include "objects/graphics/TerminalDC.h"

#include <cstdint>

namespace td {

class DBlock;
class DProject;
class RegionPainter;
class TerminalWindow;

class TerminalDrawContext final : public TerminalDC {
public:
    TerminalDrawContext();
    // Pointers null, both zooms 1, the four margins 1.
    void Reset();
    void Attach(TerminalWindow* window, DProject* project, DBlock* block, RegionPainter* editor);
    DProject* GetProject() const { return m_project; }
    DBlock* GetBlock() const { return m_block; }

    // The project's terminal display; 1 without project.
    int32_t GetDisplayWidth() const;
    int32_t GetDisplayHeight() const;

    uint32_t GetZoomX() const { return m_zoomX; }
    uint32_t GetZoomY() const { return m_zoomY; }
    void SetZoom(uint32_t zoomX, uint32_t zoomY);
    int32_t GetMarginLeft() const { return m_marginLeft; }
    int32_t GetMarginTop() const { return m_marginTop; }
    int32_t GetMarginRight() const { return m_marginRight; }
    int32_t GetMarginBottom() const { return m_marginBottom; }
    void SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom);

    // (x - marginLeft) / zoomX, truncating toward zero.
    int32_t ToTerminalX(int32_t x) const;
    int32_t ToTerminalY(int32_t y) const;
    // x * zoomX + marginLeft.
    int32_t ToDeviceX(int32_t x) const;
    int32_t ToDeviceY(int32_t y) const;
    void ToTerminalPoint(const GrPoint& device, GrPoint& out) const;
    void ToDevicePoint(const GrPoint& terminal, GrPoint& out) const;
    // Each edge converted alone.
    void ToTerminalRect(const GrRect& device, GrRect& out) const;
    // Covers every device pixel of the terminal pixels.
    void ToDeviceRect(const GrRect& terminal, GrRect& out) const;

    void BlitDib(int32_t x, int32_t y, int32_t w, int32_t h, const DibBytes& dib, int32_t transparent) override;

private:
    TerminalWindow* m_window = nullptr;
    RegionPainter* m_editor = nullptr;
    uint32_t m_zoomX = 1;
    uint32_t m_zoomY = 1;
    int32_t m_marginLeft = 1;
    int32_t m_marginTop = 1;
    int32_t m_marginRight = 1;
    int32_t m_marginBottom = 1;
    DProject* m_project = nullptr;
    DBlock* m_block = nullptr;
};

} // namespace td
