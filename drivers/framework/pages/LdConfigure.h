#pragma once
// What the toolkit-free part of a driver calls to show its configuration sheet. Nothing
// here names the toolkit, so a driver's tables, addresses and configuration stay free of
// it.

#include "LdConfigBlock.h"

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

// One terminal port that ld_Configure offers to the pages.
struct LdPort {
    short id;
    std::string name;
};

// A settings page with the default station: its caption, the range of its spin arrows, the
// stations it takes, the message that refuses any other, and the size of the station field at
// the start of the record (1 or 2 bytes).
struct LdSpinStation {
    const char* caption;
    int spinLow;
    int spinHigh;
    bool (*allowed)(int station);
    const char* message;
    int bytes = 1;
};

// A whole-number field of the driver's record on a page of such fields (CLdNumberFieldsPage).
struct LdNumberField {
    int controlId;
    const char* label;
    std::size_t offset; // in the record
    int bytes;          // 1 or 2
    int min;
    int max;
    const char* group = nullptr; // title of the field's own group box
    const char* unit = nullptr;  // beside the edit box
    const char* note = nullptr;  // under the edit box
    int labelId = 0;             // the label's control number; 0: none
    int spinId = 0;              // spin arrows beside the edit box, from spinLow to spinHigh; 0: none
    int spinLow = 0;
    int spinHigh = 0;
};

// The fields of a driver's record that the telegram page edits.
struct LdTelegramFields {
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::size_t lowPoll;  // 16-bit
    std::size_t timeout;  // 16-bit
    std::size_t retries;  // kNone: shown disabled and not stored
    int retriesBytes = 1; // 1 or 2
    std::size_t interval = kNone; // 16-bit; kNone: shown disabled and not stored
};

// The port arguments of ld_Configure as a list (absent arrays give no ports).
std::vector<LdPort> LdPortsOf(short count, const short* ids, const char* const* names);

// The framework's configuration sheet for the canonical record: the station page (default
// stations 0 to highestStation), the telegram page (unless hidden, see LdTelegramPageHidden)
// and the about page. The values are stored on OK only. 1 after OK and after Cancel; 0 with
// -4 when the program runs no Qt application to show it in.
short LdConfigureCanonical(LdConfigBlock& config, const std::vector<LdPort>& ports, int highestStation = 127);
