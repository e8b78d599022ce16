#pragma once
// An expansion keyboard's front as the terminal model draws it, at full size, titled by
// the keyboard's name and station. A double-click on a key, LED or text strip opens its
// settings; while the main window's tool tips are on, a bubble names the element under
// the mouse. The dialog itself changes nothing.

#include <QDialog>

#include <memory>

namespace td {

class CBubble;
class DQkey;
class FrontPanelWidget;

class CDiaQkey : public QDialog {
    Q_OBJECT
public:
    explicit CDiaQkey(DQkey& keyboard, QWidget* parent = nullptr);
    ~CDiaQkey() override;

    // Null on a model without an expansion keyboard front.
    FrontPanelWidget* GetPanel() const { return m_panel; }
    const CBubble& GetBubble() const { return *m_bubble; }

    // The element under the mouse changed to text (empty: none) at a screen position.
    void OnTip(const QString& text, const QPoint& globalPosition);

private:
    FrontPanelWidget* m_panel = nullptr;
    std::unique_ptr<CBubble> m_bubble;
    QString m_shownText;
};

} // namespace td
