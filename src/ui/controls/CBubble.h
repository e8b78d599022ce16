#pragma once
// A light-yellow tip window that shows one line of text near the cursor: the first time
// after a short delay, while it is already up at once. It puts a prompt into the status
// bar of its owner while shown and the idle prompt back when it hides.

#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace td {

class CBubble : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShowDelayMs = 500;
    // The prompt put back when the bubble hides.
    static constexpr uint32_t kIdlePrompt = 57345;

    // The owner receives the status prompts (as status tip events) and the keys typed
    // while the bubble is under the cursor.
    explicit CBubble(QWidget* owner = nullptr);
    ~CBubble() override;

    void SetOwner(QWidget* owner) { m_owner = owner; }
    // Shows text at the screen point (x, y), kept on the screen; a negative x centres the
    // bubble on |x|. The prompt goes to the owner when the bubble appears.
    void Show(int x, int y, const QString& text, uint32_t promptId);
    void Hide();
    bool IsShown() const { return m_shown; }
    QString GetText() const { return m_text; }
    // The timer that shows the bubble after the first delay.
    const QTimer& GetTimer() const { return m_timer; }
    void OnTimer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Sets the text and sizes the window to it, keeping its top-left corner.
    void setText(const QString& text);
    void showNow();
    void sendPrompt(uint32_t promptId);

    QWidget* m_owner;
    QTimer m_timer;
    QString m_text;
    uint32_t m_promptId = 0;
    bool m_shown = false;
};

} // namespace td
