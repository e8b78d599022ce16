// The alarm text edit offscreen, typed into and clicked as a user does, on a project of a
// model whose alarms embed fields: what the edit shows, what reaches the alarm, and the
// clipboard both ways.

#include "core/ProjectAccessors.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DFGroupName.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxStaticString.h"
#include "terminal/models/Taviro20.h"
#include "terminal/models/Taviro30.h"
#include "ui/controls/CAlarmEdit.h"
#include "support/ProjectWithTerminal.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace td::test {
namespace {

using namespace std::string_view_literals;

class AlarmEdit : public ::testing::Test {
protected:
    explicit AlarmEdit(std::unique_ptr<Terminal> model = std::make_unique<TAVIRO30_420>()) : m_project(std::move(model))
    {
        EXPECT_TRUE(m_project.Project().CreateParts(0));
    }
    void SetUp() override
    {
        // "PUMP " at 0, a numeric of width 3 at 5, " BAR" at 8.
        Add(std::make_unique<DTxStaticString>(std::string_view("PUMP "), 0, 0));
        auto numeric = std::make_unique<DTxAnaNumeric>(0, 5);
        numeric->positions.SetValue(3);
        Add(std::move(numeric));
        Add(std::make_unique<DTxStaticString>(std::string_view(" BAR"), 0, 8));
        m_edit.LoadAlarm(m_alarm);
        m_edit.show();
    }
    void Add(std::unique_ptr<DTxObject> child)
    {
        ASSERT_TRUE(m_alarm.AddTail(child.get()));
        child.release();
    }
    void Keys(Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&m_edit, key, modifiers);
    }
    // The cursor to the column by keys.
    void GoTo(int column)
    {
        Keys(Qt::Key_Home);
        Keys(Qt::Key_Right, column);
    }
    int FieldCount()
    {
        int count = 0;
        DContainer::Position at;
        for (DBase* child = m_edit.GetAlarm().GetFirst(at); child; child = m_edit.GetAlarm().GetNext(at))
            count += dynamic_cast<DTxAnaNumeric*>(child) ? 1 : 0;
        return count;
    }
    std::string Line() { return m_edit.GetAlarm().RenderPlainText(38); }

    ProjectWithTerminal m_project;
    DAlarm m_alarm;
    CAlarmEdit m_edit;
};

TEST_F(AlarmEdit, FieldsShowAsAMarkAndTheirFill)
{
    EXPECT_EQ(m_edit.text(), "PUMP #-- BAR");
    EXPECT_EQ(m_edit.GetAlarm().GetLength(), 12);
}

TEST_F(AlarmEdit, TypingOverASelectedFieldRemovesItAndKeepsTheCharacter)
{
    QSignalSpy modified(&m_edit, &CAlarmEdit::Modified);
    GoTo(4);
    Keys(Qt::Key_Right, 2, Qt::ShiftModifier);
    // The selection covers the field whole.
    EXPECT_EQ(m_edit.selectedText(), " #--");
    QTest::keyClicks(&m_edit, "x");
    EXPECT_EQ(m_edit.text(), "PUMPx BAR");
    EXPECT_EQ(FieldCount(), 0);
    EXPECT_EQ(Line(), "PUMPx BAR");
    EXPECT_EQ(m_edit.GetAlarm().GetCursor(), 5);
    EXPECT_FALSE(modified.isEmpty());
    // The alarm the edit was loaded from is not touched.
    EXPECT_EQ(m_alarm.GetCount(), 3);
}

TEST_F(AlarmEdit, TypingOverAFieldsFillChangesNothing)
{
    GoTo(6);
    QTest::keyClicks(&m_edit, "z");
    EXPECT_EQ(m_edit.text(), "PUMP #-- BAR");
    EXPECT_EQ(FieldCount(), 1);
    GoTo(12);
    QTest::keyClicks(&m_edit, "S!");
    Keys(Qt::Key_Backspace);
    EXPECT_EQ(m_edit.text(), "PUMP #-- BARS");
    EXPECT_EQ(Line(), "PUMP #-- BARS");
}

TEST_F(AlarmEdit, ControlArrowsLeaveTheAlarmsCaret)
{
    Keys(Qt::Key_End);
    EXPECT_EQ(m_edit.GetAlarm().GetCursor(), 12);
    Keys(Qt::Key_Left, 1, Qt::ControlModifier);
    EXPECT_EQ(m_edit.GetAlarm().GetCursor(), 12);
    Keys(Qt::Key_Left);
    EXPECT_EQ(m_edit.GetAlarm().GetCursor(), 11);
}

TEST_F(AlarmEdit, DeleteRemovesTheFieldAtTheCaret)
{
    GoTo(5);
    Keys(Qt::Key_Delete);
    EXPECT_EQ(m_edit.text(), "PUMP  BAR");
    EXPECT_EQ(FieldCount(), 0);
}

TEST_F(AlarmEdit, PastedTextTakesLineBreaksAndReplacesWhatAlarmsRefuse)
{
    struct Case {
        std::unique_ptr<Terminal> model;
        std::string expected;
    };
    Case cases[] = {
        // A graphic display shows "#" as it is.
        {std::make_unique<TAVIRO30_420>(), " BARA\nB?#"},
        {std::make_unique<TAVIRO20_420>(), " BARA\nB??"},
    };
    for (Case& c : cases) {
        ProjectWithTerminal project(std::move(c.model));
        ASSERT_TRUE(project.Project().CreateParts(0));
        CAlarmEdit edit;
        edit.LoadAlarm(m_alarm);
        QTest::keyClick(&edit, Qt::Key_End);
        QApplication::clipboard()->setText(QString("A\r\nB") + QChar(7) + "#");
        edit.Paste();
        DContainer::Position at;
        auto* last = dynamic_cast<DTxStaticString*>(edit.GetAlarm().GetLast(at));
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->GetText(), c.expected);
    }
}

TEST_F(AlarmEdit, CopiedFieldsComeBackAsFieldsAndOtherTextAsText)
{
    GoTo(4);
    Keys(Qt::Key_Right, 4, Qt::ShiftModifier);
    m_edit.Copy();
    EXPECT_EQ(QApplication::clipboard()->text(), " #--");
    Keys(Qt::Key_End);
    m_edit.Paste();
    EXPECT_EQ(m_edit.text(), "PUMP #-- BAR #--");
    EXPECT_EQ(FieldCount(), 2);

    QApplication::clipboard()->setText("XY");
    m_edit.Paste();
    EXPECT_EQ(m_edit.text(), "PUMP #-- BAR #--XY");
    EXPECT_EQ(FieldCount(), 2);

    m_edit.SelectAll();
    m_edit.Cut();
    EXPECT_EQ(m_edit.text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "PUMP #-- BAR #--XY");
}

// In Unicode mode the line shows the alarm's wide texts, and what is typed reaches the
// alarm as wide characters: without the mode it would pass through the 8-bit code page.
TEST_F(AlarmEdit, UnicodeModeShowsAndTakesWideCharacters)
{
    DProject& project = m_project.Project();
    ASSERT_EQ(project.AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(project.AddLanguage(nullptr, "Russian"), 1);
    project.GetTextTable(1)->SetUnicode(true);
    ASSERT_TRUE(project.IsUnicodeTextMode());
    DAlarm alarm;
    auto* wide = new DTxStaticString(std::u16string_view(u"\u4e2d\u6587 "), 0, 0);
    ASSERT_TRUE(alarm.AddTail(wide));
    auto numeric = std::make_unique<DTxAnaNumeric>(0, 3);
    numeric->positions.SetValue(2);
    ASSERT_TRUE(alarm.AddTail(numeric.get()));
    numeric.release();
    m_edit.SetUnicodeMode(true);
    m_edit.LoadAlarm(alarm);
    EXPECT_EQ(m_edit.text(), QString::fromStdU16String(u"\u4e2d\u6587 #-"));

    QSignalSpy modified(&m_edit, &CAlarmEdit::Modified);
    Keys(Qt::Key_End);
    // Typed as a keyboard layout delivers them: keys without a Latin key code.
    for (const char16_t character : u"\u00e9\u0416"sv) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(character)));
        QApplication::sendEvent(&m_edit, &press);
    }
    EXPECT_EQ(m_edit.text(), QString::fromStdU16String(u"\u4e2d\u6587 #-\u00e9\u0416"));
    // The static texts as the alarm keeps them, in column order.
    std::vector<std::u16string> texts;
    DContainer::Position at;
    for (DBase* child = m_edit.GetAlarm().GetFirst(at); child; child = m_edit.GetAlarm().GetNext(at))
        if (auto* string = dynamic_cast<DTxStaticString*>(child))
            texts.push_back(WideTextOf(string->GetTextField()));
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"\u4e2d\u6587 ", u"\u00e9\u0416"}));
    EXPECT_EQ(FieldCount(), 1);
    EXPECT_GE(modified.count(), 1);
}

} // namespace
} // namespace td::test
