/*
 * Narrows the driver files found for a terminal model down to choices that work on it, in three
 * steps: brands, then the protocols of a brand, then the models of a protocol. The constructor
 * gathers the port codes and the driver list once, and the later steps reuse them. Each step's
 * entries carry the paths and indexes the next one needs to reopen the right file. All three rest
 * on the same test of one protocol and model pair, so a brand or protocol is listed only if some
 * model under it passes.
 */
#include "project/DriverChoices.h"

#include "driverhost/CDriverSelection.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DriverCatalogue.h"
#include "platform/TextCompare.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <memory>

namespace td {

namespace {

// The model's ports and the codes drivers know them by, in the order drivers are told.
constexpr std::pair<int32_t, int16_t> kPortCodes[] = {{2, 1}, {3, 2}, {4, 3}, {5, 4},  {6, 5},
                                                      {7, 6}, {8, 7}, {9, 8}, {10, 10}, {11, 9}};

// The driver file opened for one question; null when it cannot be bound.
std::unique_ptr<CPLCDriver> openDriver(const std::string& path)
{
    auto driver = std::make_unique<CPLCDriver>(path);
    // An unbound driver is destroyed on return, so callers need only test for null.
    return driver->IsBound() ? std::move(driver) : nullptr;
}

} // namespace

DriverChoices::DriverChoices(Terminal& model, bool controller2) : m_model(model), m_controller2(controller2)
{
    for (const auto& [port, code] : kPortCodes) {
        if (model.IsPortAvailable(port))
            m_codes.push_back(code);
    }
    // Ports 12, 13 and 14 share code 11, which is added once however many of them are available;
    // with the ten table ports that makes at most 11 codes.
    if (model.IsPortAvailable(13) || model.IsPortAvailable(12) || model.IsPortAvailable(14))
        m_codes.push_back(11);
    td::GetDriverList(m_drivers, model.GetModelId());
}

bool DriverChoices::IsModelUsable(CPLCDriver& driver, int16_t p, int16_t m, ModelEntry* entry)
{
    // Filled locally so that the caller's entry stays untouched when a check fails.
    ModelEntry found;
    if (driver.GetProtocol(p, found.protocolText, found.protocol) != 1 ||
        driver.GetPLCModel(p, m, found.modelText, found.model) != 1)
        return false;
    if (!m_model.IsDriverSupported(CDriverSelection(driver.GetFileTitle(), found.protocol, found.model)))
        return false;
    // The pair is selected before the resource and version questions, so the driver answers them
    // with this pair in place. The selection is not undone afterwards.
    if (driver.SelectPLCModel(found.protocol, found.model) == 0)
        return false;
    if (driver.CanRunWithResources(m_codes) == 0)
        return false;
    if (m_model.SupportsLoadableDrivers()) {
        int16_t v1 = 0, v2 = 0, v3 = 0, v4 = 0;
        driver.GetInterfaceVersions(v1, v2, v3, v4);
        if (!m_model.IsDriverInterfaceCompatible(v1, v2, v3, v4))
            return false;
    }
    if (entry) {
        found.path = driver.GetPath();
        found.title = driver.GetFileTitle();
        found.protocolIndex = p;
        found.modelIndex = m;
        *entry = std::move(found);
    }
    return true;
}

bool DriverChoices::ProtocolHasUsableModel(CPLCDriver& driver, int16_t p)
{
    const int16_t models = driver.GetNoOfPLCModels(p);
    for (int16_t m = 0; m < models; ++m) {
        if (IsModelUsable(driver, p, m))
            return true;
    }
    return false;
}

bool DriverChoices::DriverHasUsableModel(CPLCDriver& driver)
{
    const int16_t protocols = driver.GetNoOfProtocols();
    bool usable = false;
    // Stops at the first protocol that passes; the second-driver question is put only once one
    // has.
    for (int16_t p = 0; p < protocols && !usable; ++p)
        usable = ProtocolHasUsableModel(driver, p);
    return usable && (!m_controller2 || driver.GetDriverSupportsTerminal("DRIVER 2") == 1);
}

std::vector<BrandEntry> DriverChoices::ListBrands(const std::string& selectedDriver, int* preselect)
{
    std::vector<BrandEntry> brands;
    *preselect = -1;
    for (const std::string& path : m_drivers) {
        std::unique_ptr<CPLCDriver> driver = openDriver(path);
        if (!driver || !DriverHasUsableModel(*driver))
            continue;
        std::string name;
        driver->GetBrandName(name);
        // Drivers of the same brand share one entry: files A, B and C of brands X, Y and X give X
        // with A and C, then Y with B. If C is the selected driver, preselect becomes 0.
        auto brand = std::ranges::find(brands, name, &BrandEntry::name);
        if (brand == brands.end())
            brand = brands.insert(brands.end(), BrandEntry{name, {}});
        brand->paths.push_back(path);
        if (EqualsNoCase(driver->GetFileTitle(), selectedDriver))
            *preselect = int(brand - brands.begin());
    }
    return brands;
}

std::vector<ProtocolEntry> DriverChoices::ListProtocols(const BrandEntry& brand)
{
    std::vector<ProtocolEntry> protocols;
    for (const std::string& path : brand.paths) {
        std::unique_ptr<CPLCDriver> driver = openDriver(path);
        if (!driver)
            continue;
        const int16_t count = driver->GetNoOfProtocols();
        for (int16_t p = 0; p < count; ++p) {
            ProtocolEntry entry;
            if (driver->GetProtocol(p, entry.protocolText, entry.protocol) != 1 || !ProtocolHasUsableModel(*driver, p))
                continue;
            entry.path = path;
            entry.title = driver->GetFileTitle();
            // The driver's own index, not the position in the list: if only protocols 0 and 2
            // pass, the second entry holds 2. ListModels hands it back to the same file.
            entry.protocolIndex = p;
            protocols.push_back(std::move(entry));
        }
    }
    return protocols;
}

std::vector<ModelEntry> DriverChoices::ListModels(const ProtocolEntry& protocol)
{
    std::vector<ModelEntry> models;
    std::unique_ptr<CPLCDriver> driver = openDriver(protocol.path);
    if (!driver)
        return models;
    const int16_t count = driver->GetNoOfPLCModels(protocol.protocolIndex);
    for (int16_t m = 0; m < count; ++m) {
        ModelEntry entry;
        // Models that fail are skipped, so here too modelIndex can differ from the list position.
        if (IsModelUsable(*driver, protocol.protocolIndex, m, &entry))
            models.push_back(std::move(entry));
    }
    return models;
}

} // namespace td
