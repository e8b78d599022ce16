#pragma once
// The modified flag of the document the user is working in, as code below the user
// interface reaches it. The application shell installs its active document here; with
// none installed there is no active document.

namespace td {

class ActiveDocument {
public:
    virtual ~ActiveDocument() = default;
    virtual bool IsModified() const = 0;
    virtual void SetModified(bool modified) = 0;
};

// Installs the active document (not owned); null when there is none. Returns the
// previous one.
ActiveDocument* SetActiveDocument(ActiveDocument* document);

// Sets or clears the active document's modified flag; nothing without a document.
void SetActiveDocModified(bool modified);
// The active document's modified flag; false without a document.
bool IsActiveDocModified();

} // namespace td
