#pragma once
// The record of every notification of the drop-down combo and its popup, their codes and
// the numbering of their cells.

#include "Notify.h"

class QObject;

namespace td::catalogue {

struct COOLCOMBOHDR {
    NMHDR hdr;
    QObject* pSender = nullptr; // the combo, or its popup
    intptr_t nValue = 0;
};

constexpr int CCN_SELCHANGE = 1975;
constexpr int CCN_DROPDOWN = 1976;
constexpr int CCN_CLOSEUP = 1977;
constexpr int CCN_SELENDOK = 1978;
constexpr int CCN_SELENDCANCEL = 1979;
constexpr int CCN_DEFAULTSEL = 1980;
constexpr int CCN_CUSTOMSEL = 1981;
constexpr int CCN_TEAROFF = 1982;
constexpr int CCN_UPDATECMDUI = 1984;
constexpr int CCN_REQUESTCOLOURS = 1985;

// Cells 0 … cells − 1 are the grid; custom entry k is CELL_CUSTOM_BASE + k.
constexpr int CELL_CUSTOM_BASE = 1000;
constexpr int CELL_NONE = -1;
constexpr int CELL_DEFAULT = -2;
constexpr int CELL_INDETERMINATE = -3;

} // namespace td::catalogue
