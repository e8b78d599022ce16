// The resizable dialog: registered controls follow the growth of the client area by their
// factors, from the rectangles they had at the first layout.

#include "KitFixture.h"

#include "CNSFlexDialog.h"
#include "widgets/DialogItem.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace td;
using namespace td::catalogue;

namespace {

// Ids by which the tests find the controls; kMissing gets a constraint before a control with that
// id exists.
constexpr unsigned kMover = 1001;
constexpr unsigned kStretcher = 1002;
constexpr unsigned kHalf = 1003;
constexpr unsigned kMissing = 1004;

// A constraint whose left and right edges both follow half of the growth.
class HalfConstraint : public CNSFlexHorizontalConstraint {
public:
    // Equal factors shift both edges by the same amount, so the control moves but keeps its width:
    // a growth of 50 takes x from 10 to 35.
    HalfConstraint() : CNSFlexHorizontalConstraint(0.5f, 0.5f) {}
};

// Places its controls by hand at 200 x 100, the size growth is counted from, so an expected
// rectangle is a start value plus a share of the growth. A test sets exchange and applies to
// choose what the overrides answer.
class TestDialog : public CNSFlexDialog {
public:
    explicit TestDialog(bool withMissing = false) : withMissing(withMissing)
    {
        resize(200, 100);
        auto* mover = DialogItem(new QPushButton("Mover", this), kMover);
        mover->setGeometry(150, 10, 40, 20);
        // Push buttons in a dialog are auto-default in Qt, and a focused one would take the Return
        // key; switching it off here and on Apply leaves Return to OK.
        mover->setAutoDefault(false);
        DialogItem(new QLabel("Stretcher", this), kStretcher)->setGeometry(10, 10, 100, 60);
        DialogItem(new QLabel("Half", this), kHalf)->setGeometry(10, 75, 20, 10);
        auto* apply = DialogItem(new QPushButton("Apply", this), kApplyButton);
        apply->setGeometry(150, 75, 40, 20);
        apply->setAutoDefault(false);
        auto* ok = DialogItem(new QPushButton("OK", this), 1);
        ok->setGeometry(100, 75, 40, 20);
        ok->setDefault(true);
        // accept is virtual, so the click reaches an override in a derived class although
        // QDialog's member is named.
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }

    QRect Rect(unsigned id) const { return FindDialogItem(this, int32_t(id))->geometry(); }

    bool exchange = true;
    bool applies = true;
    int applied = 0;
    bool withMissing;

protected:
    bool OnInitDialog() override
    {
        CNSFlexDialog::OnInitDialog();
        AddFlexConstraint(kMover, flexMoveX, flexFixedY);
        AddFlexConstraint(kStretcher, flexStretchX, flexStretchY);
        AddFlexConstraint(kHalf, HalfConstraint(), flexFixedY);
        if (withMissing)
            AddFlexConstraint(kMissing, flexMoveX, flexMoveY);
        return true;
    }
    bool DoDataExchange(bool) override { return exchange; }
    bool OnApplyChanges(void*) override
    {
        ++applied;
        return applies;
    }
};

} // namespace

TEST(FlexDialog, ControlsFollowTheGrowthByTheirFactors)
{
    struct Case {
        QSize size;
        QRect mover, stretcher, half;
    };
    // The cases run in order on one dialog, yet each counts from the base rectangles: at 203 wide
    // the mover is at 150 + 3, although it stood at 200 just before.
    const Case cases[] = {
        // 50 wider and 30 higher: the mover moves right only, the stretcher grows.
        {{250, 130}, {200, 10, 40, 20}, {10, 10, 150, 90}, {35, 75, 20, 10}},
        // Half of a growth of 3 is 1.5, taken as 1.
        {{203, 100}, {153, 10, 40, 20}, {10, 10, 103, 60}, {11, 75, 20, 10}},
        // Back to the base size, and below it: the base rectangles.
        {{200, 100}, {150, 10, 40, 20}, {10, 10, 100, 60}, {10, 75, 20, 10}},
        {{150, 80}, {150, 10, 40, 20}, {10, 10, 100, 60}, {10, 75, 20, 10}},
    };
    TestDialog dialog;
    dialog.show();
    for (const Case& c : cases) {
        dialog.setMinimumSize(0, 0); // the shrink case goes below the smallest size
        dialog.resize(c.size);
        EXPECT_EQ(dialog.Rect(kMover), c.mover) << c.size.width();
        EXPECT_EQ(dialog.Rect(kStretcher), c.stretcher) << c.size.width();
        EXPECT_EQ(dialog.Rect(kHalf), c.half) << c.size.width();
    }
}

TEST(FlexDialog, CannotBeMadeSmallerThanAtItsFirstShow)
{
    TestDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.minimumSize(), QSize(200, 100));
    dialog.resize(120, 60);
    EXPECT_EQ(dialog.size(), QSize(200, 100));
}

TEST(FlexDialog, MinimisedDialogMovesNothing)
{
    TestDialog dialog;
    dialog.show();
    dialog.setWindowState(Qt::WindowMinimized);
    // 60 wider than the base, so a layout done now would put the mover at 210.
    dialog.resize(260, 140);
    ASSERT_TRUE(dialog.isMinimized());
    EXPECT_EQ(dialog.Rect(kMover), QRect(150, 10, 40, 20));
    dialog.setWindowState(Qt::WindowNoState);
    // The base survives the minimised resize: 150 + 50 gives 200.
    dialog.resize(250, 100);
    EXPECT_EQ(dialog.Rect(kMover), QRect(200, 10, 40, 20));
}

TEST(FlexDialog, UnknownControlKeepsLayoutUntilItExists)
{
    TestDialog dialog(true);
    dialog.show();
    dialog.resize(250, 130);
    // One constraint without its control holds back the whole layout, so even the mover stays put.
    EXPECT_EQ(dialog.Rect(kMover), QRect(150, 10, 40, 20));
    // Once the control exists, the next resize lays everything out from the rectangles
    // captured then.
    DialogItem(new QLabel("Late", &dialog), kMissing)->setGeometry(0, 0, 10, 10);
    // Growth still counts from 200 x 100, not from the size at which the late control appeared: 60
    // across and 30 down, which takes it from (0, 0) to (60, 30).
    dialog.resize(260, 130);
    EXPECT_EQ(dialog.Rect(kMover), QRect(210, 10, 40, 20));
    EXPECT_EQ(dialog.Rect(kMissing), QRect(60, 30, 10, 10));
}

TEST(FlexDialog, ApplyButtonFollowsModifiedAndApplies)
{
    TestDialog dialog;
    dialog.show();
    auto* apply = qobject_cast<QPushButton*>(FindDialogItem(&dialog, CNSFlexDialog::kApplyButton));
    EXPECT_FALSE(apply->isEnabled());
    dialog.SetModified(true);
    EXPECT_TRUE(apply->isEnabled());

    // A refused apply keeps the data modified.
    dialog.applies = false;
    // The refusal also leaves the button enabled, otherwise the second click below would do
    // nothing.
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_EQ(dialog.applied, 1);
    EXPECT_TRUE(dialog.IsModified());
    dialog.applies = true;
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_EQ(dialog.applied, 2);
    EXPECT_FALSE(dialog.IsModified());
    EXPECT_FALSE(apply->isEnabled());
}

TEST(FlexDialog, OkEndsOnlyWhenExchangeAndSubjectTakeTheData)
{
    struct Case {
        bool exchange, applies, closes;
    };
    // Each case needs a new dialog, because an accepted one is hidden and keeps its result.
    for (const Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        TestDialog dialog;
        dialog.show();
        dialog.exchange = c.exchange;
        dialog.applies = c.applies;
        // QDialog answers Return by clicking the default button, so this takes the same path as a
        // click on OK.
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_EQ(dialog.isVisible(), !c.closes) << c.exchange << c.applies;
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.closes);
    }
}

TEST(FlexDialog, WithoutApplyButtonSetModifiedOnlyStoresTheFlag)
{
    CNSFlexDialog dialog;
    dialog.SetModified(true);
    EXPECT_TRUE(dialog.IsModified());
}
