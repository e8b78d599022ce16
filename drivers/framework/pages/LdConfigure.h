#pragma once
// What the toolkit-free part of a driver calls to show its configuration sheet. Nothing
// here names the toolkit, so a driver's tables, addresses and configuration stay free of
// it.

#include "LdConfigBlock.h"

#include <string>
#include <vector>

// One terminal port that ld_Configure offers to the pages.
struct LdPort {
    short id;
    std::string name;
};

// The port arguments of ld_Configure as a list (absent arrays give no ports).
std::vector<LdPort> LdPortsOf(short count, const short* ids, const char* const* names);

// The framework's configuration sheet for the canonical record: the station page (default
// stations 0 to highestStation), the telegram page (unless hidden, see LdTelegramPageHidden)
// and the about page. The values are stored on OK only. 1 after OK and after Cancel; 0 with
// -4 when the program runs no Qt application to show it in.
short LdConfigureCanonical(LdConfigBlock& config, const std::vector<LdPort>& ports, int highestStation = 127);
