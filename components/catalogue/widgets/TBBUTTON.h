#pragma once
// One tool bar button as the bar keeps it and as its saved state records it, with the
// button styles and states and the bar styles.

#include <cstdint>

namespace td::catalogue {

// Button styles (low byte of the style word) and states (its high word).
constexpr uint8_t TBSTYLE_BUTTON = 0x00;
constexpr uint8_t TBSTYLE_SEP = 0x01;
constexpr uint8_t TBSTYLE_CHECK = 0x02;
constexpr uint8_t TBSTATE_CHECKED = 0x01;
constexpr uint8_t TBSTATE_PRESSED = 0x02;
constexpr uint8_t TBSTATE_ENABLED = 0x04;
constexpr uint8_t TBSTATE_HIDDEN = 0x08;
constexpr uint8_t TBSTATE_WRAP = 0x20;
constexpr uint32_t TBBS_SEPARATOR = TBSTYLE_SEP;

// Bar styles.
constexpr uint32_t CBRS_FLOATING = 0x0001;
constexpr uint32_t CBRS_ALIGN_LEFT = 0x1000;
constexpr uint32_t CBRS_ALIGN_TOP = 0x2000;
constexpr uint32_t CBRS_ALIGN_RIGHT = 0x4000;
constexpr uint32_t CBRS_ALIGN_BOTTOM = 0x8000;

// One button; a separator's image index is its width (0: 8 pixels).
struct TBBUTTON {
    int32_t iBitmap = 0;
    int32_t idCommand = 0;
    uint8_t fsState = TBSTATE_ENABLED;
    uint8_t fsStyle = TBSTYLE_BUTTON;
    uint8_t bReserved[2] = {0, 0};
    intptr_t dwData = 0;
    intptr_t iString = 0;

    bool operator==(const TBBUTTON& other) const
    {
        return iBitmap == other.iBitmap && idCommand == other.idCommand && fsState == other.fsState &&
               fsStyle == other.fsStyle && dwData == other.dwData && iString == other.iString;
    }
};

} // namespace td::catalogue
