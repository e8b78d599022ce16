/*
 * Wraps either a line edit or a plain text edit in a hidden widget and turns its keys and focus
 * changes into one end of the edit. The constructor makes just one of the two and leaves the other
 * pointer null, so the methods choose their branch by m_text. The window shows the widget, fills
 * it with SetText and clears cancelled; from then on the event filter does the work. Escape and
 * Enter merely move the focus, and the FocusOut that follows reads the text, hides the widget and
 * calls EndLabelEdit.
 */
#include "CCatEditLabel.h"

#include "CCatWnd.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QVBoxLayout>

namespace td::catalogue {

CCatEditLabel::CCatEditLabel(CCatWnd& window, bool multiLine, int id) : QWidget(&window), m_window(window)
{
    setObjectName(QString::number(id));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* editor = nullptr;
    if (multiLine) {
        m_text = new QPlainTextEdit(this);
        m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_text->document()->setDocumentMargin(1);
        QTextOption centred = m_text->document()->defaultTextOption();
        centred.setAlignment(Qt::AlignHCenter);
        m_text->document()->setDefaultTextOption(centred);
        editor = m_text;
    } else {
        m_line = new QLineEdit(this);
        m_line->setAlignment(Qt::AlignHCenter);
        editor = m_line;
    }
    editor->setFont(window.font());
    editor->installEventFilter(this);
    layout->addWidget(editor);
    // Focus given to this widget goes on to the inner editor, whose loss of it the filter then
    // sees.
    setFocusProxy(editor);
    hide();
}

QWidget* CCatEditLabel::Editor() const
{
    return m_text ? static_cast<QWidget*>(m_text) : m_line;
}

QString CCatEditLabel::Text() const
{
    // Line breaks typed into the label are kept as the catalogue keeps them.
    return m_text ? m_text->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")) : m_line->text();
}

void CCatEditLabel::SetText(const QString& text)
{
    if (m_text) {
        QString plain = text;
        // The editor works with bare newlines; Text() turns them back, so "a\r\nb" survives the
        // round trip.
        m_text->setPlainText(plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        m_text->selectAll();
        m_text->ensureCursorVisible();
    } else {
        m_line->setText(text);
        m_line->selectAll();
    }
}

bool CCatEditLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Editor())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
        if (key->key() == Qt::Key_Escape) {
            // Set before the focus moves, because the FocusOut runs this filter again from within
            // setFocus and reads the flag there.
            cancelled = true;
            m_window.setFocus(Qt::OtherFocusReason);
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && plain) {
            m_window.setFocus(Qt::OtherFocusReason);
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_text) {
            // Enter with a modifier breaks the line.
            m_text->insertPlainText(QStringLiteral("\n"));
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && isVisible()) {
        const QString text = Text();
        const bool discard = cancelled;
        // Hiding comes before the hand-over: isVisible() is then false, so a further FocusOut
        // during EndLabelEdit does not end the edit twice.
        hide();
        m_window.EndLabelEdit(text, discard);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace td::catalogue
