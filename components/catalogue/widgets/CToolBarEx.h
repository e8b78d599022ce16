#pragma once
// The flat tool bar: a button shows no border until the pointer is over it, pressed and
// checked buttons are sunken, disabled images embossed, separators etched, and a docked bar
// has a gripper of two raised bars before its buttons. Every button it paints is offered
// to the owner through the custom-draw notification. With flat look off it is the plain
// tool bar.

#include "CToolBar.h"

#include <QFont>
#include <QRect>

class QPainter;

namespace td::catalogue {

class CToolBarEx;

// Custom-draw stages, answers and item states.
constexpr int NM_CUSTOMDRAW = -12;
constexpr uint32_t CDDS_PREPAINT = 0x1;
constexpr uint32_t CDDS_POSTPAINT = 0x2;
constexpr uint32_t CDDS_ITEMPREPAINT = 0x10001;
constexpr uint32_t CDDS_ITEMPOSTPAINT = 0x10002;
constexpr LRESULT CDRF_DODEFAULT = 0x0;
constexpr LRESULT CDRF_SKIPDEFAULT = 0x4;
constexpr LRESULT CDRF_NOTIFYPOSTPAINT = 0x10;
constexpr LRESULT CDRF_NOTIFYITEMDRAW = 0x20;
constexpr uint32_t CDIS_DISABLED = 0x4;
constexpr uint32_t CDIS_CHECKED = 0x8;

struct NMCUSTOMDRAW {
    NMHDR hdr;
    uint32_t dwDrawStage = 0;
    QPainter* hdc = nullptr;
    QRect rc;
    uintptr_t dwItemSpec = 0;
    uint32_t uItemState = 0;
    intptr_t lItemlParam = 0;
};

// The notifications of one paint of the bar.
class CCustomDrawInfo {
public:
    CCustomDrawInfo(QPainter& painter, CToolBarEx* bar);

    void NotifyPrePaint();
    // True when the bar paints the button itself.
    bool NotifyItemPrePaint(int index);
    void NotifyItemPostPaint(int index);
    void NotifyPostPaint();

    NMCUSTOMDRAW record;
    LRESULT prePaintAnswer = 0;
    LRESULT itemAnswer = 0;
    CToolBarEx* toolBar;

private:
    LRESULT NotifyParent();
};

class CToolBarEx : public CToolBar {
    Q_OBJECT
public:
    explicit CToolBarEx(QWidget* parent = nullptr, uintptr_t id = 0);

    void SetFlatLook(bool flat);
    bool IsFlatLook() const { return flatLook; }
    int GetHotButton() const { return hotButton; }
    // Whether a docked bar draws its gripper.
    void SetShowGripper(bool show) { showGripper = show; }

    void OnUpdateCmdUI(bool disableIfNoHandler) override;

protected:
    QMargins NonClientMargins() const override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ReadColours();
    void DrawSeparator(QPainter& painter, const QRect& rect);
    void DrawGripper(QPainter& painter);

    bool flatLook = true;
    bool showGripper = true;
    QColor faceColour;
    QColor highlightColour;
    QColor shadowColour;
    QColor lightColour;
    int hotButton = -1;
    std::vector<uint32_t> styleSnapshot;
    QFont textFont;
};

} // namespace td::catalogue
