// Every enumerated field of every object kind shows the display texts of its value table:
// a row whose string id has a text in the string table never offers an empty choice.

#include "core/DBase.h"
#include "core/DDataField.h"
#include "core/TypeRegistry.h"
#include "platform/StringTable.h"
#include "project/DProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace td::test {
namespace {

TEST(EnumTexts, EveryObjectKindsChoicesHaveTheirStringTableTexts)
{
    // Making a project fills the factory of every object kind.
    DProject project;
    int checked = 0;
    for (const TypeRegistryEntry& type : TypeRegistry::GetEntries()) {
        const ObjectFactory factory = TypeRegistry::GetFactory(type.typeId);
        if (!factory)
            continue;
        std::unique_ptr<DBase> object(factory());
        if (!object)
            continue;
        for (int32_t level = 0; FieldEnumerator enumerator = object->GetFieldEnumerator(level); ++level) {
            FieldRef ref;
            for (int n = 0; enumerator(*object, n, &ref); ++n) {
                const auto* choice = dynamic_cast<const DEnumerated*>(ref.field);
                if (!choice)
                    continue;
                const EnumArray& table = choice->GetEnumArray();
                for (int row = 0; row < table.GetCount(); ++row) {
                    const uint32_t id = table.GetEntry(row)->resourceId;
                    if (id == 0 || LoadResString(id).empty())
                        continue;
                    ++checked;
                    EXPECT_STRNE(choice->GetChoiceText(row), "")
                        << type.keyword << "." << ref.field->GetKeyword() << " row " << row << " (string " << id << ")";
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace td::test
