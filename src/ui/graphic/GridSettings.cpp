/*
 * Keeps the grid as two spacings in pixels and works out the divisions from them on demand, so the
 * two descriptions cannot drift apart in memory. Both setters measure against the current
 * terminal's display and change nothing without one. Read passes the stored numbers through the
 * same setters, so values from the settings file meet the same limits as any others.
 * GetGridSettings owns the shared object; the setters do not save, so a change lasts beyond the
 * program only after SaveGridSettings.
 */
#include "ui/graphic/GridSettings.h"

#include "core/ProjectAccessors.h"
#include "platform/SettingsStore.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr char kSection[] = "GridSettings";
constexpr char kSnapToGrid[] = "SnapToGrid";
constexpr char kSpacingX[] = "GridSpacingX";
constexpr char kSpacingY[] = "GridSpacingY";
constexpr char kDivisionsX[] = "GridDivisionsX";
constexpr char kDivisionsY[] = "GridDivisionsY";
constexpr char kInvisible[] = "InvisibleGrid";
constexpr char kRadio[] = "Radio";

constexpr uint32_t kDefaultSpacing = 8;
constexpr int32_t kDefaultDivisions = 4;
constexpr uint32_t kSmallestValue = 2;

const TDisplay* currentDisplay()
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? terminal->GetDisplay() : nullptr;
}

// Whether value lies within 2 and half the display's extent.
bool fitsDisplay(uint32_t value, int32_t extent)
{
    // For an extent of 320 the accepted values are 2 to 160. A negative number cast to unsigned
    // becomes huge and fails the upper bound.
    return value >= kSmallestValue && value <= static_cast<uint32_t>(extent) / 2;
}

uint32_t divisionsOf(int32_t extent, uint32_t spacing)
{
    // The division truncates: extent 320 with spacing 100 gives 3, although 3 divisions would mean
    // a spacing of 106.
    return spacing ? static_cast<uint32_t>(extent) / spacing : 0;
}

} // namespace

void GridSettings::Reset()
{
    m_snap = false;
    m_spacingX = m_spacingY = kDefaultSpacing;
    m_mode = kModeSpacing;
    m_invisible = false;
}

bool GridSettings::SetBySpacing(bool snap, uint32_t x, uint32_t y, bool invisible)
{
    const TDisplay* display = currentDisplay();
    if (!display)
        return false;
    m_snap = snap;
    m_invisible = invisible;
    // Each axis is judged by itself: with a 320 x 240 display, x = 150 and y = 150, the x spacing
    // is taken, y keeps its old value, and the answer is false when snapping is on.
    const bool takesX = fitsDisplay(x, display->GetWidth());
    const bool takesY = fitsDisplay(y, display->GetHeight());
    if (takesX)
        m_spacingX = x;
    if (takesY)
        m_spacingY = y;
    return !snap || (takesX && takesY);
}

bool GridSettings::SetByDivisions(bool snap, uint32_t dx, uint32_t dy, bool invisible)
{
    const TDisplay* display = currentDisplay();
    if (!display)
        return false;
    m_snap = snap;
    m_invisible = invisible;
    const int32_t width = display->GetWidth();
    const int32_t height = display->GetHeight();
    // The limits apply to the count here, not to the spacing. A count within them gives a spacing
    // of at least 2: width 320 allows up to 160 divisions, and 320 / 160 = 2.
    if (fitsDisplay(dx, width))
        m_spacingX = static_cast<uint32_t>(width) / dx;
    if (fitsDisplay(dy, height))
        m_spacingY = static_cast<uint32_t>(height) / dy;
    // A count of 0 (a value of the settings file) divides nothing: that spacing stays.
    if (dx == 0 || dy == 0)
        return false;
    // Compares the spacings now held with the wanted ones instead of remembering what was taken.
    // With width 320, dx = 1 is refused, and a kept spacing of 8 differs from 320 / 1, so the
    // answer is false when snapping is on.
    return !snap || (m_spacingX == static_cast<uint32_t>(width) / dx && m_spacingY == static_cast<uint32_t>(height) / dy);
}

uint32_t GridSettings::GetDivisionsX() const
{
    const TDisplay* display = currentDisplay();
    return display ? divisionsOf(display->GetWidth(), m_spacingX) : 0;
}

uint32_t GridSettings::GetDivisionsY() const
{
    const TDisplay* display = currentDisplay();
    return display ? divisionsOf(display->GetHeight(), m_spacingY) : 0;
}

void GridSettings::Read(const SettingsStore& store)
{
    // A missing entry falls back to the object's present state, so this must be read before the
    // setters below change it.
    const bool snap = store.GetProfileInt(kSection, kSnapToGrid, IsActive() ? 1 : 0) != 0;
    const bool invisible = store.GetProfileInt(kSection, kInvisible, 0) != 0;
    const int32_t mode = store.GetProfileInt(kSection, kRadio, kModeSpacing);
    if (mode == kModeDivisions)
        SetByDivisions(snap, static_cast<uint32_t>(store.GetProfileInt(kSection, kDivisionsX, kDefaultDivisions)),
                       static_cast<uint32_t>(store.GetProfileInt(kSection, kDivisionsY, kDefaultDivisions)), invisible);
    else
        SetBySpacing(snap, static_cast<uint32_t>(store.GetProfileInt(kSection, kSpacingX, kDefaultSpacing)),
                     static_cast<uint32_t>(store.GetProfileInt(kSection, kSpacingY, kDefaultSpacing)), invisible);
    // The setters leave the mode alone, so it is stored separately. Any value other than
    // kModeDivisions was handled as spacing above but is kept as read.
    m_mode = mode;
}

bool GridSettings::Write(SettingsStore& store) const
{
    bool written = store.WriteProfileInt(kSection, kSnapToGrid, IsActive() ? 1 : 0);
    // The write stands before "&& written" so that a failed earlier write does not short-circuit
    // it; all the values are attempted and one failure still makes the result false.
    written = store.WriteProfileInt(kSection, kSpacingX, static_cast<int32_t>(GetSpacingX())) && written;
    written = store.WriteProfileInt(kSection, kSpacingY, static_cast<int32_t>(GetSpacingY())) && written;
    written = store.WriteProfileInt(kSection, kDivisionsX, static_cast<int32_t>(GetDivisionsX())) && written;
    written = store.WriteProfileInt(kSection, kDivisionsY, static_cast<int32_t>(GetDivisionsY())) && written;
    written = store.WriteProfileInt(kSection, kInvisible, m_invisible ? 1 : 0) && written;
    return store.WriteProfileInt(kSection, kRadio, m_mode) && written;
}

GridSettings& GetGridSettings()
{
    static GridSettings settings;
    static bool read = false;
    if (!read) {
        // Set before Read runs, so a call arriving here from within Read would get the object
        // rather than start reading again.
        read = true;
        settings.Read(SettingsStore::Instance());
    }
    return settings;
}

bool SaveGridSettings()
{
    return GetGridSettings().Write(SettingsStore::Instance());
}

} // namespace td
