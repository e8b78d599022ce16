#pragma once
// The driver of one controller as a project names it: the driver library's file title,
// the protocol name and the PLC model name (the drivers' names, not their display names).
// Older projects named combined drivers that are now one library per protocol; those
// names are converted whenever a selection is made. The oldest projects name drivers and
// models by numbers, which a built-in table of legacy drivers and models translates.

#include <cstdint>
#include <string>

namespace td {

class CDriverSelection {
public:
    CDriverSelection() = default;
    CDriverSelection(std::string driver, std::string protocol, std::string model);
    CDriverSelection(const CDriverSelection& other);
    CDriverSelection& operator=(const CDriverSelection& other);

    const std::string& GetDriver() const { return m_driver; }
    const std::string& GetProtocol() const { return m_protocol; }
    const std::string& GetModel() const { return m_model; }

    // All three names equal, case-sensitive.
    bool operator==(const CDriverSelection& other) const;
    bool operator!=(const CDriverSelection& other) const { return !(*this == other); }

    // The three names are set and a driver in the catalogue accepts them.
    bool IsAvailable() const;

    // The default selection for new projects, kept in the settings.
    void SaveAsDefault() const;
    void LoadDefault();

    // Replaces the name of an old combined driver by the library of its protocol.
    void ConvertLegacyName();

    // The legacy model of the selection (driver and protocol compared without case with
    // a row of the legacy table, the model with the first name of one of its models):
    // its id (0), variant (0), variant name and first name (empty when there is none).
    int32_t GetLegacyModelId() const;
    int16_t GetLegacyVariant() const;
    std::string GetLegacyVariantName() const;
    std::string GetLegacyModelName() const;
    // The two numbers of the selection's legacy driver row (0 when there is none).
    int32_t GetLegacyNumber1() const;
    int32_t GetLegacyProtocolId() const;

private:
    std::string m_driver;
    std::string m_protocol;
    std::string m_model;
};

// The id of the first legacy model one of whose names equals name without case; 0 when none.
int32_t LegacyModelIdByName(const std::string& name);
// The selection of the first legacy driver row with these numbers that has a model with
// this id and variant; an empty selection when none.
CDriverSelection SelectionFromLegacyIds(int32_t modelId, int16_t variant, int32_t number1, int32_t number2);
// As SelectionFromLegacyIds, matching the model's variant name without case.
CDriverSelection SelectionFromLegacyVariant(int32_t modelId, const std::string& variantName, int32_t number1,
                                            int32_t number2);

} // namespace td
