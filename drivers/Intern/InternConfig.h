#pragma once
// The configuration of the internal driver: how many volatile and battery-backed bit (M)
// and word (D) devices the terminal keeps. Four signed 16-bit counts.

#include "LdConfigBlock.h"

#include <cstdint>

struct InternAreas {
    std::int16_t mDevices = 0;    // M0 upward
    std::int16_t dDevices = 0;    // D0 upward
    std::int16_t bupMDevices = 0; // M4096 upward, battery-backed
    std::int16_t bupDDevices = 0; // D4096 upward, battery-backed
};

// What the settings page accepts for each count.
inline constexpr int kInternMaxDevices = 4096;

extern const LdConfigDescription kInternConfig;

InternAreas InternAreasOf(const LdConfigBlock& block);
void SetInternAreas(LdConfigBlock& block, const InternAreas& areas);
