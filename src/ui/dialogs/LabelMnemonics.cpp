#include "ui/dialogs/LabelMnemonics.h"

#include <QLabel>

namespace td {

namespace {

// The first control after the label in the focus chain, up to where the chain comes back
// round to root (the chain is a ring: what lies beyond that point comes before the label).
QWidget* controlAfter(QWidget& root, QLabel& label)
{
    for (QWidget* next = label.nextInFocusChain(); next && next != &label && next != &root;
         next = next->nextInFocusChain()) {
        if (!root.isAncestorOf(next))
            continue;
        if ((next->focusPolicy() & Qt::TabFocus) && !qobject_cast<QLabel*>(next))
            return next;
    }
    return nullptr;
}

QString withoutMnemonic(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

} // namespace

void BindLabelMnemonics(QWidget& root)
{
    for (QLabel* label : root.findChildren<QLabel*>()) {
        if (label->buddy() || !label->text().contains('&') || Qt::mightBeRichText(label->text()))
            continue;
        if (QWidget* control = controlAfter(root, *label))
            label->setBuddy(control);
        else
            label->setText(withoutMnemonic(label->text()));
    }
}

} // namespace td
