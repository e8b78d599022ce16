#include "compiler/blocks/TOKeyField.h"

#include "objects/blocks/DKeyField.h"

namespace td {

int32_t TOKeyField::CheckField(DDataField&) { return 0; }
bool TOKeyField::IsFieldSupported(DDataField&) { return true; }

int32_t TOKeyField::CheckAll(DKeyField& keyField, DDataField** failing)
{
    if (failing)
        *failing = nullptr;
    auto fails = [failing](int32_t code, DDataField& field) {
        if (code == 0 || code == kValidationOk)
            return false;
        if (failing)
            *failing = &field;
        return true;
    };
    if (IsSizeSupported()) {
        if (const int32_t code = CheckSize(keyField.size); fails(code, keyField.size))
            return code;
    }
    for (auto& label : keyField.upper) {
        if (const int32_t code = CheckUpper(label); fails(code, label))
            return code;
    }
    for (auto& label : keyField.lower) {
        if (const int32_t code = CheckLower(label); fails(code, label))
            return code;
    }
    return 0;
}

void TOKeyField::SetDefaults(DKeyField& keyField)
{
    keyField.size.SetValue(1);
    keyField.showEmpty.SetValue(false);
    for (auto& label : keyField.upper)
        label.SetTextString("", false);
    for (auto& label : keyField.lower)
        label.SetTextString("", false);
}

} // namespace td
