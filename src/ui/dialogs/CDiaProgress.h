#pragma once
// The progress dialog of file reading and writing: a percentage bar and a Cancel button.
// Registered as the current progress sink, it is what the data model's readers and
// writers advance (SetCurrentProgressPos, OffsetCurrentProgressPos) without knowing of
// any dialog.
// Cancel only raises a flag: the next reported position throws once the events have run.
// The events run when the bar shows another percentage and otherwise at most every 20 ms:
// a reader reports every line, and an event run costs a system call even when nothing waits.
// Within a percentage the time is looked at only every ten-thousandth of the total.

#include "platform/ProgressSink.h"
#include "ui/dialogs/ProgressWindow.h"

#include <QElapsedTimer>

#include <cstdint>

namespace td {

class CPercentBar;

class CDiaProgress : public ProgressWindow, public ProgressSink {
    Q_OBJECT
public:
    // With registerAsCurrent it becomes the current progress sink unless another one is.
    CDiaProgress(bool registerAsCurrent, QWidget* parent = nullptr);
    ~CDiaProgress() override;

    // Stores a new position, moves the bar to its percentage of the total and lets the
    // queued events run when the percentage changed or 20 ms have passed since they last
    // ran; the same position again does nothing.
    void SetPos(int64_t position);
    void OffsetPos(int64_t delta) { SetPos(m_position + delta); }
    // Throws FileException once the user has cancelled, else SetPos.
    void SetPosCheckCancel(int64_t position);
    void EnableCancel(bool enable);

    int64_t GetTotal() const { return m_total; }
    int64_t GetPos() const { return m_position; }
    CPercentBar* GetBar() const { return m_bar; }

    // ProgressSink: the total, the position, a step, the title and the cancel flag.
    void SetRange(int64_t total) override { m_total = total; }
    void SetPosition(int64_t position) override { SetPos(position); }
    void Advance(int64_t step) override { OffsetPos(step); }
    void SetText(const std::string& text) override;
    bool IsCancelled() const override { return m_cancelled; }

protected:
    void OnCancel() override;

private:
    CPercentBar* m_bar;
    bool m_registered = false;
    bool m_cancelAllowed = false;
    bool m_cancelled = false;
    int64_t m_total = 0;
    int64_t m_position = 0;
    // The position at which the time since the last event run was last looked at.
    int64_t m_lastCheck = 0;
    QElapsedTimer m_sinceEvents;
};

} // namespace td
