#pragma once
// The driver plug-ins installed on the machine and the opening of the driver a project
// names. Candidates are every "<title>.so" in the driver folder (the settings' "HMI
// Drivers" / "Dir", by default "drivers" beside the program) and every other value of
// "HMI Drivers", each the full path of a registered driver library. A candidate is listed
// when it loads, binds and serves the terminal; of several files with one title the one
// with the newest version is listed.
//
// Every driver these functions return belongs to the caller.

#include "driverhost/CPLCDriver.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace td {

class CDriverSelection;

// Fills list with the full paths of the drivers that serve the terminal model (0: the
// current project's terminal; no terminal filter without one) and returns their count.
// The first build in the process reports files that do not load or cannot be found.
int GetDriverList(std::vector<std::string>& list, int32_t terminalModelId);
// Empties the catalogue; the next GetDriverList builds it again without messages.
void InvalidateDriverList();
// The driver folder.
std::string GetDriverFolder();

// A bound driver of the selection's title with its protocol and model selected; null when
// no library fits.
std::unique_ptr<CPLCDriver> OpenDriver(const CDriverSelection& selection, int32_t terminalModelId);
// The internal driver "Intern" from the driver folder; null when it does not bind.
std::unique_ptr<CPLCDriver> OpenFallbackDriver();
// The first driver of the catalogue for the terminal model, or null.
std::unique_ptr<CPLCDriver> OpenFirstDriver(int32_t terminalModelId);
// The driver whose protocol has this driver id (the number by which a terminal reports the
// driver image it holds), with that protocol and its first model selected; null when none.
std::unique_ptr<CPLCDriver> FindDriverByDriverId(int32_t driverId);

// Opening by the numbers and names of the oldest project files.
std::unique_ptr<CPLCDriver> OpenDriverByLegacyIds(int32_t modelId, int16_t variant, int32_t number1,
                                                  int32_t number2, int32_t terminalModelId);
std::unique_ptr<CPLCDriver> OpenDriverByLegacyModelName(const std::string& modelName, int16_t variant,
                                                        int32_t number1, int32_t number2, int32_t terminalModelId);
std::unique_ptr<CPLCDriver> OpenDriverByLegacyVariant(int32_t modelId, const std::string& variantName,
                                                      int32_t number1, int32_t number2, int32_t terminalModelId);
std::unique_ptr<CPLCDriver> OpenDriverByLegacyVariantName(const std::string& modelName,
                                                          const std::string& variantName, int32_t number1,
                                                          int32_t number2, int32_t terminalModelId);

// Back to the state at program start: empty, and the next build is the first (tests).
void ResetDriverCatalogue();

} // namespace td
