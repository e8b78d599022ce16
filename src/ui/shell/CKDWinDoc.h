#pragma once
// The document of one open project. It owns the project (a child of DMain) from new or
// open until it is destroyed, reads and writes the project file and asks to save before
// it closes.

#include <cstdint>
#include <string>
#include <vector>

namespace td {

class CKDDocTemplate;
class CKDMdiChildWnd;
class CKDView;
class DBase;
class DProject;

class CKDWinDoc {
public:
    explicit CKDWinDoc(CKDDocTemplate& docTemplate);
    // Removes the project from DMain and deletes it; the project that was current before
    // is current again, unless it was this one.
    ~CKDWinDoc();
    CKDWinDoc(const CKDWinDoc&) = delete;
    CKDWinDoc& operator=(const CKDWinDoc&) = delete;

    // Takes DMain's current project (a new one made with the default model and driver
    // when there is none). False when there is no project to take.
    bool OnNewDocument();
    // Reads the project file into a new project, current and in DMain while it is read;
    // on failure the project that was current is current again.
    bool OnOpenDocument(const std::string& path);

    DProject* GetProject() const { return m_project; }
    CKDDocTemplate& GetDocTemplate() const { return m_template; }
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    const std::string& GetPathName() const { return m_pathName; }
    // Takes the path, adds it to the recent files and makes its file name the title.
    void SetPathName(const std::string& path);
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& title);

    // Asks whether to save a modified document: true when it may close.
    bool SaveModified();
    // Writes the project to path; with an empty path the user is asked for a name.
    // replace: the document takes the new path. True when the project was written.
    bool DoSave(const std::string& path, bool replace);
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
};

} // namespace td
