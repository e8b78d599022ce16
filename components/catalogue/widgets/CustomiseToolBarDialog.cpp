/*
 * Edits a tool bar's layout through two lists that mirror it. Add, Remove and Move follow one
 * path: copy the bar's buttons, alter the copy, hand it back with SetButtons, report it with
 * OnToolBarChange and rebuild both lists with Fill. A row of the current list therefore equals the
 * button's index on the bar, and these edits rely on that. The bar is told that adjusting begins
 * and ends by the dialog's construction and destruction.
 */
#include "CustomiseToolBarDialog.h"

#include "CCustToolBar.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace td::catalogue {

namespace {

// Each list item keeps its index in the loaded layout under this role, or kSeparatorEntry for a
// separator.
constexpr int kLoadedIndex = Qt::UserRole;
constexpr int kSeparatorEntry = -1;

QString buttonLabel(const CCustToolBar& bar, int loadedIndex)
{
    TBBUTTON button;
    QString text;
    // The separator entry is tested first, so that -1 is not passed to GetButtonInfo as an index.
    if (loadedIndex == kSeparatorEntry || !bar.GetButtonInfo(loadedIndex, button, text) || (button.fsStyle & TBSTYLE_SEP))
        return "Separator";
    return text.isEmpty() ? QString("Command %1").arg(button.idCommand) : text;
}

} // namespace

CustomiseToolBarDialog::CustomiseToolBarDialog(CCustToolBar& bar, QWidget* parent)
    : QDialog(parent ? parent : &bar), bar(bar), available(new QListWidget), current(new QListWidget)
{
    setWindowTitle("Customize Toolbar");
    auto* layout = new QGridLayout(this);
    auto* availableLabel = new QLabel("A&vailable buttons:");
    availableLabel->setBuddy(available);
    auto* currentLabel = new QLabel("&Toolbar buttons:");
    currentLabel->setBuddy(current);
    layout->addWidget(availableLabel, 0, 0);
    layout->addWidget(currentLabel, 0, 2);
    layout->addWidget(available, 1, 0);
    layout->addWidget(current, 1, 2);
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    struct Action {
        const char* text;
        QStyle::StandardPixmap icon;
        const char* tip;
        QVBoxLayout* column;
        void (CustomiseToolBarDialog::*run)();
    };
    // A null run marks a button that is wired further down by its caption, because it closes the
    // dialog, calls the bar or needs a step.
    const Action actions[] = {
        {"&Add ->", QStyle::SP_ArrowRight, "Puts the chosen button on the tool bar", middle, &CustomiseToolBarDialog::Add},
        {"<- &Remove", QStyle::SP_ArrowLeft, "Takes the chosen button off the tool bar", middle, &CustomiseToolBarDialog::Remove},
        {"&Close", QStyle::SP_DialogCloseButton, "Closes the dialog", right, nullptr},
        {"R&eset", QStyle::SP_BrowserReload, "Restores the tool bar as it was (with Ctrl: as it was loaded)", right,
         &CustomiseToolBarDialog::Reset},
        {"&Help", QStyle::SP_DialogHelpButton, "Help on customising the tool bar", right, nullptr},
        {"Move &Up", QStyle::SP_ArrowUp, "Moves the chosen button one place forward", right, nullptr},
        {"Move &Down", QStyle::SP_ArrowDown, "Moves the chosen button one place back", right, nullptr},
    };
    for (const Action& action : actions) {
        auto* button = new QPushButton(style()->standardIcon(action.icon), action.text);
        button->setToolTip(action.tip);
        // QDialog lets Enter press an auto-default button; with this off, Enter in a list does not
        // set off an edit.
        button->setAutoDefault(false);
        action.column->addWidget(button);
        if (action.run)
            connect(button, &QPushButton::clicked, this, action.run);
    }
    middle->addStretch();
    right->addStretch();
    layout->addLayout(middle, 1, 1);
    layout->addLayout(right, 1, 3);
    // The buttons belong to the dialog once their columns are in its layout.
    connect(Button("&Close"), &QPushButton::clicked, this, &QDialog::accept);
    connect(Button("&Help"), &QPushButton::clicked, &bar, &CCustToolBar::CustomiseHelp);
    connect(Button("Move &Up"), &QPushButton::clicked, this, [this] { Move(-1); });
    connect(Button("Move &Down"), &QPushButton::clicked, this, [this] { Move(1); });
    resize(520, 320);
    bar.BeginAdjust();
    Fill();
}

CustomiseToolBarDialog::~CustomiseToolBarDialog()
{
    // Pairs with BeginAdjust in the constructor. The bar is held by reference, so it must outlive
    // the dialog.
    bar.EndAdjust();
}

QPushButton* CustomiseToolBarDialog::Button(const QString& text) const
{
    // The whole caption is compared, ampersand included. A caption changed in the constructor's
    // table must change in its lookups too, or they get null and the button is left unconnected.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void CustomiseToolBarDialog::Fill()
{
    // The bar's buttons by their place in the loaded layout; the loaded buttons not on the
    // bar are available, and a separator always is.
    const std::vector<TBBUTTON> onBar = bar.GetButtons();
    const std::vector<TBBUTTON>& loaded = bar.GetLoadedButtons();
    current->clear();
    available->clear();
    auto addItem = [this](QListWidget* list, int loadedIndex) {
        auto* item = new QListWidgetItem(buttonLabel(bar, loadedIndex), list);
        item->setData(kLoadedIndex, loadedIndex);
    };
    // With loaded commands 10, 11, a separator and 12, and a bar holding 12 and a separator, the
    // current list gets the indices 3 and -1, and the available list gets -1, 0 and 1.
    for (const TBBUTTON& button : onBar) {
        const auto found = std::find_if(loaded.begin(), loaded.end(), [&](const TBBUTTON& l) {
            return !(button.fsStyle & TBSTYLE_SEP) && l.idCommand == button.idCommand;
        });
        // A button whose command is not in the loaded layout is listed as a separator as well.
        addItem(current, found == loaded.end() ? kSeparatorEntry : int(found - loaded.begin()));
    }
    addItem(available, kSeparatorEntry);
    for (size_t i = 0; i < loaded.size(); ++i) {
        const bool isOn = std::any_of(onBar.begin(), onBar.end(), [&](const TBBUTTON& b) {
            return !(b.fsStyle & TBSTYLE_SEP) && b.idCommand == loaded[i].idCommand;
        });
        if (!(loaded[i].fsStyle & TBSTYLE_SEP) && !isOn)
            addItem(available, int(i));
    }
}

void CustomiseToolBarDialog::Add()
{
    QListWidgetItem* item = available->currentItem();
    if (!item)
        return;
    const int loadedIndex = item->data(kLoadedIndex).toInt();
    TBBUTTON button;
    QString text;
    if (loadedIndex == kSeparatorEntry) {
        button.fsStyle = TBSTYLE_SEP;
    } else if (!bar.GetButtonInfo(loadedIndex, button, text)) {
        return;
    }
    std::vector<TBBUTTON> layout = bar.GetButtons();
    // The new button goes before the chosen row, or at the end when none is chosen: with row 1
    // chosen, it becomes button 1 and the old button 1 becomes 2.
    const int at = current->currentRow() < 0 ? int(layout.size()) : current->currentRow();
    layout.insert(layout.begin() + at, button);
    bar.SetButtons(layout);
    bar.OnToolBarChange();
    Fill();
    // Fill has cleared the list and its current row with it, so the row is chosen only afterwards.
    current->setCurrentRow(at);
}

void CustomiseToolBarDialog::Remove()
{
    const int row = current->currentRow();
    std::vector<TBBUTTON> layout = bar.GetButtons();
    // The row is checked against the bar's own layout, since that is what it indexes.
    if (row < 0 || row >= int(layout.size()))
        return;
    layout.erase(layout.begin() + row);
    bar.SetButtons(layout);
    bar.OnToolBarChange();
    Fill();
}

void CustomiseToolBarDialog::Move(int step)
{
    const int row = current->currentRow();
    std::vector<TBBUTTON> layout = bar.GetButtons();
    const int to = row + step;
    // Both ends are tested: the first button moved up gives -1 and is left alone, while no chosen
    // row (-1) moved down would give a valid 0, so the row needs its own test.
    if (row < 0 || to < 0 || to >= int(layout.size()))
        return;
    std::swap(layout[size_t(row)], layout[size_t(to)]);
    bar.SetButtons(layout);
    bar.OnToolBarChange();
    Fill();
    current->setCurrentRow(to);
}

void CustomiseToolBarDialog::Reset()
{
    // The modifier is read during the click, while Ctrl is still held; it selects the layout the
    // bar was loaded with.
    bar.Reset(QApplication::keyboardModifiers() & Qt::ControlModifier);
    Fill();
}

} // namespace td::catalogue
