// The dynamic text objects on a model without their converters: not supported, every field
// unsupported and refusing every value (but the ones whose test is their type's or the
// model's security levels), and every check failing; and their registration and section
// keywords.

#include "ScreenFixture.h"

#include "core/TypeRegistry.h"
#include "objects/text/DTxAnaBar.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxDateTime.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxJump.h"
#include "objects/text/DTxLibText.h"
#include "objects/text/DTxMultipleChoice.h"
#include "objects/text/DTxText.h"
#include "objects/text/TextTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

// Each class's own fields, level 0 of its enumerator.
std::vector<DDataField*> ownFields(DBase& object)
{
    // The enumerator returns false past the last field, which ends the loop. The pointers lead
    // into the object's own members and are good only while the object lives.
    std::vector<DDataField*> fields;
    FieldEnumerator enumerator = object.GetFieldEnumerator(0);
    FieldRef ref;
    for (int n = 0; enumerator(object, n, &ref); ++n)
        fields.push_back(ref.field);
    return fields;
}

// The same eight classes as in the factory test below; a new dynamic text class has to be entered
// in both lists.
std::vector<std::unique_ptr<DTxDynamic>> everyClass()
{
    std::vector<std::unique_ptr<DTxDynamic>> objects;
    objects.push_back(std::make_unique<DTxAnaNumeric>());
    objects.push_back(std::make_unique<DTxAnaBar>());
    objects.push_back(std::make_unique<DTxDateTime>());
    objects.push_back(std::make_unique<DTxDigText>());
    objects.push_back(std::make_unique<DTxJump>());
    objects.push_back(std::make_unique<DTxMultipleChoice>());
    objects.push_back(std::make_unique<DTxText>());
    objects.push_back(std::make_unique<DTxLibText>());
    return objects;
}

TEST(DynamicTextObjects, WithoutTheirConvertersNothingIsSupportedAndNoValueAccepted)
{
    // Declared before the objects, so the screen is in place when they are made and is destroyed
    // after them.
    Screen screen(240, 128);
    for (const std::unique_ptr<DTxDynamic>& object : everyClass()) {
        const std::string keyword = object->GetKeyword();
        EXPECT_FALSE(object->IsSupportedByTerminal()) << keyword;
        EXPECT_FALSE(object->Check(nullptr)) << keyword;
        for (DDataField* field : ownFields(*object)) {
            const std::string name = keyword + "." + field->GetKeyword();
            EXPECT_FALSE(field->IsSupported()) << name;
            // The security level asks the model's levels, "Direction" and "ZeroFill" their
            // type; every other field asks the converter it does not have.
            const bool ownTest = field->IsFieldKind(FieldKind::SecurityLevel)
                                 || std::string(field->GetKeyword()) == "Direction"
                                 || std::string(field->GetKeyword()) == "ZeroFill";
            if (ownTest)
                continue;
            std::string text;
            field->GetText(text);
            // The field's own current text is tried, the value with the best chance of being
            // accepted. An empty text is replaced by "1", so a refusal is not owed to emptiness.
            EXPECT_FALSE(field->IsValidText(text.empty() ? "1" : text)) << name;
        }
    }
}

TEST(DynamicTextObjects, FactoriesMakeEveryClassUnderItsKeyword)
{
    // This fills the registry that GetFactory reads below by type id.
    RegisterTextTypes();
    struct Case {
        int32_t typeId;
        const char* keyword;
    };
    for (const Case& c : {Case {62, "TxAnaNumeric"}, Case {63, "TxAnaBar"}, Case {64, "TxDateTime"},
                          Case {65, "TxDigText"}, Case {67, "TxJump"}, Case {68, "TxMultipleChoice"},
                          Case {71, "TxText"}, Case {104, "TxLibText"}}) {
        ObjectFactory factory = TypeRegistry::GetFactory(c.typeId);
        ASSERT_NE(factory, nullptr) << c.keyword;
        // The factory hands over a bare pointer, which the unique_ptr takes so that a failing
        // expectation leaks nothing.
        std::unique_ptr<DBase> object(factory());
        EXPECT_EQ(object->GetTypeId(), c.typeId);
        EXPECT_STREQ(object->GetKeyword(), c.keyword);
        EXPECT_EQ(object->CreateNew()->GetTypeId(), c.typeId);
        EXPECT_NE(dynamic_cast<DTxDynamic*>(object.get()), nullptr) << c.keyword;
    }
}

TEST(DynamicTextObjects, CopiesAndArchivesCarryEveryField)
{
    Screen screen(240, 128);
    DTxMultipleChoice choice(3, 4);
    // The values sit at later indexes, 2 and 6, so a copy that carried only the first elements of
    // the arrays would be noticed.
    choice.ios[2].SetText("M7");
    choice.texts[6] = "six";
    choice.mans[6].SetValue(true);
    choice.securityLevel.SetValue(2);
    DTxMultipleChoice copied;
    copied.CopyFrom(choice);
    DTxMultipleChoice archived;
    CopyThroughArchive(choice, archived);
    // Copying and archiving are separate paths and must give the same object. Width 3 equals the
    // length of "six", the one text set here.
    for (DTxMultipleChoice* other : {&copied, &archived}) {
        EXPECT_TRUE(other->IsEqualTo(choice));
        EXPECT_EQ(other->GetRow(), 3);
        EXPECT_EQ(other->GetColumn(), 4);
        EXPECT_EQ(other->GetWidth(), 3);
    }
    EXPECT_TRUE(copied.mans[6].GetValue());
    EXPECT_EQ(archived.ios[2].GetAddress(), "M7");
    DTxLibText message(1, 2);
    message.positions.SetValue(9);
    // Refresh comes after the new number of positions and before the copy; the copy then reports
    // width 9 without a Refresh of its own.
    message.Refresh();
    DTxLibText copy;
    copy.CopyFrom(message);
    EXPECT_EQ(copy.GetWidth(), 9);
}

} // namespace
} // namespace td::test
