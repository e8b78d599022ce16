#pragma once
// Types text into a widget key by key, as a keyboard sends it: characters beyond ASCII
// come without a key code of their own.

#include <QString>
#include <QTest>
#include <QWidget>

namespace td::test {

inline void TypeKeys(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace td::test
