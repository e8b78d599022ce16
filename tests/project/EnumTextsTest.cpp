// Every enumerated field of every object kind shows the display texts of its value table:
// a row whose string id has a text in the string table never offers an empty choice.

#include "core/DBase.h"
#include "core/DDataField.h"
#include "core/TypeRegistry.h"
#include "platform/StringTable.h"
#include "project/DProject.h"

#include "CurrentProjectFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace td::test {
namespace {

// The number of choices of the object's enumerated fields that have a text in the string
// table; each must show it.
int CheckChoiceTexts(DBase& object, const char* keyword)
{
    int checked = 0;
    for (int32_t level = 0; FieldEnumerator enumerator = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerator(object, n, &ref); ++n) {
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
                    << keyword << "." << ref.field->GetKeyword() << " row " << row << " (string " << id << ")";
            }
        }
    }
    return checked;
}

class EnumTexts : public CurrentProjectTest {};

TEST_F(EnumTexts, EveryObjectKindsChoicesHaveTheirStringTableTexts)
{
    // A current project fills the factory of every object kind and gives the kinds that
    // ask for their project one.
    MakeCurrentProject(kTaviro10_200);
    int checked = 0;
    for (const TypeRegistryEntry& type : TypeRegistry::GetEntries()) {
        const ObjectFactory factory = TypeRegistry::GetFactory(type.typeId);
        if (!factory)
            continue;
        // Some kinds cannot stand alone outside their container: creating or walking them
        // asks the user and ends as cancelled. They are left out.
        try {
            std::unique_ptr<DBase> object(factory());
            if (!object)
                continue;
            checked += CheckChoiceTexts(*object, type.keyword);
        } catch (...) {
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace td::test
