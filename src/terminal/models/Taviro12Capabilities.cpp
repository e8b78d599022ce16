// What the TAVIRO 12 models decide about version texts.

#include "terminal/models/Taviro12.h"


namespace td {

namespace {
const char kTaviro12_400[] = "TAVIRO 12 V4.00";
const char kTaviro12_420[] = "TAVIRO 12 V4.20";
} // namespace

const char* TAVIRO12_400::GetVersionText() { return kTaviro12_400; }
const char* TAVIRO12_420::GetVersionText() { return kTaviro12_420; }

} // namespace td
