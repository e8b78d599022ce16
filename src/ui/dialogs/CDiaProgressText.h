#pragma once
// The progress dialog of the driver download: one changing line of text and a Cancel
// button. The one open at a time is current, and the free functions below reach it from
// code that knows nothing of dialogs; each does nothing when none is open.

#include "ui/dialogs/ProgressWindow.h"

#include <QString>

#include <string>

class QLabel;

namespace td {

class CDiaProgressText : public ProgressWindow {
    Q_OBJECT
public:
    // Opens the dialog, makes it current and lets the queued events run once.
    CDiaProgressText(const std::string& title, QWidget* parent = nullptr);
    ~CDiaProgressText() override;

    // The text shown at the next run of the events.
    void SetText(const std::string& text) { m_pending = text; }
    bool IsCancelled() const { return m_cancelled; }
    QLabel* GetTextLabel() const { return m_text; }

protected:
    // Shows the pending text when it differs from the one shown last.
    void BeforePump() override;
    // Raises the cancelled flag and hides the dialog; its owner still destroys it.
    void OnCancel() override;

private:
    QLabel* m_text;
    std::string m_shown;
    std::string m_pending;
    bool m_cancelled = false;
};

// The current progress text dialog, or null.
CDiaProgressText* GetCurrentProgressText();
// Sets the title and lets the events run.
void SetProgressTextTitle(const std::string& text);
// The line shown at the next run of the events.
void SetProgressTextLine(const std::string& text);
void PumpProgressText();
// True when cancelled, and when no progress text dialog is open: waiting loops end then.
bool IsProgressTextCancelled();

} // namespace td
