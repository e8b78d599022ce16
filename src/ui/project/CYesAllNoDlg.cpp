/*
 * Lays out the question icon and text above a row of three buttons built from one table of labels
 * and results. A click ends the dialog with that button's Result value, so callers compare what
 * exec() returns with Result and not with QDialog::Accepted.
 */
#include "ui/project/CYesAllNoDlg.h"

#include "ui/shell/TextCodec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace td {

CYesAllNoDlg::CYesAllNoDlg(const std::string& caption, const std::string& text, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(FromAnsi(caption));
    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(size, size));
    auto* question = new QLabel(FromAnsi(text), this);
    question->setObjectName("questionText");
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(question, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const std::pair<const char*, Result> answers[] = {{"&Yes", Yes}, {"&All", All}, {"&No", No}};
    for (const auto& [label, result] : answers) {
        auto* button = new QPushButton(label, this);
        // Push buttons in a dialog are auto-default unless told otherwise; with that off for All
        // and No, Enter answers Yes even while one of them has the focus.
        button->setAutoDefault(result == Yes);
        button->setDefault(result == Yes);
        connect(button, &QPushButton::clicked, this, [this, result = result] { done(result); });
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

} // namespace td
