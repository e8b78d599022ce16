#pragma once
// The graphic editor's grid: whether positions snap to it, its spacing in terminal pixels,
// whether its dots are drawn, and whether the user last described it by spacing or by
// divisions of the display. One object serves the whole program; it is read from the
// settings store (section "GridSettings") on first use and written back when changed.
// Divisions are derived from the current terminal's display.

#include <cstdint>

namespace td {

class SettingsStore;

class GridSettings {
public:
    static constexpr int32_t kModeSpacing = 0;
    static constexpr int32_t kModeDivisions = 1;

    GridSettings() { Reset(); }

    // Snapping off, spacing 8 x 8, dots drawn, spacing mode.
    void Reset();
    void CopyFrom(const GridSettings& other) { *this = other; }

    // Sets snap and invisible; takes each spacing only within 2 to half the display size
    // (the old one stays otherwise). True when snapping is off or both were taken; false,
    // with nothing changed, without a current terminal.
    bool SetBySpacing(bool snap, uint32_t x, uint32_t y, bool invisible);
    // The same with divisions of the display: the spacing becomes display size / count
    // for a count within 2 to half the display size; true when snapping is off or both
    // spacings are display size / count. A count of 0 keeps that spacing and makes the
    // answer false.
    bool SetByDivisions(bool snap, uint32_t dx, uint32_t dy, bool invisible);

    // Snapping on with both spacings non-zero.
    bool IsActive() const { return m_snap && m_spacingX != 0 && m_spacingY != 0; }
    bool IsSnap() const { return m_snap; }
    // Snapping on or off, the spacings and the invisible flag kept.
    void SetSnap(bool snap) { m_snap = snap; }
    bool IsInvisible() const { return m_invisible; }
    int32_t GetMode() const { return m_mode; }
    void SetMode(int32_t mode) { m_mode = mode; }
    // The spacings, at least 1.
    uint32_t GetSpacingX() const { return m_spacingX ? m_spacingX : 1; }
    uint32_t GetSpacingY() const { return m_spacingY ? m_spacingY : 1; }
    // Display size / spacing; 0 without a current terminal or with a spacing of 0.
    uint32_t GetDivisionsX() const;
    uint32_t GetDivisionsY() const;

    // The settings as the store holds them (defaults for missing values).
    void Read(const SettingsStore& store);
    // Writes the seven values; false when the store could not be saved.
    bool Write(SettingsStore& store) const;

private:
    bool m_snap = false;
    uint32_t m_spacingX = 8;
    uint32_t m_spacingY = 8;
    int32_t m_mode = kModeSpacing;
    bool m_invisible = false;
};

// The program's grid settings, read from the user's settings on the first call.
GridSettings& GetGridSettings();
// Writes the program's grid settings to the user's settings.
bool SaveGridSettings();

} // namespace td
