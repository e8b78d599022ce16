/*
 * Puts the caller's question to the user with three buttons, each of which closes the dialog with
 * its own Result value as the dialog's result code.
 */
#include "ui/dialogs/CSymbolAlreadyExistDlg.h"

#include "ui/shell/TextCodec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace td {

CSymbolAlreadyExistDlg::CSymbolAlreadyExistDlg(const std::string& question, QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Question");
    auto* text = new QLabel(FromAnsi(question), this);
    text->setObjectName("1552");
    auto* buttons = new QHBoxLayout;
    // One row per button: its label, the number used as its object name, and the result it closes
    // with.
    const struct {
        const char* label;
        int id;
        Result result;
    } answers[] = {{"&Overwrite", 1553, Overwrite}, {"&Rename", 758, Rename}, {"&Skip", 1554, Skip}};
    for (const auto& answer : answers) {
        auto* button = new QPushButton(answer.label, this);
        button->setObjectName(QString::number(answer.id));
        // No default button: Enter must not answer for the user.
        button->setAutoDefault(false);
        // The result is captured by value, because the table is gone by the time a button is
        // clicked.
        connect(button, &QPushButton::clicked, this, [this, result = answer.result] { done(result); });
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
}

} // namespace td
