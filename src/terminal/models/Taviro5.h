#pragma once
// The TAVIRO 5 models, one class per model and firmware version.

#include "terminal/models/ZevModels.h"

#include <cstdint>
#include <string>

namespace td {

class TAVIRO5_100 : public ZEVQ50_100 {
public:
    using Base = ZEVQ50_100;

    // The shared front panel of the model.
    TerminalPainter* GetTerminalPainter() override;

    int32_t GetModelId() override { return 87; }
    int32_t GetDefaultDriver(std::string& driverTitle, std::string& protocol, std::string& plcModel) override;
    int32_t GetDefaultBaudRate() override;
    std::string GetFamilyName() override { return GetModelName(); }
    bool IsBrandTaviro() override { return true; }
    TObject* ProvideConverter(ConverterSlot slot) override;
};

} // namespace td
