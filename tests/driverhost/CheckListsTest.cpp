// The project test list with a stand-in test view (the view is a later part of the user
// interface) and the verification list with its cap, its repeated-object rule and the
// result shown through the installed prompt.

#include "core/Validation.h"
#include "driverhost/DIONaming.h"
#include "driverhost/ProjectTest.h"
#include "driverhost/VerifyList.h"
#include "platform/UserPrompt.h"
#include "support/PrintCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace td::test {
namespace {

// Stands in for the test view until the project views are built: records what it is told.
class RecordingTestView : public ProjectTestView {
public:
    void AddTestPoint(const std::string& text, const DBase* object) override { shown.push_back({text, object}); }
    void ClearTestPoints() override { ++clears; }
    void CloseFrame() override { ++closes; }
    std::vector<CTestPoint> shown;
    int clears = 0;
    int closes = 0;
};

class CheckLists : public ::testing::Test {
protected:
    void SetUp() override { m_previousView = SetProjectTestView(&m_view); }
    void TearDown() override
    {
        // m_view dies with the fixture, so the installed pointer must leave it first. The steps
        // after this clear state that outlives the fixture, so that no point or message reaches
        // the next test.
        SetProjectTestView(m_previousView);
        // A quiet stop resets the flag without looking at whether points were collected, so no
        // view is told to close.
        StartProjectTest(false, true);
        ClearTestPoints();
        ClearVerifyList();
        ClearValidationMessage();
    }
    static std::vector<std::string> lines()
    {
        std::vector<std::string> texts;
        std::string text;
        const DBase* object = nullptr;
        // GetTestPoint returns false past the last point and also when there is no list, so an
        // empty result does not tell the two apart.
        for (size_t i = 0; GetTestPoint(i, text, object); ++i)
            texts.push_back(text);
        return texts;
    }

    RecordingTestView m_view;
    ProjectTestView* m_previousView = nullptr;
    DIONaming m_object {1};
    DIONaming m_other {1};
};

TEST_F(CheckLists, ATestCollectsLinesOfTextAndTheLastValidationMessage)
{
    StartProjectTest(true, false);
    EXPECT_TRUE(IsProjectTestActive());
    EXPECT_EQ(m_view.clears, 1);
    // AddTestPoint joins its text and the message in force at that moment with " - ", so the
    // message has to be set first.
    SetValidationMessage("Invalid I/O");
    AddTestPoint("Alarm", &m_object);
    // Lines have no length limit.
    const std::string longText(1000, 'x');
    SetValidationMessage(std::string(600, 'm'));
    AddTestPoint(longText, &m_other);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Alarm - Invalid I/O", longText + " - " + std::string(600, 'm')}));
    std::string text;
    const DBase* object = nullptr;
    ASSERT_TRUE(GetTestPoint(1, text, object));
    EXPECT_EQ(object, &m_other);
    EXPECT_FALSE(GetTestPoint(2, text, object));

    StartProjectTest(false, false);
    EXPECT_FALSE(IsProjectTestActive());
    // Two points were collected, so the stop leaves the view open; ShowTestPoints then passes them
    // on with their objects.
    EXPECT_EQ(m_view.closes, 0);
    ShowTestPoints();
    ASSERT_EQ(m_view.shown.size(), 2u);
    EXPECT_EQ(m_view.shown[0].text, "Alarm - Invalid I/O");
    EXPECT_EQ(m_view.shown[0].object, &m_object);
    // Shown points leave the list.
    EXPECT_EQ(GetTestPointList(), nullptr);
}

TEST_F(CheckLists, ATestWithoutPointsClosesTheOpenTestView)
{
    StartProjectTest(true, false);
    StartProjectTest(false, false);
    EXPECT_EQ(m_view.closes, 1);

    // A point counts even without a list, and then the view stays.
    StartProjectTest(true, false);
    // This drops the list itself, so the next point has nowhere to be stored: it leaves no line
    // but still keeps the following stop from closing the view.
    ClearTestPoints();
    AddTestPoint("Block", &m_object);
    EXPECT_TRUE(lines().empty());
    StartProjectTest(false, false);
    EXPECT_EQ(m_view.closes, 1);

    // Quiet only switches the flag.
    StartProjectTest(true, true);
    EXPECT_TRUE(IsProjectTestActive());
    EXPECT_EQ(GetTestPointList(), nullptr);
    // The two starts that were not quiet cleared the view once each; the quiet one added no clear
    // and made no list.
    EXPECT_EQ(m_view.clears, 2);

    CloseProjectTest();
    EXPECT_EQ(m_view.closes, 2);
    // With no view installed, starting, stopping and showing must still work. ShowTestPoints has
    // nobody to pass the points to, so the list stays where it is.
    SetProjectTestView(nullptr);
    StartProjectTest(true, false);
    StartProjectTest(false, false);
    ShowTestPoints();
    EXPECT_NE(GetTestPointList(), nullptr);
}

TEST_F(CheckLists, ACallerMayCollectPointsIntoAListOfItsOwn)
{
    StartProjectTest(true, false);
    AddTestPoint("first", nullptr);
    // SetTestPointList takes ownership of the new list and returns the old one, so "first" is out
    // of reach while "second" is added. The second exchange returns the caller's list and puts the
    // original back.
    std::unique_ptr<CTestPointArray> previous = SetTestPointList(std::make_unique<CTestPointArray>());
    AddTestPoint("second", nullptr);
    std::unique_ptr<CTestPointArray> mine = SetTestPointList(std::move(previous));
    ASSERT_EQ(mine->size(), 1u);
    // No validation message is set, and the separator is written all the same.
    EXPECT_EQ((*mine)[0].text, "second - ");
    EXPECT_EQ(lines(), std::vector<std::string>{"first - "});
}

TEST_F(CheckLists, PrintOutListsThePointsUnderItsHeading)
{
    NoLayout layout;
    PrintCanvas nothing;
    // No list exists yet here, and below the list is empty; both print nothing and count as
    // success.
    EXPECT_TRUE(PrintTestPoints(nothing, layout));
    StartProjectTest(true, false);
    EXPECT_TRUE(PrintTestPoints(nothing, layout));
    EXPECT_TRUE(nothing.lines.empty());

    SetValidationMessage("too large");
    AddTestPoint("Block 1", &m_object);
    AddTestPoint("Block 2", &m_other);
    PrintCanvas canvas;
    EXPECT_TRUE(PrintTestPoints(canvas, layout));
    EXPECT_EQ(canvas.lines, (std::vector<std::string>{"===", "# Project Test", "", "Block 1 - too large",
                                                      "Block 2 - too large"}));
    // One column of 80 characters.
    EXPECT_NE(std::find(canvas.stopsSeen.begin(), canvas.stopsSeen.end(), PrintContext::TabStops{80}),
              canvas.stopsSeen.end());
    EXPECT_EQ(canvas.tabs, PrintContext::TabStops{100});
    PrintCanvas full;
    // The print-out has five lines, so a canvas that takes four refuses "Block 2", and the refusal
    // comes back as false.
    full.accepted = 4;
    EXPECT_FALSE(PrintTestPoints(full, layout));
    EXPECT_EQ(full.lines.size(), 4u);
}

TEST_F(CheckLists, TheVerificationListStopsAfterAThousandDifferences)
{
    AddVerifyPoint("dropped without a list", "Alarm", &m_object);
    std::string type, message;
    const DBase* object = nullptr;
    EXPECT_FALSE(GetVerifyPoint(0, type, message, object));

    StartVerifyList();
    // Points 0 to 999 are kept as they are. The call with i = 1000 leaves the closing "Verify
    // stopped" point in its place, and the calls for 1001 to 1004 add nothing.
    for (int i = 0; i < 1005; ++i)
        AddVerifyPoint("Value:[" + std::to_string(i) + "]", "Alarm", &m_object);
    ASSERT_TRUE(GetVerifyPoint(999, type, message, object));
    EXPECT_EQ(message, "Value:[999]");
    ASSERT_TRUE(GetVerifyPoint(1000, type, message, object));
    EXPECT_EQ(type, "Verify stopped");
    EXPECT_EQ(message, "Error count exceeds 1000");
    EXPECT_EQ(object, nullptr);
    EXPECT_FALSE(GetVerifyPoint(1001, type, message, object));

    // A new list starts empty.
    StartVerifyList();
    EXPECT_FALSE(GetVerifyPoint(0, type, message, object));
}

TEST_F(CheckLists, APlainDifferenceOfTheLastPointsObjectAddsNothing)
{
    StartVerifyList();
    // An empty message becomes "Difference found". The second call is dropped because the last
    // point already names m_object; the one with text is added regardless. The fourth call is
    // dropped again, but after the "LED" point the last object is m_other, so the same call adds a
    // point: six calls, four points.
    AddVerifyPoint("", "Alarm", &m_object);
    AddVerifyPoint("", "Alarm", &m_object);
    AddVerifyPoint("Gain:[1] != [2]", "Alarm", &m_object);
    AddVerifyPoint("", "Alarm", &m_object);
    AddVerifyPoint("", "LED", &m_other);
    AddVerifyPoint("", "Alarm", &m_object);
    std::vector<std::string> points;
    std::string type, message;
    const DBase* object = nullptr;
    for (size_t i = 0; GetVerifyPoint(i, type, message, object); ++i)
        points.push_back(type + ": " + message);
    EXPECT_EQ(points, (std::vector<std::string>{"Alarm: Difference found", "Alarm: Gain:[1] != [2]",
                                                "LED: Difference found", "Alarm: Difference found"}));
}

class RecordingDialog : public VerifyErrorsDialog {
public:
    void ShowModal(const CVerifyPointArray& points) override { shown.push_back(points.size()); }
    std::vector<size_t> shown;
};

TEST_F(CheckLists, TheVerifyResultShowsTheListOrSaysWhetherThereWereDifferences)
{
    ScriptedUserPrompt prompt;
    UserPromptScope promptScope(prompt);
    RecordingDialog dialog;
    VerifyErrorsDialog* previous = SetVerifyErrorsDialog(&dialog);

    // The argument says whether differences were found. False goes to the prompt, even with a
    // point in the list; true opens the dialog if there is a list and otherwise gives a warning.
    // Hence four calls make three prompts and one dialog.
    EXPECT_TRUE(ShowVerifyResult(false));
    StartVerifyList();
    AddVerifyPoint("Name:[a] != [b]", "Alarm", &m_object);
    EXPECT_TRUE(ShowVerifyResult(false));
    EXPECT_FALSE(ShowVerifyResult(true));
    EXPECT_EQ(dialog.shown, std::vector<size_t>{1});
    ClearVerifyList();
    // Without the mend, differences without a list were announced as "No differences found".
    EXPECT_FALSE(ShowVerifyResult(true));

    ASSERT_EQ(prompt.Asked().size(), 3u);
    for (size_t i : {0u, 1u}) {
        EXPECT_EQ(prompt.Asked()[i].text, "No differences found");
        EXPECT_EQ(prompt.Asked()[i].caption, "Verify Ok");
        EXPECT_EQ(prompt.Asked()[i].icon, UserPrompt::Icon::None);
    }
    EXPECT_EQ(prompt.Asked()[2].text, "Difference found");
    EXPECT_EQ(prompt.Asked()[2].icon, UserPrompt::Icon::Warning);
    // The dialog is local to this test, so the pointer to it must not stay installed.
    SetVerifyErrorsDialog(previous);
}

TEST_F(CheckLists, ValidateAllIsAProcessWideFlag)
{
    const bool previous = IsValidateAll();
    SetValidateAll(true);
    EXPECT_TRUE(IsValidateAll());
    SetValidateAll(false);
    EXPECT_FALSE(IsValidateAll());
    SetValidateAll(previous);
}

} // namespace
} // namespace td::test
