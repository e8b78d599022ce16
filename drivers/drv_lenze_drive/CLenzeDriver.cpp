/*
 * Builds the driver object on the canonical driver, handing it kLenzeConfig.
 */
#include "CLenzeDriver.h"

#include "LenzeConfig.h"

namespace td {

CLenzeDriver::CLenzeDriver() : CLdCanonicalDriver(&kLenzeConfig) {}

} // namespace td
