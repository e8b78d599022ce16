#pragma once
// The user interface as a Tagbridge poll or a driver's configuration reaches it, installed for
// the life of the object: the view hints, wait cursors and error dialogs it was asked for.

#include "driverhost/TagbridgeUi.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace td::test {

class RecordingTagbridgeUi : public TagbridgeUi {
public:
    RecordingTagbridgeUi() : m_previous(SetTagbridgeUi(this)) {}
    ~RecordingTagbridgeUi() override { SetTagbridgeUi(m_previous); }
    RecordingTagbridgeUi(const RecordingTagbridgeUi&) = delete;
    RecordingTagbridgeUi& operator=(const RecordingTagbridgeUi&) = delete;

    void UpdateAllViews(int32_t hint) override { hints.push_back(hint); }
    void ShowWaitCursor(bool show) override { waitCursors += show ? 1 : 0; }
    void ShowTagbridgeErrors(int32_t controller) override
    {
        errors.push_back(controller);
        if (insideErrors)
            insideErrors();
    }
    bool IsAlarmSyncOn() const override { return true; }
    bool IsAlarmSyncManual() const override { return manual; }

    std::vector<int32_t> hints;
    std::vector<int32_t> errors;
    int waitCursors = 0;
    bool manual = false;
    std::function<void()> insideErrors;

private:
    TagbridgeUi* m_previous;
};

} // namespace td::test
