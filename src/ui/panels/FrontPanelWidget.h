#pragma once
// A terminal's or expansion keyboard's front at a whole zoom: a double-click opens the
// editor of the key, LED or strip under the mouse, hovering shows what it is as a tool
// tip. Block editors draw the screen into the display window themselves.

#include <QWidget>

#include <cstdint>
#include <memory>

namespace td {

class DBlock;
class FrontEditActions;
class TerminalPainter;

class FrontPanelWidget : public QWidget {
    Q_OBJECT
public:
    // The painter and the editors are not owned; block is the screen block being edited
    // (null for a keyboard).
    FrontPanelWidget(TerminalPainter& painter, FrontEditActions& actions, DBlock* block, QWidget* parent = nullptr);
    // The same with the real dialogs and list views as the editors.
    FrontPanelWidget(TerminalPainter& painter, DBlock* block, QWidget* parent = nullptr);
    ~FrontPanelWidget() override;

    void SetZoom(int32_t zoom);
    int32_t GetZoom() const { return m_zoom; }
    // The display coordinates of a widget point: point / zoom - border.
    QPoint ToDisplay(const QPoint& point) const;
    QSize sizeHint() const override;
    // Whether hovering shows the widget's own tool tip (on at first); a window that shows
    // the texts itself turns it off and follows tipChanged.
    void SetOwnToolTips(bool on) { m_ownToolTips = on; }

signals:
    // An editor was shown: the front may have changed.
    void frontEdited();
    // The mouse came onto another element (text empty: onto none), at a screen position.
    void tipChanged(const QString& text, const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TerminalPainter& m_painter;
    std::unique_ptr<FrontEditActions> m_ownActions;
    FrontEditActions& m_actions;
    DBlock* m_block;
    int32_t m_zoom = 1;
    // What the tool tip shows: none before the first hover and over nothing.
    bool m_tipShown = false;
    bool m_ownToolTips = true;
    uintptr_t m_tipIdentity = 0;
};

} // namespace td
