#pragma once
// The main frame's status bar: a stretching message pane and a row of indicator panes,
// each known by its command id; the tag-server pane (30189) is drawn by the bar itself as
// an icon that shows whether the Tagbridge tag server is connected.

#include <QPixmap>
#include <QStatusBar>

#include <cstdint>
#include <vector>

class QLabel;
class QPainter;

namespace td {

class CIconStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr uint32_t kTagServerPane = 30189;

    explicit CIconStatusBar(QWidget* parent = nullptr);

    // The panes of the indicator ids, left to right; id 0 is the message pane.
    void SetIndicators(const std::vector<uint32_t>& ids);
    // The message pane stretches without a border, at least width pixels wide.
    void SetMessagePaneWidth(int width);
    // The overwrite pane reads "OVR" while typing overwrites, and nothing while it inserts.
    void SetOverwrite(bool overwrite);
    // Index of the pane of a command id, -1 when there is none.
    int CommandToIndex(uint32_t id) const;

    void SetPaneText(uint32_t id, const QString& text);
    QString GetPaneText(uint32_t id) const;
    void SetPaneWidth(uint32_t id, int width);
    int GetPaneWidth(uint32_t id) const;
    void SetTipText(uint32_t id, const QString& tip);
    QString GetTipText(uint32_t id) const;
    void EnablePane(uint32_t id, bool enable);
    bool IsPaneEnabled(uint32_t id) const;

    bool IsConnected() const { return m_connected; }
    void SetConnected(bool connected) { m_connected = connected; }
    // Draws the tag-server pane: image 0 (connected) or 1 (not connected) at the top-left
    // corner of rect; nothing when the pane is disabled.
    void DrawItem(QPainter& painter, const QRect& rect) const;

private:
    struct Pane {
        uint32_t id;
        QWidget* widget;
        QLabel* label;
    };
    const Pane* find(uint32_t id) const;
    Pane* find(uint32_t id);

    std::vector<Pane> m_panes;
    QPixmap m_images;
    bool m_connected = false;
};

} // namespace td
