#pragma once
// An object as it was before its property sheet opened: the text the project file holds of
// it and the wording, in every language, of the library texts it refers to. The saved text
// holds only a library text's number, so an OK that changed nothing but a wording is told
// by the wordings.

#include "core/DBase.h"
#include "project/DProject.h"
#include "project/LibraryWordings.h"

#include <string>

namespace td {

class ObjectBeforeEdit {
public:
    explicit ObjectBeforeEdit(DBase& object) : m_object(object), m_saved(ExportedObjectText(object))
    {
        m_wordings.Record(DProject::CollectObjectTexts(object));
    }

    // True when the object saves otherwise now or one of its texts reads otherwise in a
    // language.
    bool IsChanged() const { return ExportedObjectText(m_object) != m_saved || m_wordings.Changed(); }

private:
    DBase& m_object;
    std::string m_saved;
    LibraryWordings m_wordings;
};

} // namespace td
