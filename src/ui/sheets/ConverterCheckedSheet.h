#pragma once
// The sheet of a graphic object whose terminal converter checks the whole object: its
// check names the field the converter refuses, so that the sheet shows that field's
// control with the converter's message.

#include "core/Validation.h"
#include "ui/dialogs/ObjectSheet.h"

namespace td {

template <class T>
class ConverterCheckedSheet : public ObjectSheet<T> {
public:
    using ObjectSheet<T>::ObjectSheet;

    // The converter's check of the working copy, then the copy's own check.
    bool CheckEditedObject(DDataField*& failing) override
    {
        failing = nullptr;
        if (auto* family = T::Converter(); family && !CheckValidationCode(family->CheckAll(this->Copy(), failing)))
            return false;
        failing = nullptr;
        return this->Copy().CheckSelf();
    }

protected:
    // A new object takes the converter's default size.
    void GiveDefaultSize()
    {
        if (!this->IsNewObject())
            return;
        if (auto* family = T::Converter())
            family->SetDefaultSize(this->Copy());
    }
};

} // namespace td
