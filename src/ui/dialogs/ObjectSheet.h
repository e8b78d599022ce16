#pragma once
// The property sheet of one screen-object type: it edits a working copy of the object (held
// by value, with the object's container as its parent, though the container does not list
// it) and writes the copy back in one step at OK and Apply. RunObjectSheet is the launcher
// an object's EditProperties reaches through the object sheet registry.

#include "core/DBase.h"
#include "core/Validation.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/sheets/LibraryTextGuard.h"

#include <cstdint>
#include <vector>

namespace td {

class DMultiLangString;

// Whether the copies between object and working copy share the texts of the language
// library (assignment mode 0 around the copy, the standing mode after it).
enum class TextSharing {
    None,
    // Only the write-back shares.
    AtApply,
    // Opening and write-back share.
    Always,
};

// Copies from into to, sharing the library texts when share is set.
void CopyObjectSharingTexts(DBase& to, const DBase& from, bool share);

// The multi-language texts of an object, walked through its field enumerators.
std::vector<DMultiLangString*> MultiLangFieldsOf(DBase& object);

template <class T>
class ObjectSheet : public CPropertySheetGeneral {
public:
    using Object = T;

    ObjectSheet(uint32_t titleId, T& object, TextSharing sharing = TextSharing::None)
        : CPropertySheetGeneral(titleId, nullptr), m_object(object), m_sharing(sharing)
    {
        CopyObjectSharingTexts(m_copy, object, sharing == TextSharing::Always);
        m_copy.SetParent(object.GetParent());
        // A copy that shares the object's library texts writes what is typed into them as a
        // page is left; Cancel gives them back the wording they had at opening or at the last
        // Apply.
        if (sharing == TextSharing::Always)
            m_sharedTexts.Watch(MultiLangFieldsOf(m_copy));
    }

    DBase* GetEditedObject() override { return &m_copy; }
    // The copy's own check; for an object that the model's converter checks as a whole,
    // that check first, which names the field it refuses so that the sheet shows that
    // field's control.
    bool CheckEditedObject(DDataField*& failing) override
    {
        failing = nullptr;
        if constexpr (requires(T& object, DDataField** field) { object.CheckObject(field); }) {
            if (!CheckValidationCode(m_copy.CheckObject(&failing)))
                return false;
            failing = nullptr;
        }
        return m_copy.CheckSelf();
    }
    T& Copy() { return m_copy; }
    T& EditedObject() { return m_object; }

    // Stores the binders and what only a page knows, prepares the copy, copies it into the
    // object and marks the object modified when that changed it.
    void ApplyToObject() final
    {
        StoreBinders();
        PrepareApply();
        // A copy that saves like the object changes nothing: the object keeps its time
        // stamp and the project is not marked modified. A copy that shares the object's
        // library texts saves like it also after a new wording was typed into them, so
        // their wordings are compared too.
        const bool changed = IsNewObject() || ExportedObjectText(m_copy) != ExportedObjectText(m_object) ||
                             m_sharedTexts.Changed();
        CopyObjectSharingTexts(m_object, m_copy, m_sharing != TextSharing::None);
        FinishApply();
        if (changed)
            m_object.SetModified(true);
        else
            NoteObjectUnchanged();
        if (m_sharing == TextSharing::Always)
            m_sharedTexts.Record();
    }
    void CancelObject() final { m_sharedTexts.Restore(); }

protected:
    // Base: the main binder into the copy.
    virtual void StoreBinders()
    {
        if (IOAddressEntry* binder = GetBinder())
            binder->UpdateData(true);
    }
    // The copy's own preparation before it is written back; base nothing.
    virtual void PrepareApply() {}
    // The written object's finishing; base nothing.
    virtual void FinishApply() {}

private:
    T& m_object;
    TextSharing m_sharing;
    T m_copy;
    LibraryTextGuard m_sharedTexts;
};

// Runs the sheet modally: creating as given, no parent window. After the sheet closed, the
// growth of an object that was not being created is added to its container. True exactly
// for OK.
bool RunObjectSheetModal(CPropertySheetGeneral& sheet, DBase& object, bool creating);

// The launcher of the sheet's object type; false for an object of another type.
template <class Sheet>
bool RunObjectSheet(DBase& object, bool creating)
{
    auto* typed = dynamic_cast<typename Sheet::Object*>(&object);
    if (!typed)
        return false;
    Sheet sheet(*typed);
    return RunObjectSheetModal(sheet, object, creating);
}

} // namespace td
