#include "render/TerminalDrawContext.h"

#include "core/ProjectAccessors.h"

namespace td {

TerminalDrawContext::TerminalDrawContext()
{
    Reset();
}

void TerminalDrawContext::Reset()
{
    m_window = nullptr;
    m_editor = nullptr;
    m_project = nullptr;
    m_block = nullptr;
    m_zoomX = m_zoomY = 1;
    m_marginLeft = m_marginTop = m_marginRight = m_marginBottom = 1;
}

void TerminalDrawContext::Attach(TerminalWindow* window, DProject* project, DBlock* block, RegionPainter* editor)
{
    m_window = window;
    m_project = project;
    m_block = block;
    m_editor = editor;
}

int32_t TerminalDrawContext::GetDisplayWidth() const
{
    // The attached project is the current one while its editor paints.
    return m_project ? td::GetDisplayWidth() : 1;
}

int32_t TerminalDrawContext::GetDisplayHeight() const
{
    return m_project ? td::GetDisplayHeight() : 1;
}

void TerminalDrawContext::SetZoom(uint32_t zoomX, uint32_t zoomY)
{
    m_zoomX = zoomX;
    m_zoomY = zoomY;
}

void TerminalDrawContext::SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    m_marginLeft = left;
    m_marginTop = top;
    m_marginRight = right;
    m_marginBottom = bottom;
}

int32_t TerminalDrawContext::ToTerminalX(int32_t x) const
{
    return (x - m_marginLeft) / static_cast<int32_t>(m_zoomX);
}

int32_t TerminalDrawContext::ToTerminalY(int32_t y) const
{
    return (y - m_marginTop) / static_cast<int32_t>(m_zoomY);
}

int32_t TerminalDrawContext::ToDeviceX(int32_t x) const
{
    return x * static_cast<int32_t>(m_zoomX) + m_marginLeft;
}

int32_t TerminalDrawContext::ToDeviceY(int32_t y) const
{
    return y * static_cast<int32_t>(m_zoomY) + m_marginTop;
}

void TerminalDrawContext::ToTerminalPoint(const GrPoint& device, GrPoint& out) const
{
    out.Set(ToTerminalX(device.x), ToTerminalY(device.y));
}

void TerminalDrawContext::ToDevicePoint(const GrPoint& terminal, GrPoint& out) const
{
    out.Set(ToDeviceX(terminal.x), ToDeviceY(terminal.y));
}

void TerminalDrawContext::ToTerminalRect(const GrRect& device, GrRect& out) const
{
    out.Set(ToTerminalX(device.Left()), ToTerminalY(device.Top()), ToTerminalX(device.Right()),
            ToTerminalY(device.Bottom()));
}

void TerminalDrawContext::ToDeviceRect(const GrRect& terminal, GrRect& out) const
{
    out.Set(ToDeviceX(terminal.Left()), ToDeviceY(terminal.Top()),
            ToDeviceX(terminal.Right()) + static_cast<int32_t>(m_zoomX) - 1,
            ToDeviceY(terminal.Bottom()) + static_cast<int32_t>(m_zoomY) - 1);
}

void TerminalDrawContext::BlitDib(int32_t, int32_t, int32_t, int32_t, const DibBytes&, int32_t)
{
    // This context holds no surface of its own: bitmaps land on the paint's screen.
}

} // namespace td
