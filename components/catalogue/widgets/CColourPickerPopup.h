#pragma once
// The popup of the colour picker: one swatch per colour, "Automatic" for no colour and
// "More Colors..." opening the colour dialog with the caller's custom colours.

#include "CCoolComboPopup.h"

#include <vector>

namespace td::catalogue {

class CColourPickerPopup : public CCoolComboPopup {
    Q_OBJECT
public:
    struct ColourOptions {
        std::vector<uint32_t> colours;
        uint32_t colour = 0xFFFFFFFF;
        uint32_t* customColours = nullptr;
    };

    using CCoolComboPopup::Create;
    bool Create(Options options, const ColourOptions& colourOptions);
    void SetColour(uint32_t value);
    void SetCustomColours(uint32_t* colours) { customColours = colours; }
    uint32_t GetColour() const { return colour; }

protected:
    void OnDefaultSel() override;
    void OnCustomSel(int k) override;
    void OnSelEndOK(int cell) override;
    void OnSelChange(int cell) override;
    QSize MeasureCellContents() override { return {16, 16}; }
    void DrawChildButtonFace(QPainter& painter, int cell, const QRect& rect) override;

    int GetCellFromColour(uint32_t value) const;

private:
    std::vector<uint32_t> colours;
    uint32_t* customColours = nullptr;
    uint32_t colour = 0xFFFFFFFF;
};

} // namespace td::catalogue
