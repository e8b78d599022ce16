/*
 * Exercises small core helpers against hand-written fields, a document and a progress sink defined
 * at the top. The enumerated fields go through FillListFromChoices, which is expected to leave out
 * what a field's own check refuses. The active document, the size tracking switch, the user prompt
 * and the current progress window are reached without being passed as arguments, so the tests
 * install them and then put the old state back or leave that to a scope object. A test that left
 * one installed would change what later tests in the same process see.
 */
#include "core/ActiveDocumentSeam.h"
#include "core/DDataField.h"
#include "core/MessageBoxes.h"
#include "core/Progress.h"
#include "core/ResultCodes.h"
#include "core/SizeTracking.h"
#include "core/WideText.h"
#include "core/fields/FieldChoices.h"
#include "platform/Exceptions.h"
#include "platform/ProgressSink.h"
#include "platform/UserPrompt.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace td;

namespace {

// Row 0 carries the value 0, which enumerated fields never offer as a choice.
EnumEntry g_modeRows[] = {
    {0, "Off", "Off", 0, 0},
    {1, "Slow", "Slow", 0, 0},
    {2, "Fast", "Fast", 0, 0},
};
// The count must match the rows above, and GetEnumCount below repeats it; a new row means changing
// all three places.
EnumArray g_modeTable(g_modeRows, 3);

class ModeField : public DEnumerated {
public:
    const char* GetKeyword() const override { return "Mode"; }
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override { return g_modeTable.LoadTexts(); }
    int GetEnumCount() const override { return 3; }

private:
    int32_t m_value = 1;
};

// A field whose second choice is refused by its own check.
class NoFastMode : public ModeField {
public:
    // Refuses value 2 and leaves the rest to the base check, so the rule that 0 is no choice still
    // holds here.
    bool IsValueAllowed(int32_t value) const override
    {
        return value != 2 && ModeField::IsValueAllowed(value);
    }
};

// Display texts from the string table, longer than a short string keeps in place.
EnumEntry g_rangeRows[] = {
    {1, "", "Small", 17403, 0},
    {2, "", "Both", 17402, 0},
};
EnumArray g_rangeTable(g_rangeRows, 2);

class RangeField : public DEnumerated {
public:
    const char* GetKeyword() const override { return "Range"; }
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override { return g_rangeTable.LoadTexts(); }
    int GetEnumCount() const override { return 2; }

private:
    int32_t m_value = 1;
};

class Document : public ActiveDocument {
public:
    bool IsModified() const override { return modified; }
    void SetModified(bool on) override { modified = on; }
    bool modified = false;
};

// Keeps the position as a plain number: SetPosition overwrites it and Advance adds to it. Tests
// set cancelled directly to play a user who has pressed cancel.
class RecordingProgress : public ProgressSink {
public:
    void SetRange(int64_t) override {}
    void SetPosition(int64_t value) override { position = value; }
    void Advance(int64_t step) override { position += step; }
    void SetText(const std::string&) override {}
    bool IsCancelled() const override { return cancelled; }
    int64_t position = 0;
    bool cancelled = false;
};

} // namespace

TEST(FieldChoices, OnlyChoicesTheFieldAcceptsAreListed)
{
    std::vector<std::string> list{"kept"};
    // The new texts go after what the list already holds. The result is the field's entry count,
    // not the number of texts added: 3 comes back although "Off" is left out.
    EXPECT_EQ(FillListFromChoices(ModeField(), list), 3);
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "Slow", "Fast"}));

    list.clear();
    // Still 3 with a single text added, so a caller must take the list's size, not this result, as
    // the number of choices shown.
    EXPECT_EQ(FillListFromChoices(NoFastMode(), list), 3);
    EXPECT_EQ(list, (std::vector<std::string>{"Slow"}));

    class Plain : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Plain"; }
    };
    list.clear();
    // A field without enumerated choices gives 0 and leaves the list as it was.
    EXPECT_EQ(FillListFromChoices(Plain(), list), 0);
    EXPECT_TRUE(list.empty());
}

TEST(FieldChoices, ChoiceTextsStayValidWhileTheTableIsReloaded)
{
    // Every table access reloads the display texts; a choice text handed out before used
    // to be freed by the next access, so checking it read freed memory.
    RangeField field;
    // Choices count from 0, so 1 is the second row, the one with value 2 and text 17402.
    const char* text = field.GetChoiceText(1);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(field.IsValidText(text));
    EXPECT_STREQ(text, "Value is too small or too large");
    std::vector<std::string> list;
    EXPECT_EQ(FillListFromChoices(field, list), 2);
    EXPECT_EQ(list, (std::vector<std::string>{"Value is too small", "Value is too small or too large"}));
}

TEST(ActiveDocument, ModifiedFlagReachesTheInstalledDocumentOnly)
{
    SetActiveDocModified(true);  // no document: nothing happens
    EXPECT_FALSE(IsActiveDocModified());

    Document document;
    // The document lives on this stack frame, so the earlier pointer is kept and put back before
    // the test returns; otherwise the active document would dangle.
    ActiveDocument* previous = SetActiveDocument(&document);
    SetActiveDocModified(true);
    EXPECT_TRUE(document.modified);
    EXPECT_TRUE(IsActiveDocModified());
    SetActiveDocModified(false);
    EXPECT_FALSE(IsActiveDocModified());
    EXPECT_EQ(SetActiveDocument(previous), &document);
}

TEST(ResultCodes, FailuresAndFalseAreNotOk)
{
    EXPECT_TRUE(IsHResultOk(0));
    EXPECT_TRUE(IsHResultOk(2));
    // 1 is S_FALSE, which the usual SUCCEEDED test would accept; this check refuses it but takes
    // another non-negative code such as 2.
    EXPECT_FALSE(IsHResultOk(1));
    EXPECT_FALSE(IsHResultOk(-1));
    EXPECT_FALSE(IsHResultOk(INT32_MIN));
}

TEST(WideText, AnsiTextsWidenThroughTheAnsiCodePage)
{
    // 0x80 is the euro sign and 0xE4 the a-umlaut in code page 1252.
    EXPECT_EQ(AnsiToBstr("a\x80\xE4z"), u"a\u20AC\u00E4z");
    EXPECT_EQ(AnsiToBstr(""), u"");
    // Every byte gives exactly one wide character.
    std::string all;
    // Starts at 1 because a zero byte would end a C string.
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    EXPECT_EQ(AnsiToBstr(all).size(), all.size());
}

TEST(MessageBoxes, ResourceBoxesShowTheTableTextsWithTheirIcon)
{
    ScriptedUserPrompt prompt;
    UserPromptScope scope(prompt);
    // The text id comes first and the caption id second, as the recorded box shows.
    ShowErrorBoxRes(17402, 17400);
    ShowWarningBox("text", "caption");
    ASSERT_EQ(prompt.Asked().size(), 2u);
    EXPECT_EQ(prompt.Asked()[0].text, "Value is too small or too large");
    EXPECT_EQ(prompt.Asked()[0].caption, "Entry is not valid");
    EXPECT_EQ(prompt.Asked()[0].icon, UserPrompt::Icon::Error);
    EXPECT_EQ(prompt.Asked()[1].icon, UserPrompt::Icon::Warning);
}

TEST(SizeTracking, ScopeRestoresTheSwitchOnEveryWayOut)
{
    ASSERT_TRUE(IsSizeTracking());
    try {
        // Unwinding destroys the scope before the handler runs, so the switch is already back on
        // when it is checked after the catch.
        SizeTrackingScope off(false);
        EXPECT_FALSE(IsSizeTracking());
        throw std::runtime_error("read failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(IsSizeTracking());
}

TEST(Progress, CancelledWindowEndsALoad)
{
    EXPECT_TRUE(OffsetCurrentProgressPos(10));  // no window
    RecordingProgress progress;
    // Declared after the sink it points to, so it is destroyed first and never holds a dead
    // pointer.
    ProgressScope scope(&progress);
    EXPECT_TRUE(SetCurrentProgressPos(40));
    EXPECT_TRUE(OffsetCurrentProgressPos(2));
    EXPECT_EQ(progress.position, 42);
    progress.cancelled = true;
    // Cancelling shows in two ways: the relative move returns false, while the absolute one throws
    // and so ends a load from any call depth.
    EXPECT_FALSE(OffsetCurrentProgressPos(1));
    EXPECT_THROW(SetCurrentProgressPos(50), FileException);
}
