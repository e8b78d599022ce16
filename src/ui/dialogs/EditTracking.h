#pragma once
// Tells the window when the user has edited one of its controls, by the controls' change
// signals: typing in an edit box that is not read-only, a changed selection of a combo box
// (the edit text of an editable one), a click on a check box (not into the indeterminate state of a
// three-state box) and a click that changes the state a radio button had when it got the
// focus. Focus moves and push buttons never count. The window's last and previous
// focused child are kept, and the check state of the button that last got the focus is
// remembered in the caller's value (one per framework, shared by its windows).

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>

class QWidget;

namespace td {

class EditTracking : public QObject {
public:
    EditTracking(QWidget* window, int16_t& checkState, std::function<void()> markModified);

    // Connects the change signals of every control of the window not connected yet. The
    // controls of a function page inside the window are left to the page, which decides
    // itself which of its changes reach the object.
    void TrackControls();
    QWidget* GetLastFocus() const { return m_lastFocus; }
    QWidget* GetPreviousFocus() const { return m_previousFocus; }

private:
    void focusChanged(QWidget* now);
    void track(QWidget* control);
    bool insideFunctionPage(const QWidget* control) const;

    QWidget* m_window;
    int16_t& m_checkState;
    std::function<void()> m_markModified;
    QPointer<QWidget> m_lastFocus;
    QPointer<QWidget> m_previousFocus;
};

} // namespace td
