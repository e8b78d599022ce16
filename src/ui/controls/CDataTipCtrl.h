#pragma once
// The tip of one window whose text is asked for when the cursor has rested on it: the
// block diagram's data tips. The window relays its input events; a key or a lost focus
// takes the tip away. A disabled tip remembers whether it was asked to be active and
// becomes so once enabled.

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class QEvent;
class QWidget;

namespace td {

class CDataTipCtrl : public QObject {
    Q_OBJECT
public:
    static constexpr int kInitialDelayMs = 200;
    static constexpr int kReshowDelayMs = 200;
    static constexpr int kAutoPopMs = 32767;

    // The text of the tip at a point of the window; empty for none.
    using TextSource = std::function<QString(const QPoint&)>;

    explicit CDataTipCtrl(QObject* parent = nullptr);
    ~CDataTipCtrl() override;

    void Create(QWidget* window, TextSource text);
    // Passes on an event of the served window; events of other objects are ignored.
    void RelayEvent(QObject* target, QEvent* event);
    // Records the wish; the tip is active only while it is also enabled.
    void Activate(bool on);
    void Enable(bool on);
    bool IsActive() const { return m_active; }
    bool IsTipShown() const { return m_tipShown; }
    // The timer that asks for the text once the cursor has rested.
    const QTimer& GetTimer() const { return m_timer; }
    // The tip's background colour while this control shows it; none keeps the desktop's.
    void SetBackground(const QColor& colour) { m_background = colour; }
    QColor GetBackground() const { return m_background; }
    void OnTimer();

private:
    void setActive(bool on);
    void hideTip();

    QWidget* m_window = nullptr;
    TextSource m_text;
    QTimer m_timer;
    QPoint m_point;
    bool m_enabled = false;
    bool m_requested = false;
    bool m_active = false;
    bool m_tipShown = false;
    QColor m_background;
    // The tips' palette before this control coloured them; restored when its tip goes.
    std::optional<QPalette> m_savedPalette;
};

} // namespace td
