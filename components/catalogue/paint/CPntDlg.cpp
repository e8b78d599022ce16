/*
 * Stores a dialog's frame corner and client size on each move or resize and brings them back when
 * the dialog is initialised. The flag placed links the two halves: it stays false until
 * OnInitDialog has restored or centred the dialog, and until then move and resize events save
 * nothing. Controls and the dialog's own size are given in dialog units and mapped to pixels here.
 */
#include "CPntDlg.h"

#include "CatalogueProfile.h"
#include "MapDialogRect.h"
#include "platform/SettingsStore.h"

#include <QGuiApplication>
#include <QScreen>

namespace td::catalogue {

CPntDlg::CPntDlg(uint32_t templateId, QWidget* parent) : CNSFlexDialog(parent), templateId(templateId) {}

std::string CPntDlg::ProfileSection(uint32_t templateId)
{
    return "PaintDlg:" + std::to_string(templateId);
}

bool CPntDlg::OnInitDialog()
{
    CNSFlexDialog::OnInitDialog();
    RestoreWindowPosition();
    placed = true;
    return true;
}

bool CPntDlg::SaveWindowPosition()
{
    // The frame's top-left corner and the dialog's size: what move and resize take back.
    CatalogueProfile().WriteProfileStrings(ProfileSection(templateId), {{"X", std::to_string(x())},
                                                                       {"Y", std::to_string(y())},
                                                                       {"Width", std::to_string(width())},
                                                                       {"Height", std::to_string(height())}});
    return true;
}

bool CPntDlg::RestoreWindowPosition()
{
    const SettingsStore& profile = CatalogueProfile();
    const std::string section = ProfileSection(templateId);
    // A missing value reads as -1, so an empty section fails the size test below. X and Y are not
    // tested for sign, because a screen left of or above the primary one has negative coordinates.
    const QRect stored(profile.GetProfileInt(section, "X", -1), profile.GetProfileInt(section, "Y", -1),
                       profile.GetProfileInt(section, "Width", -1), profile.GetProfileInt(section, "Height", -1));
    // Only a whole rectangle on one screen is used: one partly off every screen, or never
    // stored, leaves the dialog centred on its owner.
    if (stored.width() > 0 && stored.height() > 0) {
        for (const QScreen* screen : QGuiApplication::screens()) {
            if (screen->availableGeometry().contains(stored)) {
                move(stored.topLeft());
                resize(stored.size());
                return true;
            }
        }
    }
    PlaceWithoutStoredPosition();
    return true;
}

void CPntDlg::PlaceWithoutStoredPosition()
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect around = owner ? owner->geometry()
                               : (screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), size()));
    // Only the position changes, not the size. An 800 x 600 owner at (100, 100) has its centre at
    // (499, 399), which puts a 300 x 200 dialog at (350, 300).
    QRect centred(QPoint(0, 0), size());
    centred.moveCenter(around.center());
    move(centred.topLeft());
}

void CPntDlg::moveEvent(QMoveEvent* event)
{
    CNSFlexDialog::moveEvent(event);
    if (placed)
        SaveWindowPosition();
}

void CPntDlg::resizeEvent(QResizeEvent* event)
{
    CNSFlexDialog::resizeEvent(event);
    if (placed)
        SaveWindowPosition();
}

void CPntDlg::SetDialogSize(int width, int height)
{
    resize(MapDialogSize(this, QSize(width, height)));
}

void CPntDlg::placeControl(QWidget* widget, const QRect& units)
{
    // The parent comes first because setGeometry counts from the parent's corner.
    widget->setParent(this);
    widget->setGeometry(MapDialogRect(this, units));
}

} // namespace td::catalogue
