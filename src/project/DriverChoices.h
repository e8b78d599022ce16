#pragma once
// What the driver chooser offers for a terminal model: the driver files the host finds for
// it and, of those, the brands, protocols and PLC models that the model accepts and that the
// driver accepts for the model's resources and interface versions. Every step opens a driver
// file, asks it and frees it again.

#include <cstdint>
#include <string>
#include <vector>

namespace td {

class CPLCDriver;
class Terminal;

struct ProtocolEntry {
    std::string path;
    std::string title;        // driver file title
    std::string protocol;     // the name a selection keeps
    std::string protocolText; // the name shown
    int16_t protocolIndex = 0;
};

struct ModelEntry : ProtocolEntry {
    std::string model;        // the name a selection keeps
    std::string modelText;    // the name shown and returned
    int16_t modelIndex = 0;
};

struct BrandEntry {
    std::string name;
    std::vector<std::string> paths;  // in driver-list order
};

class DriverChoices {
public:
    DriverChoices(Terminal& model, bool controller2);

    // The model's resource codes as drivers are asked about them (at most 11).
    const std::vector<int16_t>& GetDataTypeCodes() const { return m_codes; }

    // Whether protocol p and PLC model m of the open driver work on the model; the entry
    // receives their names.
    bool IsModelUsable(CPLCDriver& driver, int16_t p, int16_t m, ModelEntry* entry = nullptr);
    bool ProtocolHasUsableModel(CPLCDriver& driver, int16_t p);
    // Some protocol and model pass and, for controller 2, the driver serves as second driver.
    bool DriverHasUsableModel(CPLCDriver& driver);

    // The brands of the usable drivers, in driver-list order; preselect receives the index
    // of the brand of the driver titled selectedDriver (no case), -1 when none.
    std::vector<BrandEntry> ListBrands(const std::string& selectedDriver, int* preselect);
    std::vector<ProtocolEntry> ListProtocols(const BrandEntry& brand);
    std::vector<ModelEntry> ListModels(const ProtocolEntry& protocol);

private:
    Terminal& m_model;
    bool m_controller2;
    std::vector<int16_t> m_codes;
    std::vector<std::string> m_drivers;
};

} // namespace td
