#pragma once
// The document of one open project. It owns the project (a child of DMain) from new or
// open until it is destroyed, reads and writes the project file and asks to save before
// it closes. The document of the active project window is the active document of
// ActiveDocumentSeam.h.

#include "core/ActiveDocumentSeam.h"
#include "platform/Files.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace td {

class CKDDocTemplate;
class CKDMdiChildWnd;
class CKDView;
class BinaryArchive;
class DBase;
class DProject;

class CKDWinDoc : public ActiveDocument {
public:
    // How the open waits between its attempts to read a file (milliseconds).
    using RetryWait = std::function<void(int milliseconds)>;

    explicit CKDWinDoc(CKDDocTemplate& docTemplate);
    // A modified document tells the tag servers of its project that it closes. Removes
    // the project from DMain and deletes it; the project that was current before is
    // current again, unless it was this one.
    ~CKDWinDoc() override;
    CKDWinDoc(const CKDWinDoc&) = delete;
    CKDWinDoc& operator=(const CKDWinDoc&) = delete;

    // Takes DMain's current project (a new one made with the default model and driver
    // when there is none), sets up its settings, default function keys and ports, and
    // makes it current, sized and unmodified. False when there is no project to take.
    bool OnNewDocument();
    // Reads the project file into a new project, current and in DMain while it is read,
    // with the reading progress. A file that cannot be opened is tried three times, a
    // second apart, and then fails without a message; a failed read is reported and the
    // project that was current is current again.
    bool OnOpenDocument(const std::string& path);
    // Replaces the wait between the open's attempts (tests); an empty one restores the
    // real wait. Returns the previous one.
    static RetryWait SetRetryWait(RetryWait wait);

    // The binary form of the project (not the project file): loading makes the read
    // project the document's, current and a child of DMain.
    void Serialize(BinaryArchive& archive);

    DProject* GetProject() const { return m_project; }
    CKDDocTemplate& GetDocTemplate() const { return m_template; }
    bool IsModified() const override { return m_modified; }
    void SetModified(bool modified) override { m_modified = modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    const std::string& GetPathName() const { return m_pathName; }
    // Takes the path, adds it to the recent files and makes its file name the title.
    void SetPathName(const std::string& path);
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& title);

    // Asks whether to save a modified document: true when it may close.
    bool SaveModified();
    // Save: to the document's file when it can be read and written, else under a name
    // the user chooses. Save As: under a name the user chooses, which the document takes.
    void OnFileSave();
    void OnFileSaveAs();
    // Writes the project to path; with an empty path the user is asked for a name.
    // replace: the document takes the new path. True when the project was written; a
    // failed save leaves every file as it was and the document modified.
    bool DoSave(const std::string& path, bool replace);
    // Tells the tag servers, then writes the project with the writing progress; a write
    // failure is reported. False also when the user declined to overwrite a file of
    // another program version (nothing was written).
    bool SaveProjectFile(const std::string& path);

    // The window's own close check first; closing the document's last window then asks to
    // save it. True when the window may close.
    bool CanCloseFrame(CKDMdiChildWnd* frame);
    // Tells every view of the document but the sender about a change, in the order the
    // views were made.
    void UpdateAllViews(CKDView* sender, int32_t hint, DBase* object);

    // The document's windows in the order they were made, one view each.
    void AddFrame(CKDMdiChildWnd* frame) { m_frames.push_back(frame); }
    void RemoveFrame(CKDMdiChildWnd* frame);
    const std::vector<CKDMdiChildWnd*>& GetFrames() const { return m_frames; }

private:
    CKDDocTemplate& m_template;
    DProject* m_project = nullptr;
    bool m_modified = false;
    std::string m_pathName;
    std::string m_title;
    std::vector<CKDMdiChildWnd*> m_frames;
    // Held from a successful open or save until the document goes.
    FileLock m_fileLock;
};

} // namespace td
