#pragma once
// The ZEV models that the TAVIRO models continue, one class per model and firmware.
// The factory never creates them; they exist to be derived from. TAVIRO20_100 and
// TAVIRO30_100 sit among them because later ZEV models continue those two.

#include "terminal/Terminal.h"

#include <cstdint>
#include <string>

namespace td {

class ZEV50_230 : public Terminal {
public:
    using Base = Terminal;

    int32_t GetModelId() override { return 5; }
    std::string GetFamilyName() override { return "50"; }
};

class ZEV50_300 : public ZEV50_230 {
public:
    using Base = ZEV50_230;

    int32_t GetModelId() override { return 6; }
};

class ZEV90_100 : public ZEV50_300 {
public:
    using Base = ZEV50_300;

    int32_t GetModelId() override { return 7; }
    std::string GetFamilyName() override { return "90"; }
    bool HasReservedFlagA() override { return true; }
};

class ZEV90_110 : public ZEV90_100 {
public:
    using Base = ZEV90_100;

    int32_t GetModelId() override { return 8; }
};

class ZEVQ700_100 : public ZEV90_110 {
public:
    using Base = ZEV90_110;

    int32_t GetModelId() override { return 27; }
    std::string GetFamilyName() override { return "Q700"; }
    bool SupportsSendOptions() override { return true; }
    int32_t GetXBC128EMinimum() override { return 40; }
};

class ZEVQ700_110 : public ZEVQ700_100 {
public:
    using Base = ZEVQ700_100;

    int32_t GetModelId() override { return 28; }
    bool SupportsAutoModeSwitch() override { return true; }
    bool HasReservedFlagB() override { return true; }
    bool SupportsPartialSend() override { return true; }
    bool SupportsSpeedNegotiation() override { return true; }
};

class ZEVQ700_120 : public ZEVQ700_110 {
public:
    using Base = ZEVQ700_110;

    int32_t GetModelId() override { return 29; }
    int32_t GetIOReferenceSize() override { return 6; }
};

class ZEVQ300_100 : public ZEVQ700_120 {
public:
    using Base = ZEVQ700_120;

    int32_t GetModelId() override { return 16; }
    std::string GetFamilyName() override { return "Q300"; }
};

class ZEVQ200_100 : public ZEVQ300_100 {
public:
    using Base = ZEVQ300_100;

    int32_t GetModelId() override { return 14; }
    std::string GetFamilyName() override { return "Q200"; }
};

class TAVIRO20_100 : public ZEVQ200_100 {
public:
    using Base = ZEVQ200_100;

    int32_t GetModelId() override { return 89; }
    std::string GetFamilyName() override { return GetModelName(); }
    bool GetAutoModeSwitchDefault() override { return true; }
    bool IsBrandTaviro() override { return true; }
};

class ZEVQ200_400 : public TAVIRO20_100 {
public:
    using Base = TAVIRO20_100;

    int32_t GetModelId() override { return 15; }
    std::string GetFamilyName() override { return "Q200"; }
    int32_t GetIOReferenceSize() override { return 18; }
    bool IsBrandTaviro() override { return false; }
};

class ZEVQ100_400 : public ZEVQ200_400 {
public:
    using Base = ZEVQ200_400;

    int32_t GetModelId() override { return 10; }
    std::string GetFamilyName() override { return "Q100"; }
    bool GetDefaultEditInsertKeyField() override { return false; }
    bool HasLongSetupRecord() override { return true; }
};

class ZEVQ50_100 : public ZEVQ100_400 {
public:
    using Base = ZEVQ100_400;

    int32_t GetModelId() override { return 9; }
    std::string GetFamilyName() override { return "Q50"; }
    std::string GetSeriesName() override { return "Q50 v1.0"; }
    bool IsSmallModel() override { return true; }
    bool SupportsUpload() override { return false; }
    bool SupportsSetClock() override { return false; }
    bool CanStopTransfer() override { return false; }
    bool IsIOKindSupported(uint32_t dataTypeBit) override;
    int32_t GetMaxDynamicObjectsPerBlock() override { return 4; }
    bool SupportsSendOptions() override { return false; }
    bool SupportsAutoModeSwitch() override { return true; }
    bool SupportsPartialSend() override { return false; }
    bool SupportsSpeedNegotiation() override { return true; }
    bool ComputesObjectSizes() override { return false; }
};

class ZEVQ300_110 : public ZEVQ300_100 {
public:
    using Base = ZEVQ300_100;

    int32_t GetModelId() override { return 17; }
};

class TAVIRO30_100 : public ZEVQ300_110 {
public:
    using Base = ZEVQ300_110;

    int32_t GetModelId() override { return 91; }
    std::string GetFamilyName() override { return GetModelName(); }
    bool GetAutoModeSwitchDefault() override { return true; }
    bool IsBrandTaviro() override { return true; }
};

class ZEVQ300_400 : public TAVIRO30_100 {
public:
    using Base = TAVIRO30_100;

    int32_t GetModelId() override { return 18; }
    std::string GetFamilyName() override { return "Q300"; }
    int32_t GetIOReferenceSize() override { return 18; }
    bool IsBrandTaviro() override { return false; }
};

class ZEVQ600_400 : public ZEVQ300_400 {
public:
    using Base = ZEVQ300_400;

    int32_t GetModelId() override { return 21; }
    std::string GetFamilyName() override { return "Q600"; }
    int32_t GetXBC128EMinimum() override { return 0; }
};

class ZEVQ700_120z : public ZEVQ700_120 {
public:
    using Base = ZEVQ700_120;

    int32_t GetModelId() override { return 30; }
};

class ZEVQ700_121p : public ZEVQ700_120z {
public:
    using Base = ZEVQ700_120z;

    int32_t GetModelId() override { return 86; }
};

class ZEVQ700_200 : public ZEVQ700_120z {
public:
    using Base = ZEVQ700_120z;

    int32_t GetModelId() override { return 31; }
};

class ZEVQ700_400 : public ZEVQ700_200 {
public:
    using Base = ZEVQ700_200;

    int32_t GetModelId() override { return 32; }
    int32_t GetIOReferenceSize() override { return 18; }
    bool GetAutoModeSwitchDefault() override { return true; }
};

class ZEVQ710_200 : public ZEVQ700_200 {
public:
    using Base = ZEVQ700_200;

    int32_t GetModelId() override { return 35; }
    std::string GetFamilyName() override { return "Q710"; }
    bool ForcesAutoModeSwitch() override { return true; }
    bool SupportsAutoModeSwitch() override { return false; }
    int32_t GetXBC128EMinimum() override { return 8; }
};

class ZEVQ710_400 : public ZEVQ710_200 {
public:
    using Base = ZEVQ710_200;

    int32_t GetModelId() override { return 36; }
    int32_t GetIOReferenceSize() override { return 18; }
    bool GetAutoModeSwitchDefault() override { return true; }
};

class ZEVQ900_100 : public ZEVQ700_200 {
public:
    using Base = ZEVQ700_200;

    int32_t GetModelId() override { return 37; }
    std::string GetFamilyName() override { return "Q900"; }
    int32_t GetMaxDynamicObjectsPerBlock() override { return 256; }
};

class ZEVQ900_400 : public ZEVQ900_100 {
public:
    using Base = ZEVQ900_100;

    int32_t GetModelId() override { return 38; }
    int32_t GetIOReferenceSize() override { return 18; }
    bool GetAutoModeSwitchDefault() override { return true; }
    int32_t GetXBC128EMinimum() override { return 46; }
};

class ZEVQ910_400 : public ZEVQ900_400 {
public:
    using Base = ZEVQ900_400;

    int32_t GetModelId() override { return 40; }
    std::string GetFamilyName() override { return "Q910"; }
    bool ForcesAutoModeSwitch() override { return true; }
    bool SupportsAutoModeSwitch() override { return false; }
    int32_t GetXBC128EMinimum() override { return 0; }
};

} // namespace td
