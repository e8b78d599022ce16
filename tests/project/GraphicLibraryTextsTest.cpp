// The graphic objects' texts in the project's walk over its multi-language texts: a static
// text, a jump, a digital text, a touch key, a multiple choice and a static text inside a
// group are library texts like the text objects' ones. Converting to multi-language numbers
// them, reloading rewords them, and the removal of unused library texts (before checks,
// sends, verifies and comparisons) keeps what they use, so nothing is lost on the way to a
// file and back.

#include "GraphicTextsPlant.h"
#include "LanguageFixture.h"

#include "core/TypeRegistry.h"
#include "core/fields/RefinementKinds.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/graphics/GraphicTypes.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DTimeChContainer.h"
#include "objects/lists/DTimeChannel.h"
#include "objects/lists/OwnTextsScope.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace td::test {
namespace {

std::string wordingIn(DProject& project, uint32_t textNo, int32_t tableIndex)
{
    std::string text;
    std::u16string wide;
    bool isUnicode = false;
    if (!project.GetLibraryText(int32_t(textNo), text, wide, isUnicode, tableIndex))
        return "<missing>";
    return text;
}

// A text an object of the plant shows, and its wording as the test set it.
struct ShownText {
    const char* name;
    DMultiLangString* field;
    std::string wording;
};

std::vector<ShownText> shownTexts(const PlantTexts& plant)
{
    std::vector<ShownText> texts = {
        {"static text", &plant.hello->text, "HELLO"},  {"jump", &plant.jump->Text(), "Next"},
        {"digital on", &plant.digital->textOn, "Open"}, {"digital off", &plant.digital->textOff, "Shut"},
        {"choice 0", &plant.choice->texts[0], "Low"},   {"choice 1", &plant.choice->texts[1], "Mid"},
        {"choice 2", &plant.choice->texts[2], "High"},  {"grouped", &plant.grouped->text, "Tank"}};
    if (plant.key)
        texts.insert(texts.end(), {{"key 0", &plant.key->Text(0), "Start"}, {"key 1", &plant.key->Text(1), "Motor"}});
    return texts;
}

class GraphicLibraryTexts : public LanguageTest {
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        m_current.reset();
        m_project = OpenGraphicTextsPlant(m_temp.Path());
        ASSERT_NE(m_project, nullptr);
        m_current.emplace(m_project.get());
        m_plant = FindPlantTexts(*m_project);
        ASSERT_TRUE(m_plant.IsComplete());
    }

    // English converts the plant, Deutsch copies it and takes its own static text.
    void addTwoLanguages()
    {
        ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
        ASSERT_EQ(m_project->AddLanguage(nullptr, "Deutsch"), 1);
        ASSERT_TRUE(m_project->SetLibraryText(int32_t(numberOf(m_plant.hello->text)), "HALLO", 1));
    }

    static uint32_t numberOf(const DMultiLangString& text) { return text.GetValue().GetLibraryIndex(); }

    // Every text of the plant's objects finds its entry in both languages, worded as
    // added (the static text "HALLO" in Deutsch).
    static void expectWordsInBothLanguages(DProject& project, const PlantTexts& plant, const std::string& step)
    {
        ASSERT_TRUE(plant.IsComplete()) << step;
        for (const ShownText& shown : shownTexts(plant)) {
            const uint32_t number = numberOf(*shown.field);
            EXPECT_NE(number, 0u) << step << ": " << shown.name;
            EXPECT_EQ(wordingIn(project, number, 0), shown.wording) << step << ": " << shown.name;
            const std::string german = shown.field == &plant.hello->text ? "HALLO" : shown.wording;
            EXPECT_EQ(wordingIn(project, number, 1), german) << step << ": " << shown.name;
        }
    }

    PlantTexts m_plant;
};

TEST_F(GraphicLibraryTexts, WalkTakesEachGraphicTextOnceInItsObjectsOrderWithItsOwner)
{
    // Something of every other kind of owner: an alarm with a static string, a message
    // library text, an alarm group and a time channel.
    DAlarmGroup pumps;
    pumps.groupName.SetTextString("PUMPS", false);
    DAlarmGroup* group = GetAlarmGroupContainer()->AddGroupCopy(pumps);
    DAlarm overload;
    overload.ioActive.SetText("M8194");
    ASSERT_TRUE(overload.AddTail(new DTxStaticString(std::string_view("Overload"), 0, 0)));
    DAlarm* alarm = GetAlarmContainer()->AddAlarmCopy(overload);
    ASSERT_NE(alarm, nullptr);
    DTextLibraryText& message = messageText(messageTable(5, {"Pump running"}), 1);
    DTimeChannel channel;
    channel.text.SetText("Hall lights");
    DTimeChannel* added = GetTimeChContainer()->AppendCopy(channel);

    std::vector<DMultiLangString*> fields;
    std::vector<DBase*> owners;
    m_project->CollectMultiLangFields(fields, &owners);
    ASSERT_EQ(owners.size(), fields.size());
    EXPECT_EQ(m_project->CollectMultiLangTexts(), fields);

    // The digital text's "on" text goes before its "off" text, as a text block's does.
    std::vector<std::pair<DBase*, std::vector<DMultiLangString*>>> objects = {
        {m_plant.hello, {&m_plant.hello->text}},
        {m_plant.jump, {&m_plant.jump->Text()}},
        {m_plant.digital, {&m_plant.digital->textOn, &m_plant.digital->textOff}},
        {m_plant.choice,
         {&m_plant.choice->texts[0], &m_plant.choice->texts[1], &m_plant.choice->texts[2], &m_plant.choice->texts[3],
          &m_plant.choice->texts[4], &m_plant.choice->texts[5], &m_plant.choice->texts[6],
          &m_plant.choice->texts[7]}},
        {m_plant.grouped, {&m_plant.grouped->text}},
        {alarm, {&alarm->groupName}},
        {alarm->GetFirst(), {&static_cast<DTxStaticString*>(alarm->GetFirst())->GetTextField()}},
        {&message, {&message.text}},
        {group, {&group->groupName}},
        {added, {&added->text}},
    };
    if (m_plant.key)
        objects.insert(objects.begin() + 3, {m_plant.key,
                                             {&m_plant.key->Text(0), &m_plant.key->Text(1), &m_plant.key->Text(2),
                                              &m_plant.key->Text(3), &m_plant.key->Text(4)}});
    size_t previous = 0;
    for (const auto& [owner, expected] : objects) {
        ASSERT_NE(owner, nullptr);
        const auto first = std::find(fields.begin(), fields.end(), expected.front());
        ASSERT_NE(first, fields.end()) << owner->GetTypeId();
        const size_t at = size_t(first - fields.begin());
        EXPECT_GE(at, previous) << owner->GetTypeId() << " comes in its place of the walk";
        ASSERT_LE(at + expected.size(), fields.size());
        for (size_t n = 0; n < expected.size(); ++n) {
            EXPECT_EQ(fields[at + n], expected[n]) << owner->GetTypeId() << " field " << n;
            EXPECT_EQ(owners[at + n], owner) << owner->GetTypeId() << " field " << n;
            EXPECT_EQ(std::count(fields.begin(), fields.end(), expected[n]), 1) << owner->GetTypeId() << " field " << n;
        }
        previous = at + expected.size();
    }

    // The key labels of the model's label keys belong to their block's key field.
    if (const TFKey* keys = m_project->GetTerminal()->GetKeyFieldKeys(); keys && keys->GetKeyCount() > 0) {
        DKeyField& labels = PlantBlock(*m_project)->GetKeyField();
        const auto upper = std::find(fields.begin(), fields.end(), &labels.upper[0]);
        ASSERT_NE(upper, fields.end());
        EXPECT_EQ(owners[size_t(upper - fields.begin())], &labels);
        EXPECT_EQ(owners[size_t(upper - fields.begin()) + 1], &labels);
    }
}

// The walk names the kinds of objects it takes texts from (the touch key's five texts
// among them); a kind whose fields hold a
// language text the walk does not take would lose its library texts to the clean-up.
TEST_F(GraphicLibraryTexts, WalkTakesEveryLanguageFieldOfEveryKindABlockHolds)
{
    auto& blocks = *static_cast<DBlockContainer*>(m_project->GetPart(DProject::Part::Blocks));
    DBlock& graphic = *PlantBlock(*m_project);
    DBlock* text = blocks.CreateBlock(40, false);
    ASSERT_NE(text, nullptr);
    std::vector<std::pair<int32_t, DBase*>> created;
    for (int32_t typeId = 0; typeId < 1000; ++typeId) {
        // Every graphic kind, also those the model lacks (the walk does not ask the model).
        DBlock* host = IsGraphicObjectType(typeId) ? &graphic : text->CanContain(typeId) ? text : nullptr;
        const ObjectFactory factory = TypeRegistry::GetFactory(typeId);
        if (!host || typeId == DSymbol::kTypeId || !factory)
            continue;
        DBase* object = factory();
        ASSERT_NE(object, nullptr) << typeId;
        ASSERT_TRUE(host->AddTail(object)) << typeId;
        created.emplace_back(typeId, object);
    }
    ASSERT_GT(created.size(), 30u);

    std::vector<DMultiLangString*> fields;
    std::vector<DBase*> owners;
    m_project->CollectMultiLangFields(fields, &owners);
    // Each language field the enumerators list is taken once with its object as owner. The
    // static strings and characters of the text rows keep their text outside their
    // enumerators: the walk takes it all the same.
    for (const auto& [typeId, object] : created) {
        ptrdiff_t languageFields = 0;
        for (int32_t level = 0; FieldEnumerator enumerator = object->GetFieldEnumerator(level); ++level) {
            FieldRef ref;
            for (int n = 0; enumerator(*object, n, &ref); ++n) {
                if (!ref.field || !ref.field->IsFieldKind(FieldKind::MultiLangText))
                    continue;
                ++languageFields;
                const auto taken = std::find(fields.begin(), fields.end(), ref.field);
                ASSERT_NE(taken, fields.end()) << "type " << typeId << " field " << ref.field->GetKeyword();
                EXPECT_EQ(owners[size_t(taken - fields.begin())], object) << "type " << typeId;
            }
        }
        const bool textRow = typeId == DTxStaticChar::kTypeId || typeId == DTxStaticString::kTypeId;
        EXPECT_EQ(std::count(owners.begin(), owners.end(), object), textRow ? 1 : languageFields) << "type " << typeId;
    }
    // The texts come in the order of the objects in their block: the alarm banner's group
    // name once came in a pass of its own after the alarm groups, and the numbering of a
    // first language and the cross reference followed that order.
    std::vector<DBase*> placed;
    for (const auto& [typeId, object] : created)
        if (object->GetParent() == &graphic && std::find(owners.begin(), owners.end(), object) != owners.end())
            placed.push_back(object);
    std::vector<DBase*> walked;
    for (DBase* owner : owners)
        if (std::find(placed.begin(), placed.end(), owner) != placed.end() &&
            std::find(walked.begin(), walked.end(), owner) == walked.end())
            walked.push_back(owner);
    EXPECT_EQ(walked, placed);
}

TEST_F(GraphicLibraryTexts, FirstLanguageNumbersGraphicTextsAndTheCleanUpAndTheCheckKeepThem)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    // Every text the objects show became a library text of its wording; the empty ones
    // refer to none.
    for (const ShownText& shown : shownTexts(m_plant)) {
        EXPECT_NE(numberOf(*shown.field), 0u) << shown.name;
        EXPECT_EQ(wordingIn(*m_project, numberOf(*shown.field), 0), shown.wording) << shown.name;
    }
    EXPECT_EQ(numberOf(m_plant.choice->texts[7]), 0u);

    ASSERT_EQ(m_project->AddLanguage(nullptr, "Deutsch"), 1);
    ASSERT_TRUE(m_project->SetLibraryText(int32_t(numberOf(m_plant.hello->text)), "HALLO", 1));
    m_project->RemoveUnusedLibraryTexts();
    expectWordsInBothLanguages(*m_project, m_plant, "clean-up");
    m_project->Check(nullptr);
    expectWordsInBothLanguages(*m_project, m_plant, "check");
    EXPECT_EQ(m_plant.jump->Text().GetCurrentText(), "Next");
    m_project->SetCurrentLanguage(1, true);
    EXPECT_EQ(m_plant.hello->text.GetCurrentText(), "HALLO");
}

TEST_F(GraphicLibraryTexts, ReloadGivesAGraphicTextItsLibraryEntrysNewWording)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    const uint32_t hello = numberOf(m_plant.hello->text);
    const uint32_t tank = numberOf(m_plant.grouped->text);
    ASSERT_TRUE(m_project->SetLibraryText(int32_t(hello), "WORLD"));
    ASSERT_TRUE(m_project->SetLibraryText(int32_t(tank), "Silo"));
    m_project->ReloadLanguageTexts();
    // The objects' own wording is the entry's, and the reference stays.
    {
        OwnTextsScope own;
        EXPECT_EQ(m_plant.hello->text.GetCurrentText(), "WORLD");
        EXPECT_EQ(m_plant.grouped->text.GetCurrentText(), "Silo");
    }
    EXPECT_EQ(numberOf(m_plant.hello->text), hello);

    // Removing the last language leaves the objects with its wording.
    EXPECT_TRUE(m_project->RemoveLanguage(0));
    EXPECT_EQ(m_plant.hello->text.GetCurrentText(), "WORLD");
    EXPECT_EQ(m_plant.grouped->text.GetCurrentText(), "Silo");
    EXPECT_EQ(m_plant.jump->Text().GetCurrentText(), "Next");
}

TEST_F(GraphicLibraryTexts, ConversionReloadComparisonAndReopenKeepEveryGraphicTextInItsBlock)
{
    addTwoLanguages();
    m_project->ReloadLanguageTexts();
    expectWordsInBothLanguages(*m_project, m_plant, "reload");

    const auto path = m_temp / "languages.hna";
    ASSERT_TRUE(WriteProjectFile(*m_project, path));
    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    const PlantTexts read = FindPlantTexts(*reopened);
    {
        CurrentProjectScope current(reopened.get());
        expectWordsInBothLanguages(*reopened, read, "reopen");
    }

    // A comparison changes neither project's texts.
    EXPECT_TRUE(m_project->IsEqualTo(*reopened));
    expectWordsInBothLanguages(*m_project, m_plant, "comparison, own project");
    {
        CurrentProjectScope current(reopened.get());
        EXPECT_TRUE(reopened->IsEqualTo(*m_project));
        expectWordsInBothLanguages(*reopened, read, "comparison, compared project");
    }
    expectWordsInBothLanguages(*m_project, m_plant, "comparison, compared project");
}

TEST_F(GraphicLibraryTexts, UnusedTextGoesAndTheSavedProjectResavesTheSame)
{
    addTwoLanguages();
    const int32_t nobody = m_project->AddLibraryText("NOBODY USES THIS", false);
    ASSERT_GT(nobody, 0);
    m_project->RemoveUnusedLibraryTexts();
    EXPECT_EQ(wordingIn(*m_project, uint32_t(nobody), 0), "<missing>");
    EXPECT_EQ(wordingIn(*m_project, uint32_t(nobody), 1), "<missing>");
    expectWordsInBothLanguages(*m_project, m_plant, "clean-up");

    const auto first = m_temp / "first.hna";
    ASSERT_TRUE(WriteProjectFile(*m_project, first));
    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    const auto second = m_temp / "second.hna";
    {
        CurrentProjectScope current(reopened.get());
        ASSERT_TRUE(WriteProjectFile(*reopened, second));
        for (uint32_t table : {1000u, 1001u}) {
            DTextLibraryTable* mine = library().FindTable(table);
            DTextLibraryTable* theirs = reopened->GetTextLibrary()->FindTable(table);
            ASSERT_NE(mine, nullptr) << table;
            ASSERT_NE(theirs, nullptr) << table;
            EXPECT_TRUE(theirs->IsEqualTo(*mine)) << table;
        }
    }
    const std::string bytes = ReadWholeFile(first).value_or("<missing>");
    EXPECT_NE(bytes.find("HALLO"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(second).value_or("<missing>"), bytes);
}

TEST_F(GraphicLibraryTexts, ReadingKeepsAStaticTextThatRefersToAMissingLibraryText)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    // A reference whose text the library lacks shows "Text deleted" and stays; a static
    // text empty in its own right is dropped when read.
    m_plant.hello->text.SetLibraryIndex(4000);
    auto* empty = new DGrStaticText(100, 200);
    ASSERT_TRUE(PlantBlock(*m_project)->AddTail(empty));
    const int32_t objects = PlantBlock(*m_project)->GetCount();

    const auto path = m_temp / "missing.hna";
    ASSERT_TRUE(WriteProjectFile(*m_project, path));
    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    const PlantTexts read = FindPlantTexts(*reopened);
    ASSERT_NE(read.hello, nullptr);
    EXPECT_EQ(numberOf(read.hello->text), 4000u);
    EXPECT_EQ(PlantBlock(*reopened)->GetCount(), objects - 1);
}

} // namespace
} // namespace td::test
