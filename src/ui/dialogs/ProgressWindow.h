#pragma once
// The common ground of the progress dialogs: a window that stays open while a long task
// runs on the user-interface thread, blocks input to its parent as a modal dialog would,
// and lets the queued events run whenever the task reports progress.

#include <QDialog>

class QPushButton;

namespace td {

class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    // Modal towards the parent (towards the whole program without one) once shown.
    explicit ProgressWindow(QWidget* parent);
    ~ProgressWindow() override;

    // Runs the queued events until none is left. A run started while one is under way
    // (from a handler it ran) returns at once.
    void PumpMessages();
    QPushButton* GetCancelButton() const { return m_cancel; }

protected:
    // Puts the dialog's own control above the Cancel button.
    void AddContent(QWidget* content);
    // Called inside the guard before the events run.
    virtual void BeforePump() {}
    // The cancel button, Escape and the window's close button.
    virtual void OnCancel() = 0;
    void reject() override { OnCancel(); }
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* m_cancel;
    bool m_busy = false;
};

} // namespace td
