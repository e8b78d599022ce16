// Controls that follow their window's size, and the headers of a tabbed list, on real
// widgets.
#include "ui/dialogs/UIRubberBandDlgMgr.h"
#include "ui/dialogs/UITabbedListBoxMgr.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace td;

TEST(ResizeManager, ControlsFollowGrowthByTheirFactorsAndTheListHeadersThatFit)
{
    QWidget owner;
    owner.resize(300, 200);
    auto* list = new QListWidget(&owner);
    list->setGeometry(10, 40, 200, 120);
    auto* group = new QGroupBox(&owner);
    group->setGeometry(220, 100, 70, 90);
    // Inside the group box: its place is the window's, whatever its group box does.
    auto* button = new QWidget(group);
    button->setGeometry(5, 10, 60, 20);
    std::vector<QWidget*> headers;
    for (const int left : {10, 70, 200}) {
        headers.push_back(new QLabel("Column", &owner));
        headers.back()->setGeometry(left, 20, 50, 16);
    }
    UIRubberBandDlgMgr manager(&owner, QRect(0, 0, 300, 200));
    manager.AddControl(list, 0, 1, 0, 1);
    manager.AddControl(group, 0.5, 0.5, 1, 0);
    manager.AddControl(button, 0, 0, 1, 0);
    manager.AddTabbedListBoxMgr(std::make_unique<UITabbedListBoxMgr>(list, headers));

    const struct {
        int cx, cy;
        QRect list, group, button;
        bool thirdHeader;
    } cases[] = {
        {300, 200, {10, 40, 200, 120}, {220, 100, 70, 90}, {225, 110, 60, 20}, false},
        // Halves are cut towards zero: 25 of 51.
        {351, 230, {10, 40, 251, 150}, {245, 130, 95, 90}, {225, 140, 60, 20}, true},
        // Smaller than at first: everything stays at its registered place.
        {200, 100, {10, 40, 200, 120}, {220, 100, 70, 90}, {225, 110, 60, 20}, false},
        {301, 150, {10, 40, 201, 120}, {220, 100, 70, 90}, {225, 110, 60, 20}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cx) + "x" + std::to_string(c.cy));
        manager.OnSize(c.cx, c.cy);
        EXPECT_EQ(list->geometry(), c.list);
        EXPECT_EQ(group->geometry(), c.group);
        EXPECT_EQ(QRect(button->mapTo(&owner, QPoint(0, 0)), button->size()), c.button);
        EXPECT_FALSE(headers[0]->isHidden());
        EXPECT_FALSE(headers[1]->isHidden());
        EXPECT_EQ(headers[2]->isHidden(), !c.thirdHeader);
    }
}
