#pragma once
// The document template of the designer: it makes documents with their project windows
// and keeps the open documents.

#include <memory>
#include <string>
#include <vector>

namespace td {

class CKDWinApp;
class CKDWinDoc;
class DProject;

class CKDDocTemplate {
public:
    explicit CKDDocTemplate(CKDWinApp& app);
    ~CKDDocTemplate();

    // A document for the project file at path, or for a new project when path is empty,
    // with its project window shown when makeVisible is set. Null when it could not be
    // made; a failed open leaves no window behind.
    CKDWinDoc* OpenDocumentFile(const std::string& path, bool makeVisible = true);
    // Closes the document with its windows (no question).
    void CloseDocument(CKDWinDoc* document);
    // Asks to save each modified document when ask is set, all of them before any closes;
    // false, with every document left open, when one may not close.
    bool CloseAllDocuments(bool ask);

    const std::vector<std::unique_ptr<CKDWinDoc>>& GetDocuments() const { return m_documents; }
    // The open document that owns project, or null.
    CKDWinDoc* FindDocument(const DProject* project) const;
    CKDWinApp& GetApp() const { return m_app; }

private:
    CKDWinApp& m_app;
    std::vector<std::unique_ptr<CKDWinDoc>> m_documents;
    int m_untitledCount = 0;
};

} // namespace td
