#pragma once
// The access letters ("&" before a letter) that two shown controls of one window share:
// Alt and such a letter only moves between the two, never runs or reaches either at once.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <map>
#include <set>
#include <string>

namespace td::test {

inline QChar AccessLetterOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&' && text[i + 1] != '&')
            return text[i + 1].toLower();
        if (text[i] == '&')
            ++i;
    }
    return {};
}

// Pairs "first text / second text" of the window's visible buttons, labels and groups.
inline std::set<std::string> SharedAccessLetters(const QWidget& window)
{
    std::map<QChar, QString> seen;
    std::set<std::string> shared;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window))
            continue;
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            text = button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(control))
            text = label->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(control))
            text = group->title();
        const QChar letter = AccessLetterOf(text);
        if (!letter.isNull() && !seen.emplace(letter, text).second)
            shared.insert((seen[letter] + " / " + text).toStdString());
    }
    return shared;
}

// The texts of the window's visible labels that hold an access letter but lead to no
// control: such a label shows its "&" instead of the underlined letter.
inline std::set<std::string> LabelsShowingTheirAmpersand(const QWidget& window)
{
    std::set<std::string> shown;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window) && !AccessLetterOf(label->text()).isNull() && !label->buddy())
            shown.insert(label->text().toStdString());
    }
    return shown;
}

} // namespace td::test
