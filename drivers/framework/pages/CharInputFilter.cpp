#include "CharInputFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class CharInputFilter : public QObject {
public:
    CharInputFilter(QLineEdit* edit, CharInputTest test, CharInputUpper upper)
        : QObject(edit), m_edit(edit), m_test(std::move(test)), m_upper(upper)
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
        const QString typed = upper(text);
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
    QString upper(const QString& text) const
    {
        QString upper = text;
        if (m_upper) {
            for (QChar& c : upper)
                c = m_upper(c);
        }
        return upper;
    }
    void Clean()
    {
        const QString text = m_edit->text();
        QString kept;
        int cursor = m_edit->cursorPosition();
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = m_upper ? m_upper(text[i]) : text[i];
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
    CharInputUpper m_upper;
};

} // namespace

QChar UpperAscii(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c;
}

void InstallCharInputFilter(QLineEdit* edit, CharInputTest test, CharInputUpper upper)
{
    new CharInputFilter(edit, std::move(test), upper);
}
