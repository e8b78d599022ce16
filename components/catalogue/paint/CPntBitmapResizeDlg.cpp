/*
 * Runs the dialog on a set of members that outlive its fields. SetAttributes fills the members,
 * OnInitDialog shows them, and DoDataExchange moves them to the controls (false) or checks the
 * controls and takes them back (true). The getters read the members only, so they give the earlier
 * values until an exchange back has succeeded. The depth is held as an index into the two tables
 * below.
 */
#include "CPntBitmapResizeDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace td::catalogue {

namespace {

// Both tables are indexed by depthIndex, so their order must agree with each other and with the
// switch in SetAttributes.
const char* const kDepthTexts[] = {"Monochrome", "16 Colors", "256 Colors", "High Color", "True Color", "32 bit Colour"};
constexpr int kDepthBits[] = {1, 4, 8, 16, 24, 32};

} // namespace

CPntBitmapResizeDlg::CPntBitmapResizeDlg(QWidget* parent) : CPntDlg(kTemplate, parent)
{
    setWindowTitle(tr("Enter Bitmap Dimensions"));
    SetDialogSize(172, 82);
    auto* widthLabel = AddControl(new QLabel(tr("&Width:")), kWidthLabel, QRect(7, 10, 28, 10));
    widthEdit = AddControl(new QLineEdit, kWidthEdit, QRect(41, 8, 37, 12));
    auto* heightLabel = AddControl(new QLabel(tr("&Height:")), kHeightLabel, QRect(7, 27, 31, 10));
    heightEdit = AddControl(new QLineEdit, kHeightEdit, QRect(41, 25, 37, 12));
    cropCheck = AddControl(new QCheckBox(tr("Crop to selection rectangle")), kCropCheck, QRect(6, 43, 118, 14));
    auto* depthLabel = AddControl(new QLabel(tr("&Colors:")), -1, QRect(7, 63, 31, 10));
    // The drop-down list's closed height; its list opens below.
    depthCombo = AddControl(new QComboBox, kDepthCombo, QRect(41, 60, 77, 12));
    widthLabel->setBuddy(widthEdit);
    heightLabel->setBuddy(heightEdit);
    depthLabel->setBuddy(depthCombo);
    auto* ok = AddControl(new QPushButton(tr("OK")), 1, QRect(114, 7, 50, 14));
    auto* cancel = AddControl(new QPushButton(tr("Cancel")), 2, QRect(114, 24, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CPntBitmapResizeDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CPntBitmapResizeDlg::reject);
    // Unlike toggled, clicked is not emitted by setChecked, so filling the box in DoDataExchange
    // does not run this handler.
    connect(cropCheck, &QCheckBox::clicked, this, &CPntBitmapResizeDlg::OnUseSelectionCheck);
}

void CPntBitmapResizeDlg::SetAttributes(int newWidth, int newHeight, int bitsPerPixel)
{
    // Only members change here; the controls receive them in OnInitDialog, so this has to be
    // called before the dialog opens.
    bitmapWidth = newWidth;
    bitmapHeight = newHeight;
    switch (bitsPerPixel) {
    case 1: depthIndex = 0; break;
    case 4: depthIndex = 1; break;
    case 16: depthIndex = 3; break;
    case 24: depthIndex = 4; break;
    case 32: depthIndex = 5; break;
    // Any other depth is shown as 256 Colors.
    default: depthIndex = 2; break;
    }
}

int CPntBitmapResizeDlg::GetBitsPerPixel() const
{
    // Index 2 and any index outside the table, such as the -1 of a list without a choice, give 8
    // bits.
    return depthIndex >= 0 && depthIndex < 6 && depthIndex != 2 ? kDepthBits[depthIndex] : 8;
}

bool CPntBitmapResizeDlg::OnInitDialog()
{
    CPntDlg::OnInitDialog();
    DoDataExchange(false);
    for (const char* text : kDepthTexts)
        depthCombo->addItem(tr(text));
    // The index is set again because DoDataExchange ran while the list was still empty and could
    // select nothing.
    depthCombo->setCurrentIndex(depthIndex);
    if (!cropEnabled)
        cropCheck->setEnabled(false);
    return true;
}

// Writes side only on success. Empty text, text that is not a number and a number too large for an
// int get the first message; 0 or 4097 gets the second.
bool CPntBitmapResizeDlg::takeSide(QLineEdit* edit, int& side)
{
    bool number = false;
    const int value = edit->text().trimmed().toInt(&number);
    if (!number) {
        QMessageBox::warning(this, windowTitle(), tr("Please enter an integer."));
    } else if (value < 1 || value > kMaxSide) {
        QMessageBox::warning(this, windowTitle(), tr("Please enter an integer between 1 and %1.").arg(kMaxSide));
    } else {
        side = value;
        return true;
    }
    edit->setFocus();
    edit->selectAll();
    return false;
}

bool CPntBitmapResizeDlg::DoDataExchange(bool save)
{
    if (!save) {
        widthEdit->setText(QString::number(bitmapWidth));
        heightEdit->setText(QString::number(bitmapHeight));
        cropCheck->setChecked(cropToSelection);
        depthCombo->setCurrentIndex(depthIndex);
        return true;
    }
    // A cropped image takes the selection's size: the fields are not used then.
    int newWidth = bitmapWidth;
    int newHeight = bitmapHeight;
    // The sides are read into locals, so a bad height leaves the stored width unchanged as well. A
    // bad width ends the check at once, and the user sees one message at a time.
    if (!cropCheck->isChecked() && (!takeSide(widthEdit, newWidth) || !takeSide(heightEdit, newHeight)))
        return false;
    bitmapWidth = newWidth;
    bitmapHeight = newHeight;
    cropToSelection = cropCheck->isChecked();
    depthIndex = depthCombo->currentIndex();
    return true;
}

void CPntBitmapResizeDlg::OnUseSelectionCheck()
{
    cropToSelection = cropCheck->isChecked();
    // This relies on the labels and fields of both sides having consecutive ids, 28007 to 28010.
    for (int id = kWidthLabel; id <= kHeightEdit; ++id)
        FindDialogItem(this, id)->setEnabled(!cropToSelection);
}

} // namespace td::catalogue
