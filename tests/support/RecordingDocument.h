#pragma once
// An active document that only keeps its modified flag, installed for the life of the
// object as the shell installs the document the user works in.

#include "core/ActiveDocumentSeam.h"

namespace td::test {

class RecordingDocument : public ActiveDocument {
public:
    RecordingDocument() : m_previous(SetActiveDocument(this)) {}
    ~RecordingDocument() override { SetActiveDocument(m_previous); }
    RecordingDocument(const RecordingDocument&) = delete;
    RecordingDocument& operator=(const RecordingDocument&) = delete;

    bool IsModified() const override { return modified; }
    void SetModified(bool on) override { modified = on; }

    bool modified = false;

private:
    ActiveDocument* m_previous;
};

} // namespace td::test
