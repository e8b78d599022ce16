#pragma once
// Clicks a check box or radio button where a user clicks it: on its indicator at the left
// end (a click in the middle of a wide button misses its indicator and its text).

#include <QAbstractButton>
#include <QTest>

namespace td::test {

inline void ClickIndicator(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

} // namespace td::test
