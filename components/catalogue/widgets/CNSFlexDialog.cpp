/*
 * Runs the life of a resizable dialog: one-time setup at the first show, layout on each resize,
 * and the transfer of data on OK and Apply. OK and Apply both run DoDataExchange and then
 * OnApplyChanges, and a refusal by either leaves the dialog open and its modified state unchanged.
 */
#include "CNSFlexDialog.h"

#include "widgets/DialogItem.h"

#include <QAbstractButton>
#include <QResizeEvent>

namespace td::catalogue {

CNSFlexDialog::CNSFlexDialog(QWidget* parent, void* subject)
    : QDialog(parent), constraintList(std::make_unique<CNSFlexConstraintList>(this)), subject(subject)
{
}

CNSFlexDialog::~CNSFlexDialog() = default;

void CNSFlexDialog::AddFlexConstraint(unsigned controlId, const CNSFlexHorizontalConstraint& horizontal,
                                      const CNSFlexVerticalConstraint& vertical)
{
    constraintList->AddConstraint(controlId, horizontal, vertical);
}

bool CNSFlexDialog::OnApplyChanges(void*)
{
    return true;
}

void CNSFlexDialog::SetModified(bool value)
{
    modified = value;
    if (QWidget* apply = FindDialogItem(this, kApplyButton))
        apply->setEnabled(value);
}

void CNSFlexDialog::setVisible(bool visible)
{
    if (visible && !initialised) {
        // Set before the call, so that showing the dialog from within OnInitDialog does not run
        // the setup again.
        initialised = true;
        OnInitDialog();
        // Looked up after OnInitDialog, so an Apply button created there is connected too.
        if (auto* apply = qobject_cast<QAbstractButton*>(FindDialogItem(this, kApplyButton)))
            connect(apply, &QAbstractButton::clicked, this, &CNSFlexDialog::OnApply);
    }
    QDialog::setVisible(visible);
}

bool CNSFlexDialog::OnInitDialog()
{
    minTrackWidth = width();
    minTrackHeight = height();
    setMinimumSize(minTrackWidth, minTrackHeight);
    constraintList->SetClientBaseSize(width(), height());
    SetModified(false);
    return true;
}

bool CNSFlexDialog::DoDataExchange(bool)
{
    return true;
}

void CNSFlexDialog::OnOK()
{
    // Calls the base class directly: the accept() of this class leads back here and would recurse
    // without end.
    if (DoDataExchange(true) && OnApplyChanges(subject))
        QDialog::accept();
}

void CNSFlexDialog::OnApply()
{
    if (DoDataExchange(true) && OnApplyChanges(subject))
        SetModified(false);
}

void CNSFlexDialog::OnSize(bool minimised, int width, int height)
{
    // A minimised window's size says nothing about the layout, so the controls stay where they
    // are.
    if (!minimised)
        constraintList->PositionControls(width, height);
}

void CNSFlexDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    OnSize(isMinimized(), event->size().width(), event->size().height());
}

} // namespace td::catalogue
