#include "CharInputFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The filters upper-case as the C library does: the letters a-z only. A small letter of
// another alphabet stays small, and the upper-case classes, which leave it out, refuse it
// rather than take its capital.
QChar upperAscii(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c;
}

QString upperAscii(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper)
        c = upperAscii(c);
    return upper;
}

class CharInputFilter : public QObject {
public:
    CharInputFilter(QLineEdit* edit, CharInputTest test, bool upperCase)
        : QObject(edit), m_edit(edit), m_test(std::move(test)), m_upperCase(upperCase)
    {
        edit->installEventFilter(this);
        // Pastes come by key, by the context menu and by dropping; every edit of the user
        // ends here, and typed characters have already passed the test.
        QObject::connect(edit, &QLineEdit::textEdited, this, [this] { Clean(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_edit || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Control combinations (the paste key among them), navigation and control
        // characters (backspace, return, escape) pass unchanged.
        if ((key->modifiers() & Qt::ControlModifier) || text.isEmpty() || text[0].unicode() < 32)
            return false;
        const QString typed = m_upperCase ? upperAscii(text) : text;
        for (const QChar c : typed) {
            if (!m_test(c)) {
                QApplication::beep();
                return true;
            }
        }
        if (typed != text) {
            m_edit->insert(typed);
            return true;
        }
        return false;
    }

private:
    void Clean()
    {
        const QString text = m_edit->text();
        QString kept;
        int cursor = m_edit->cursorPosition();
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = m_upperCase ? upperAscii(text[i]) : text[i];
            if (m_test(c))
                kept += c;
            else if (i < m_edit->cursorPosition())
                --cursor;
        }
        if (kept != text) {
            m_edit->setText(kept);
            m_edit->setCursorPosition(cursor);
        }
    }

    QLineEdit* m_edit;
    CharInputTest m_test;
    bool m_upperCase;
};

} // namespace

void InstallCharInputFilter(QLineEdit* edit, CharInputTest test, bool upperCase)
{
    new CharInputFilter(edit, std::move(test), upperCase);
}
