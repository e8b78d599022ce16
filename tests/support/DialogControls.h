#pragma once
// Finds a dialog's controls by their id and clicks its standard buttons, as a user does.

#include <QDialogButtonBox>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace td::test {

// The dialog's control of the id.
template <class Widget = QWidget>
Widget* Item(QWidget* dialog, int id)
{
    auto* widget = dialog->findChild<Widget*>(QString::number(id));
    EXPECT_NE(widget, nullptr) << id;
    return widget;
}
// Clicks the dialog's standard button.
inline void Press(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
}

} // namespace td::test
