#pragma once
// The sheet of a graphic object that takes its converter's default size when it is created.

#include "ui/dialogs/ObjectSheet.h"

namespace td {

template <class T>
class ConverterCheckedSheet : public ObjectSheet<T> {
public:
    using ObjectSheet<T>::ObjectSheet;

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
