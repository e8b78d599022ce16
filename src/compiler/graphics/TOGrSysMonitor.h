#pragma once
// The TOGrSysMonitor converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// System monitors (type 59, code "SN"): a window of the terminal's system messages with a
// background and a text colour. Its size follows from the display; fields equal to a new
// monitor's travel as empty fields.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrSysMonitor : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for a system monitor; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    // 1, 2 for each colour away from a new monitor's, and the object overhead.
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "SN"; }

    // The terminal's colour check.
    int32_t CheckTextColor(DDataField& color);
    int32_t CheckBgColor(DDataField& color);
    // The background colour, then the text colour (failing names the field).
    int32_t CheckAll(DBase& object, DDataField*& failing);
    // The model's default colours at (0, 0), the display's width less GetWidthShortfall
    // wide and its height less GetHeightShortfall high.
    void SetDefaults(DBase& object);
    int32_t Write(TransferMessage& message, DBase& object);
    // The colours and the position; the size stays the model's.
    int32_t Read(TransferMessage& message, DBase& object);
    // The panel over the display less the width shortfall, with its title.
    void Paint(DBase& object) override;

protected:
    bool IsRecordBuilt() const override { return true; }
    virtual int32_t GetWidthShortfall() const { return 28; }
    virtual int32_t GetHeightShortfall() const { return 1; }
    // The font kind the preview's title is drawn in.
    virtual uint8_t GetPreviewFont() const { return 2; }
};

class TOGrSysMonitor_Q610_600 : public TOGrSysMonitor {
public:
    using TOGrSysMonitor::TOGrSysMonitor;

protected:
    uint8_t GetPreviewFont() const override { return 1; }
};

class TOGrSysMonitor_Q910_400 : public TOGrSysMonitor {
public:
    using TOGrSysMonitor::TOGrSysMonitor;

protected:
    int32_t GetWidthShortfall() const override { return 43; }
    int32_t GetHeightShortfall() const override { return 0; }
    uint8_t GetPreviewFont() const override { return 1; }
};

} // namespace td
