#pragma once
// The paint tool palette: a flat tool bar of the edit commands, the magnification commands
// and every drawing tool, with the eraser and pen width lists and the pen and transparency
// colour pickers in gaps of its rows. It drives one paint control (not owned) and shows
// its state at every command-UI pass; it keeps none of its own.

#include "CToolBarEx.h"

#include "CColourPicker.h"
#include "CCoolCombo.h"

#include <QString>

#include <utility>
#include <vector>

namespace td::catalogue {

class CPntCtrl;

class CPntToolCtrl : public CToolBarEx {
    Q_OBJECT
public:
    static constexpr uint32_t kFirstCommand = 52768;
    static constexpr uint32_t kLastCommand = 52797;
    static constexpr uint32_t ID_MAGNIFY = 52774;
    static constexpr uint32_t ID_FIT = 52775;
    static constexpr uint32_t ID_RESIZE = 52776;
    static constexpr uint32_t ID_UNUSED = 52782;
    static constexpr uint32_t ID_ERASER_WIDTH = 52786;
    static constexpr uint32_t ID_PEN_WIDTH = 52787;
    static constexpr uint32_t ID_FOREGROUND = 52795;
    static constexpr uint32_t ID_TRANSPARENCY = 52796;
    static constexpr uint32_t kPenWidthBitmap = 28131;
    static constexpr uint32_t kEraserWidthBitmap = 28132;
    static constexpr int kPenWidths[5] = {1, 2, 3, 4, 5};
    static constexpr int kEraserWidths[4] = {4, 6, 8, 10};

    struct Button {
        uint32_t command;
        QString tooltip;
    };

    explicit CPntToolCtrl(QWidget* parent = nullptr, uintptr_t id = 28133);

    bool Create(QWidget* parent, CPntCtrl* paintCtrl, uint32_t bitmapId, bool showGripper);
    void SetNoMagnificationButtons(bool flag) { noMagnificationButtons = flag; }
    CPntCtrl* GetPaintCtrl() const { return paintCtrl; }
    int GetRows() const { return rows; }
    const std::vector<Button>& GetButtons() const { return buttons; }
    QString GetTooltip(uint32_t command) const;

    CCoolCombo& GetEraserWidthCombo() { return eraserWidthCombo; }
    CCoolCombo& GetPenWidthCombo() { return penWidthCombo; }
    CColourPicker& GetColourPicker() { return colourPicker; }
    CColourPicker& GetTransparencyPicker() { return transparencyPicker; }

    bool SetToolbarDropDownBitmaps(uint32_t penBitmap, int penCellWidth, uint32_t eraserBitmap, int eraserCellWidth);
    virtual void SetFlatLook(bool flat);
    virtual bool SetPaddingRows();
    virtual bool SetupButtonInfo();
    virtual bool SetupToolbarControls(uint32_t bitmapId);
    QSize CalcDynamicLayout(int length, bool horizontal) const;
    // The palette's refresh from the paint control, after the bar's own command-UI pass.
    void OnUpdateCmdUI(QWidget* frame, bool disableIfNoHandler);
    bool OnCmdMsg(uint32_t id, CCmdUI* update) override;

    LRESULT OnSelectOK(const NMHDR& header, intptr_t value);
    LRESULT OnSelectDefault(const NMHDR& header, intptr_t value);

protected:
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnNotify(NMHDR& header, LRESULT* result);
    void RepositionControls();
    void OnUpdateButtons(CCmdUI& update);
    void OnCommandLine(uint32_t id);

    CCoolCombo eraserWidthCombo{nullptr, ID_ERASER_WIDTH};
    CCoolCombo penWidthCombo{nullptr, ID_PEN_WIDTH};
    CColourPicker colourPicker{nullptr, ID_FOREGROUND};
    CColourPicker transparencyPicker{nullptr, ID_TRANSPARENCY};
    CPntCtrl* paintCtrl = nullptr;
    int penWidthCount = 0;
    int eraserWidthCount = 0;
    QSize buttonSize{0, 0};
    bool noMagnificationButtons = false;
    bool showGripper = true;
    int rows = 11;
    int lastColourCount = 0;
    std::vector<Button> buttons;
    std::vector<std::pair<uint32_t, QWidget*>> embeddedControls;
    std::vector<int> paddingRows;
};

} // namespace td::catalogue
