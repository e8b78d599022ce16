#pragma once
// The TOGrTCPIPCmdPrompt converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// TCP/IP command prompts (type 61, code "CP"): a text window of Rows by Columns characters
// in a fixed terminal font. Its pixel size is not stored: it follows from the font, the
// counts and the frame through the text-window geometry of the model's generation,
// measured from (0, 0).

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

namespace td {

class DGrTCPIPCmdPrompt;

class TOGrTCPIPCmdPrompt : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for a command prompt; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "CP"; }

    // Both colours exist on colour displays.
    bool IsColorSupported();
    // The frame, the colours, the columns and the rows; then the window in the smallest
    // font must stay narrower and lower than the display (1004 on the columns or the rows).
    int32_t CheckAll(DBase& object, DDataField*& failing);
    // 1003 for 0.
    int32_t CheckRows(DDataField& rows);
    int32_t CheckColumns(DDataField& columns);
    // The terminal's frame-type check.
    int32_t CheckFrame(DDataField& frame);
    // The terminal's colour check.
    int32_t CheckBgColor(DDataField& color);
    int32_t CheckTextColor(DDataField& color);
    virtual void SetDefaults(DBase& object);
    int32_t Write(TransferMessage& message, DBase& object);
    // Every non-empty field over the defaults; the object id is kept.
    int32_t Read(TransferMessage& message, DBase& object);

    // A sample window with the command "ping 192.168.1.1" above the empty input row.
    void Paint(DBase& object) override;

    // The window's right coordinate.
    int32_t GetPixelWidth(DGrTCPIPCmdPrompt& prompt);
    // The window's bottom coordinate + 1, and room for the accelerator keys where the
    // generation draws them on a touch screen.
    int32_t GetPixelHeight(DGrTCPIPCmdPrompt& prompt);
    // Places the window at the rectangle's corner with the largest font that fits, then
    // moves it back onto the display.
    void FitToRect(DGrTCPIPCmdPrompt& prompt, const GrRect& rect);

protected:
    bool IsRecordBuilt() const override { return true; }
    // The window's far corner for a font kind, counts and frame, measured from (0, 0).
    virtual void MeasureWindow(int32_t fontIndex, int32_t columns, int32_t rows, bool framed, int32_t& right,
                               int32_t& bottom);
    // Pixels the accelerator keys take below the window on a touch screen.
    virtual int32_t GetAccKeysHeight() { return 40; }

private:
    // The window's far corner in the prompt's font, counts and frame.
    void MeasurePrompt(DGrTCPIPCmdPrompt& prompt, int32_t& right, int32_t& bottom);
};

class TOGrTCPIPCmdPrompt_Q300 : public TOGrTCPIPCmdPrompt {
public:
    using TOGrTCPIPCmdPrompt::TOGrTCPIPCmdPrompt;

    // 30 bytes whatever the fields hold.
    int32_t GetCompiledSize(DBase& object) override;
    // The root's defaults with the first fixed font and 5 rows of 20 columns.
    void Paint(DBase& object) override;
    void SetDefaults(DBase& object) override;

protected:
    void MeasureWindow(int32_t fontIndex, int32_t columns, int32_t rows, bool framed, int32_t& right,
                       int32_t& bottom) override;
    int32_t GetAccKeysHeight() override { return 0; }
};

} // namespace td
