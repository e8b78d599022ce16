/*
 * Walks an object's IO fields through its field enumerators, to convert their addresses or to
 * enter them in the cross reference. The per-object functions run the per-enumerator ones on each
 * level and then turn to the attached function container. A separate check reports a required
 * field left empty.
 */
#include "core/IOFieldWalkers.h"

#include "core/IORefSeam.h"
#include "core/FuncContainerSeam.h"
#include "core/ProjectTestSeam.h"
#include "core/TestPointSeam.h"
#include "core/Validation.h"
#include "core/fields/DIOValue.h"
#include "platform/CodePage.h"

namespace td {

namespace {

constexpr int32_t kValidationIOEmpty = 1031;

DIOValue* asIOField(const FieldRef& ref)
{
    // Null stands for a field that is not an IO field, which the walkers skip.
    return ref.field->IsFieldKind(FieldKind::IOValue) ? dynamic_cast<DIOValue*>(ref.field) : nullptr;
}

} // namespace

bool ConvertIOFieldsVia(DBase& object, FieldEnumerator enumerator)
{
    FieldRef ref;
    for (int n = 0; enumerator(object, n, &ref); ++n) {
        if (DIOValue* io = asIOField(ref); io && !io->ConvertToNewDriver())
            return false;
    }
    return true;
}

bool ConvertIOFields(DBase& object)
{
    for (int32_t level = 0; FieldEnumerator enumerator = object.GetFieldEnumerator(level); ++level) {
        // A failure ends the walk at once, so later levels and the attached functions stay
        // unconverted.
        if (!ConvertIOFieldsVia(object, enumerator))
            return false;
    }
    if (DFuncContainer* functions = object.GetFunctions())
        FuncContainerAsBase(*functions).ConvertIOToNewDriver();
    return true;
}

void CollectIOReferencesVia(CRefIOTable& table, DBase& object, FieldEnumerator enumerator)
{
    FieldRef ref;
    for (int n = 0; enumerator(object, n, &ref); ++n) {
        if (DIOValue* io = asIOField(ref); io && !AddIOReference(table, *io, object))
            return;
    }
}

bool CollectIOFieldReferences(DBase& object, CRefIOTable& table)
{
    // A refusal by the table ends only the level at hand; the next level is still offered.
    for (int32_t level = 0; FieldEnumerator enumerator = object.GetFieldEnumerator(level); ++level)
        CollectIOReferencesVia(table, object, enumerator);
    if (DFuncContainer* functions = object.GetFunctions()) {
        DBase& container = FuncContainerAsBase(*functions);
        container.CollectIOReferences(table);
        container.SetParent(&object);
    }
    return true;
}

bool CheckIONotEmpty(const DBase& object, const DIOValue& field)
{
    // Outside a project test even an empty field passes.
    if (!IsProjectTestActive() || !field.IsEmpty())
        return true;
    CheckValidationCode(kValidationIOEmpty);
    std::string typeName;
    object.GetTypeDisplayName(typeName);
    AddTestPoint(OemToAnsi(typeName), &object);
    return false;
}

} // namespace td
