#pragma once
// Replaces the text of a line edit as a user does: focus it, select all, then type over the
// selection, or press Delete for an empty text.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QTest>

namespace td::test {

inline void Type(QLineEdit* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

} // namespace td::test
