// Double-clicks on a front open the right editor; tool tips say what lies under the mouse.

#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DQkey.h"
#include "render/front/FrontEditActions.h"
#include "render/front/ModelPainters.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace td {
namespace {

// Records which editor would open; the dialogs themselves belong to the user interface.
class RecordingActions : public FrontEditActions {
public:
    // Calls are logged as text in the order made, so a test also sees whether a question came
    // before the editor.
    std::vector<std::string> calls;
    // Returned by EditTextStrip; false plays a strip dialog the user cancels.
    bool stripDialogOk = true;
    StripOrKey answer = StripOrKey::Cancel;

    void EditKeyboardLeds(DQkey&, int32_t row) override { calls.push_back("keyboard leds " + std::to_string(row)); }
    void ShowLedView(int32_t row) override { calls.push_back("led view " + std::to_string(row)); }
    // The log tells whether a block or keyboard was passed, not which one. The row is logged as
    // received, so key 3 shows up as row 2.
    void EditKeys(DBlock* block, DQkey* keyboard, int32_t row) override
    {
        calls.push_back(std::string("keys ") + (block ? "block " : "") + (keyboard ? "keyboard " : "") +
                        std::to_string(row));
    }
    bool EditTextStrip(int32_t strip, DQkey* keyboard) override
    {
        calls.push_back(std::string("strip ") + (keyboard ? "keyboard " : "") + std::to_string(strip));
        return stripDialogOk;
    }
    void EditProjectObject(DBase& object) override
    {
        // The cast to a reference throws std::bad_cast for an object that is not a DKey, so a
        // wrong object cannot pass unnoticed.
        calls.push_back("edit key " + std::to_string(dynamic_cast<DKey&>(object).no.GetValue()));
    }
    void ShowKeyView(int32_t row) override { calls.push_back("key view " + std::to_string(row)); }
    StripOrKey AskStripOrKey(bool offerLocal, bool offerStrip) override
    {
        calls.push_back(std::string("ask") + (offerLocal ? " local" : "") + (offerStrip ? " strip" : ""));
        return answer;
    }
};

// Elements at x = 0 (key 3), 20 (key 99), 40 (LED 1 over key 1), 60 (strip 2 over key 2)
// and 80 (strip 4 alone), each 10 pixels wide and high.
class EditFront : public TerminalPainter {
public:
    // BuildLayout is virtual and is called here because a call from the base constructor could not
    // reach this class's version.
    EditFront() : TerminalPainter(nullptr) { BuildLayout(); }
    double GetBorderLeft() const override { return 0; }
    double GetBorderTop() const override { return 0; }
    double GetBorderRight() const override { return 0; }
    double GetBorderBottom() const override { return 0; }

protected:
    void BuildLayout() override
    {
        AddKey(3, {0, 0, 10, 10});
        AddKey(99, {20, 0, 30, 10});
        AddKey(1, {40, 0, 50, 10});
        AddKey(2, {60, 0, 70, 10});
        // The LED covers exactly the rectangle of key 1, so a click at x = 45 hits both and shows
        // which one wins.
        AddLed(1, {40, 0, 50, 10});
        AddTextStrip(2, {60, 0, 70, 10}, -1, 2);
        AddTextStrip(4, {80, 0, 90, 10}, -1, -1);
    }
};

// Gives each test a fresh project in which block 12, named MAIN, is an existing jump target; block
// 7 is not created, so it can serve as the missing one.
class FrontEditing : public testing::Test {
protected:
    FrontEditing() : m_project(std::make_unique<ZEVQ700_400>())
    {
        m_project.Project().CreateParts(0);
        m_block = GetBlockContainer()->CreateBlock(12, true);
        m_block->name.SetText("MAIN");
    }
    // Defines a key in the project's own container. Type 11 is the jump to a specified block in
    // the tip texts, and blockNo is its target.
    DKey& GlobalKey(int32_t number, int32_t type, int32_t blockNo)
    {
        DKey& key = *GetKeyContainer()->GetKey(number);
        key.type.SetValue(type);
        key.blockNo.SetValue(static_cast<uint32_t>(blockNo));
        return key;
    }
    std::string Tip(TerminalPainter& painter, int32_t x, int32_t y, uintptr_t* identity = nullptr,
                    DBlock* block = nullptr)
    {
        // The preset makes sure DescribeAtPoint clears the text when it finds nothing: "unchanged"
        // left standing with a false result fails the check below.
        std::string text = "unchanged";
        uintptr_t id = 0;
        const bool found = painter.DescribeAtPoint(block, x, y, text, id);
        if (identity)
            *identity = id;
        EXPECT_EQ(found, !text.empty());
        return text;
    }

    test::ProjectWithTerminal m_project;
    DBlock* m_block;
    RecordingActions m_actions;
};

// Tip texts pieced together wrongly, a jump to a missing block named as an existing one,
// identities that do not tell items apart.
TEST_F(FrontEditing, ToolTipsNameWhatLiesUnderTheMouse)
{
    TerminalPainter_Q700 q700(nullptr);
    DKey& jump = GlobalKey(5, 11, 12);
    uintptr_t identity = 0;
    EXPECT_EQ(Tip(q700, 330, 10, &identity),
              "Global key F5 Jump to specified block to Graphic block 12 - MAIN. Doubleclick to edit.");
    // A defined key is identified by its object's address, while the items without a definition
    // below get small numbers.
    EXPECT_EQ(identity, reinterpret_cast<uintptr_t>(&jump));

    GlobalKey(6, 11, 7);
    const std::string missing = Tip(q700, 330, 70);
    EXPECT_TRUE(missing.ends_with(" to nonexisting block 7. Doubleclick to edit.")) << missing;

    EXPECT_EQ(Tip(q700, 75, -55, &identity), "LED 2: Not in use. Doubleclick to edit.");
    // Identity 0 goes with a found item here, so the result of DescribeAtPoint, not the identity,
    // tells whether something was hit.
    EXPECT_EQ(identity, 0u);
    EXPECT_EQ(Tip(q700, 10, -30, &identity), "Text strip. Double click to edit.");
    EXPECT_EQ(identity, 101u);
    EXPECT_EQ(Tip(q700, -60, 130, &identity), "F3 Not in use. Doubleclick to edit.");
    EXPECT_EQ(identity, 3u);
    EXPECT_EQ(Tip(q700, 100, 100), "");

    // A block's own key comes first.
    DKey& local = *m_block->GetKeyContainer().GetKey(5);
    // The global key F5 still jumps to block 12; target 7 in the tip thus proves that the block's
    // key was read.
    local.type.SetValue(11);
    local.blockNo.SetValue(7);
    EXPECT_EQ(Tip(q700, 330, 10, &identity, m_block),
              "Local key F5 Jump to specified block to nonexisting block 7. Doubleclick to edit.");
    EXPECT_EQ(identity, reinterpret_cast<uintptr_t>(&local));
}

// The wrong editor for a point: an LED losing to a key, a defined local key asked about,
// a key without any definition opening nothing.
TEST_F(FrontEditing, DoubleClickOpensTheEditorOfWhatLiesThere)
{
    EditFront front;
    struct Case {
        int32_t x;
        bool withLocal3;
        FrontEditActions::StripOrKey answer;
        const char* calls;
        bool result;
    };
    using Answer = FrontEditActions::StripOrKey;
    // At x = 65 strip 2 and key 2 overlap, so both are offered: Strip passes on the strip's number
    // 2, Global the key's row 2 - 1 = 1. Key 99 and strip 4 open without a question. A cancelled
    // question still returns true; of these cases only the empty spot at 95 returns false.
    const Case cases[] = {
        {45, false, Answer::Cancel, "led view 0", true},
        {5, true, Answer::Cancel, "edit key 3", true},
        {25, false, Answer::Cancel, "key view 98", true},
        {5, false, Answer::Local, "ask local|keys block 2", true},
        {5, false, Answer::Cancel, "ask local", true},
        {65, false, Answer::Strip, "ask local strip|strip 2", true},
        {65, false, Answer::Global, "ask local strip|key view 1", true},
        {85, false, Answer::Cancel, "strip 4", true},
        {95, false, Answer::Cancel, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        if (c.withLocal3)
            m_block->GetKeyContainer().GetKey(3)->type.SetValue(1);
        m_actions.calls.clear();
        m_actions.answer = c.answer;
        EXPECT_EQ(front.EditAtPoint(m_actions, m_block, c.x, 5), c.result);
        std::string calls;
        for (const std::string& call : m_actions.calls)
            calls += (calls.empty() ? "" : "|") + call;
        EXPECT_EQ(calls, c.calls);
        // Cases at x = 5 come with and without a local key 3; one left over would give "edit key
        // 3" instead of the question.
        m_block->GetKeyContainer().DeleteKey(3);
    }

    // A defined global key chosen from the question is edited.
    GlobalKey(2, 11, 12);
    m_actions.calls.clear();
    m_actions.answer = Answer::Global;
    // The same answer at the same point gave "key view 1" while global key 2 was undefined.
    EXPECT_TRUE(front.EditAtPoint(m_actions, m_block, 65, 5));
    EXPECT_EQ(m_actions.calls.back(), "edit key 2");
}

// A cancelled strip dialog of a keyboard repainting the front, keyboard numbers taken as
// the project's.
TEST_F(FrontEditing, KeyboardFrontsEditTheKeyboardsOwnDefinitions)
{
    EditFront front;
    DQkey keyboard;
    front.SetKeyboard(&keyboard);
    m_actions.stripDialogOk = false;
    // For a strip the dialog's own result is passed on, so cancelling gives false.
    EXPECT_FALSE(front.EditAtPoint(m_actions, nullptr, 85, 5));
    m_actions.stripDialogOk = true;
    EXPECT_TRUE(front.EditAtPoint(m_actions, nullptr, 85, 5));
    // A keyboard front asks no question where strip 2 lies over key 2: it goes straight to the
    // keys, row 1.
    EXPECT_TRUE(front.EditAtPoint(m_actions, nullptr, 65, 5));
    EXPECT_TRUE(front.EditAtPoint(m_actions, nullptr, 45, 5));
    EXPECT_EQ(m_actions.calls, (std::vector<std::string>{"strip keyboard 4", "strip keyboard 4", "keys keyboard 1",
                                                         "keyboard leds 0"}));
    EXPECT_EQ(Tip(front, 5, 5), "F3 Not in use. Doubleclick to edit.");
    // The key is set in the keyboard's own container, and the tip then says "Function key" in
    // place of "Global key".
    keyboard.GetKeys().GetKey(3)->type.SetValue(11);
    EXPECT_TRUE(Tip(front, 5, 5).starts_with("Function key F3 Jump to specified block to ")) << Tip(front, 5, 5);
}

} // namespace
} // namespace td
