/*
 * Holds a choice of driver, protocol and model as three strings and translates it to and from
 * older numeric ids through constant tables. The constructors, assignment and LoadDefault shown
 * here finish with ConvertLegacyName, so an old combined driver name is replaced before the tables
 * are consulted. The getters search by driver and protocol, some also by model, and give 0 or an
 * empty string on a miss. The way back from numbers takes the first entry that fits, so the order
 * of the tables decides between equal entries.
 */
#include "driverhost/CDriverSelection.h"

#include "driverhost/DriverCatalogue.h"
#include "platform/SettingsStore.h"
#include "platform/TextCompare.h"

#include <array>
#include <span>

namespace td {

namespace {

// names[0] is the spelling that findModel compares and that the lookups return; the aliases count
// only in LegacyModelIdByName.
struct LegacyModel {
    std::array<const char*, 4> names; // the model's name first, then aliases ("" unused)
    // Not unique by itself: the S5 entries all have 36 and differ in variant and in the numbers of
    // their driver row.
    int32_t id;
    int16_t variant;
    const char* variantName;
};

struct LegacyDriver {
    const char* driver;
    const char* protocol;
    // Refers to a model table without owning it, so several rows can share one, as the three
    // Melsec A rows do.
    std::span<const LegacyModel> models;
    // number1 and number2 together choose the rows searched on the way back from ids.
    int32_t number1;
    int32_t number2;
};

// Order matters for shared aliases: "ASERIES" stands in the first two entries, so a search by name
// gives 1, not 2.
constexpr LegacyModel kASeries[] = {
    {{"MelsecA", "Melsec_A", "ASERIES", "A0J2"}, 1, 0, ""},
    {{"MelsecA1N", "Melsec_A1N", "ASERIES", "A1"}, 2, 0, ""},
    {{"MelsecA2N", "Melsec_A2N", "A2", "A2/S"}, 3, 0, ""},
    {{"MelsecA3N", "Melsec_A3N", "A3", ""}, 4, 0, ""},
    {{"MelsecA1S", "Melsec_A1S", "A1S", ""}, 6, 0, ""},
    {{"MelsecA1SS1", "Melsec_A1SS1", "A1S-S1", ""}, 7, 0, ""},
    {{"MelsecA2S", "Melsec_A2S", "A2S", ""}, 8, 0, ""},
    {{"MelsecA2A", "Melsec_A2A", "A2A", "A2A/S"}, 10, 0, ""},
    {{"MelsecA2AS1", "Melsec_A2AS1", "A2A-S1", ""}, 11, 0, ""},
    {{"MelsecA3A", "Melsec_A3A", "A3A", ""}, 12, 0, ""},
    {{"MelsecA2AS", "Melsec_A2AS", "A2AS", ""}, 14, 0, ""},
    {{"MelsecA2C", "Melsec_A2C", "A2C", ""}, 16, 0, ""},
    {{"MelsecA3H", "Melsec_A3H", "", ""}, 18, 0, ""},
    {{"MelsecA3M", "Melsec_A3M", "", ""}, 19, 0, ""},
};

constexpr LegacyModel kFXSeries[] = {
    {{"MelsecFX0", "Melsec_FX0", "FX0", ""}, 20, 0, ""},
    {{"Melsec_FX0n", "FX0N", "", ""}, 23, 0, ""},
    {{"MelsecFX2", "Melsec_FX2", "FX", "FX2"}, 21, 0, ""},
    {{"Melsec_FX2C", "", "", ""}, 24, 0, ""},
    {{"FX2n", "", "", ""}, 25, 0, ""},
    {{"MelsecFXn", "Melsec_FXn", "FXSERIES", ""}, 22, 0, ""},
};

constexpr LegacyModel kQSeries[] = {
    {{"MELSEC_QnA", "", "", ""}, 35, 0, ""},
};

constexpr LegacyModel kS5ProgrammingPort[] = {
    {{"S5PG_ENG", "SIMATIC_S5", "", ""}, 36, 0, "English"},
    {{"S5PG_GER", "SIMATIC_S5", "", ""}, 36, 1, "German"},
};

constexpr LegacyModel kS5Profibus[] = {
    {{"S5DP_ENG", "SIMATIC_S5", "", ""}, 36, 0, "English"},
    {{"S5DP_GER", "SIMATIC_S5", "", ""}, 36, 1, "German"},
};

constexpr LegacyModel kS7[] = {
    {{"S7_SIMATIC_ENG", "S7_SIMATIC", "SIMATIC_S7", ""}, 37, 0, "IEC"},
    {{"S7_SIMATIC_GER", "S7_SIMATIC", "SIMATIC_S7", ""}, 37, 1, "SIMATIC"},
};

// Both entries have id 38, variant 0 and no variant name, so the way back from numbers yields the
// first, MicroLogix.
constexpr LegacyModel kAllenBradley[] = {
    {{"MicroLogix", "AllenBradley", "", ""}, 38, 0, ""},
    {{"SLC", "AllenBradley", "", ""}, 38, 0, ""},
};

// Rows may repeat a driver or a model table. The three Q rows have equal numbers, so id 35 leads
// back to "Melsec Q CPU". SIS7DP appears twice: findRow stops at the first, with number2 = 1,
// while the second lets the numbers 0 and 0 lead back to the same driver.
constexpr LegacyDriver kLegacyDrivers[] = {
    {"drv_mitsubishi_a_direct", "Melsec A CPU", kASeries, 0, 0},
    {"drv_mitsubishi_a_link", "Melsec A C24", kASeries, 1, 0},
    {"drv_mitsubishi_a_pb", "Melsec A DP", kASeries, 0, 1},
    {"drv_mitsubishi_compact", "Melsec FX CPU", kFXSeries, 0, 0},
    {"drv_mitsubishi_q_cpu", "Melsec Q CPU", kQSeries, 0, 0},
    {"drv_mitsubishi_q_cpu", "Melsec QnA CPU", kQSeries, 0, 0},
    {"drv_mitsubishi_q_cpu", "Melsec QnA/Q CPU", kQSeries, 0, 0},
    {"drv_simatic5_progport", "SIS5PG", kS5ProgrammingPort, 0, 0},
    {"drv_simatic5_profibus", "SIS5DP", kS5Profibus, 0, 1},
    {"drv_simatic7_profibus", "SIS7DP", kS7, 0, 1},
    {"drv_simatic7_profibus", "SIS7DP", kS7, 0, 0},
    {"drv_ab_serial", "Allen Bradley DF1", kAllenBradley, 0, 0},
};

struct CombinedDriverName {
    const char* oldDriver;
    const char* protocol;
    const char* newDriver;
};

// The old driver name alone is ambiguous; the protocol decides which new driver replaces it.
constexpr CombinedDriverName kCombinedDrivers[] = {
    {"drv_mitsubishi_old", "Melsec A CPU", "drv_mitsubishi_a_direct"},
    {"drv_mitsubishi_old", "Melsec FX CPU", "drv_mitsubishi_compact"},
    {"drv_mitsubishi_old", "Melsec A C24", "drv_mitsubishi_a_link"},
    {"drv_mitsubishi_old", "Melsec A PB", "drv_mitsubishi_a_pb"},
    {"drv_simatic_old", "SIS5PG", "drv_simatic5_progport"},
    {"drv_simatic_old", "SIS5DP", "drv_simatic5_profibus"},
    {"drv_simatic_old", "SIS7MPI", "drv_simatic7_multipoint"},
    {"drv_simatic_old", "SIS7DP", "drv_simatic7_profibus"},
    {"drv_ab_old", "Allen Bradley DF1", "drv_ab_serial"},
};

constexpr char kGeneralSection[] = "General";
constexpr char kDefaultDriverName[] = "DefaultPLCDriverName";
constexpr char kDefaultProtocol[] = "DefaultPLCProtocol";
constexpr char kDefaultModel[] = "DefaultPLCModel";

// Returns the first matching row, or null; the pointer refers to the constant table and is not to
// be freed.
const LegacyDriver* findRow(const std::string& driver, const std::string& protocol)
{
    for (const LegacyDriver& row : kLegacyDrivers)
        if (EqualsNoCase(driver, row.driver) && EqualsNoCase(protocol, row.protocol))
            return &row;
    return nullptr;
}

// Compares the main name only: "FX0N" is not found here, though LegacyModelIdByName resolves it to
// 23. If one matching row lacks the model, later rows with the same driver and protocol are still
// tried.
const LegacyModel* findModel(const std::string& driver, const std::string& protocol, const std::string& model)
{
    for (const LegacyDriver& row : kLegacyDrivers) {
        if (!EqualsNoCase(driver, row.driver) || !EqualsNoCase(protocol, row.protocol))
            continue;
        for (const LegacyModel& entry : row.models)
            if (EqualsNoCase(model, entry.names[0]))
                return &entry;
    }
    return nullptr;
}

// The two numbers filter the rows, then matches picks the model. A row without a fitting model
// does not end the search; if none fits, a default-constructed selection comes back.
template <typename Matches>
CDriverSelection firstSelection(int32_t number1, int32_t number2, Matches&& matches)
{
    for (const LegacyDriver& row : kLegacyDrivers) {
        if (row.number1 != number1 || row.number2 != number2)
            continue;
        for (const LegacyModel& model : row.models)
            if (matches(model))
                return CDriverSelection(row.driver, row.protocol, model.names[0]);
    }
    return {};
}

} // namespace

CDriverSelection::CDriverSelection(std::string driver, std::string protocol, std::string model)
    : m_driver(std::move(driver)), m_protocol(std::move(protocol)), m_model(std::move(model))
{
    ConvertLegacyName();
}

CDriverSelection::CDriverSelection(const CDriverSelection& other)
    : m_driver(other.m_driver), m_protocol(other.m_protocol), m_model(other.m_model)
{
    ConvertLegacyName();
}

CDriverSelection& CDriverSelection::operator=(const CDriverSelection& other)
{
    m_driver = other.m_driver;
    m_protocol = other.m_protocol;
    m_model = other.m_model;
    ConvertLegacyName();
    return *this;
}

// Compares with case, unlike the table lookups: "melseca" and "MelsecA" are unequal here yet find
// the same model entry.
bool CDriverSelection::operator==(const CDriverSelection& other) const
{
    return m_driver == other.m_driver && m_protocol == other.m_protocol && m_model == other.m_model;
}

bool CDriverSelection::IsAvailable() const
{
    // An incomplete selection answers false without trying to open a driver.
    if (m_driver.empty() || m_protocol.empty() || m_model.empty())
        return false;
    return OpenDriver(*this, 0) != nullptr;
}

void CDriverSelection::SaveAsDefault() const
{
    SettingsStore& settings = SettingsStore::Instance();
    settings.WriteProfileString(kGeneralSection, kDefaultDriverName, m_driver);
    settings.WriteProfileString(kGeneralSection, kDefaultProtocol, m_protocol);
    settings.WriteProfileString(kGeneralSection, kDefaultModel, m_model);
}

void CDriverSelection::LoadDefault()
{
    const SettingsStore& settings = SettingsStore::Instance();
    m_driver = settings.GetProfileString(kGeneralSection, kDefaultDriverName);
    m_protocol = settings.GetProfileString(kGeneralSection, kDefaultProtocol);
    m_model = settings.GetProfileString(kGeneralSection, kDefaultModel);
    // Must follow the reads of driver and protocol, since it tests both. Stored "drv_ab_old" with
    // "Allen Bradley DF1" becomes "drv_ab_serial".
    ConvertLegacyName();
}

// Changes only m_driver, and leaves a pair that is not listed as it is. No new name is also an old
// one, so running it again on a copy changes nothing.
void CDriverSelection::ConvertLegacyName()
{
    for (const CombinedDriverName& entry : kCombinedDrivers) {
        // The driver's name compares without case, the protocol's exactly.
        if (EqualsNoCase(m_driver, entry.oldDriver) && m_protocol == entry.protocol) {
            m_driver = entry.newDriver;
            return;
        }
    }
}

// No table entry has id 0, so 0 means that no model was found.
int32_t CDriverSelection::GetLegacyModelId() const
{
    const LegacyModel* model = findModel(m_driver, m_protocol, m_model);
    return model ? model->id : 0;
}

// 0 is also a real variant, so it does not reveal a miss; GetLegacyModelId does.
int16_t CDriverSelection::GetLegacyVariant() const
{
    const LegacyModel* model = findModel(m_driver, m_protocol, m_model);
    return model ? model->variant : 0;
}

std::string CDriverSelection::GetLegacyVariantName() const
{
    const LegacyModel* model = findModel(m_driver, m_protocol, m_model);
    return model ? model->variantName : "";
}

std::string CDriverSelection::GetLegacyModelName() const
{
    const LegacyModel* model = findModel(m_driver, m_protocol, m_model);
    return model ? model->names[0] : "";
}

// Depends on driver and protocol only, so an unknown model does not matter. 0 can be a row's
// number or a miss.
int32_t CDriverSelection::GetLegacyNumber1() const
{
    const LegacyDriver* row = findRow(m_driver, m_protocol);
    return row ? row->number1 : 0;
}

int32_t CDriverSelection::GetLegacyProtocolId() const
{
    const LegacyDriver* row = findRow(m_driver, m_protocol);
    return row ? row->number2 : 0;
}

int32_t LegacyModelIdByName(const std::string& name)
{
    // Unused aliases must be skipped: otherwise an empty name would match the first of them, in
    // MelsecA3N, and return 4.
    for (const LegacyDriver& row : kLegacyDrivers)
        for (const LegacyModel& model : row.models)
            for (const char* candidate : model.names)
                if (*candidate != '\0' && EqualsNoCase(name, candidate))
                    return model.id;
    return 0;
}

// Example: id 36, variant 1 with numbers 0 and 1 passes over the Melsec A DP row, which has no id
// 36, and yields S5DP_GER; with numbers 0 and 0 it yields S5PG_GER.
CDriverSelection SelectionFromLegacyIds(int32_t modelId, int16_t variant, int32_t number1, int32_t number2)
{
    return firstSelection(number1, number2,
                          [&](const LegacyModel& model) { return model.id == modelId && model.variant == variant; });
}

// The variant's name takes the place of its number, without regard to case: id 37, "simatic" and
// numbers 0 and 0 yield S7_SIMATIC_GER. Models without variants need an empty name to match.
CDriverSelection SelectionFromLegacyVariant(int32_t modelId, const std::string& variantName, int32_t number1,
                                            int32_t number2)
{
    return firstSelection(number1, number2, [&](const LegacyModel& model) {
        return model.id == modelId && EqualsNoCase(variantName, model.variantName);
    });
}

} // namespace td
