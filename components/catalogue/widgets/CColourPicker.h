#pragma once
// A drop-down combo whose cells are colours: its face shows the current colour as a bar
// under or behind the button image; its popup shows a swatch per colour of its table with
// the colour's name as tip, "Automatic" for no colour and "More Colors..." for the colour
// dialog. The owner receives the chosen colour in CCN_SELENDOK.

#include "CCoolCombo.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace td::catalogue {

// Colours are red in the low byte, then green, then blue; kNoColour is none.
constexpr uint32_t kNoColour = 0xFFFFFFFF;
constexpr uint32_t RGB(int red, int green, int blue)
{
    return uint32_t(red) | uint32_t(green) << 8 | uint32_t(blue) << 16;
}
QColor ColourOf(uint32_t colour);

struct ColourTableEntry {
    uint32_t clrValue;
    QString szLabel;
};

// The 40 colours of a new picker.
std::span<const ColourTableEntry> DefaultColourTable();

class CColourPicker : public CCoolCombo {
    Q_OBJECT
public:
    explicit CColourPicker(QWidget* parent = nullptr, uintptr_t id = 0);

    uint32_t GetColour() const { return colour; }
    void SetColour(uint32_t value);
    // An empty table gives the default one.
    bool SetColours(std::span<const ColourTableEntry> table);
    const std::vector<ColourTableEntry>& GetColours() const { return colourTable; }
    // The caller's 16 custom colours of the colour dialog; they must outlive the picker.
    bool SetCustomColours(uint32_t* colours);
    void SetLargeColourBar(bool large) { largeColourBar = large; }

protected:
    virtual void DrawColourBar(QPainter& painter, const QRect& rect, bool enabled);
    virtual LRESULT OnRequestColours(COOLCOMBOHDR& header, intptr_t value);

    bool OnNotify(NMHDR& header, LRESULT* result) override;
    void CreateDropDown() override;
    void DrawButtonFace(QPainter& painter, const QRect& rect) override;
    void OnButtonClicked() override {}
    LRESULT OnSelEndOK(COOLCOMBOHDR& header, intptr_t value) override;
    LRESULT OnDefaultSel(COOLCOMBOHDR& header, intptr_t value) override;
    LRESULT OnSelChange(COOLCOMBOHDR& header, intptr_t value) override;

private:
    uint32_t colour = kNoColour;
    uint32_t* customColours = nullptr;
    std::vector<ColourTableEntry> colourTable;
    bool largeColourBar = false;
};

} // namespace td::catalogue
