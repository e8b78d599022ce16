#pragma once
// The node entry chooser of the PiC pages as a user works it: the spin's arrows, and a
// number typed into the entry edit that is taken when the edit loses the focus.

#include "PageControls.h"

#include <QFocusEvent>
#include <QToolButton>

class PicSheetTest : public PlcSheetTest {
protected:
    static void ClickSpin(QDialog* sheet, int page, int spinId, bool up)
    {
        QWidget* spin = PageControl<QWidget>(sheet, page, spinId);
        auto* arrow = spin ? spin->findChild<QToolButton*>(up ? "up" : "down") : nullptr;
        ASSERT_NE(arrow, nullptr);
        arrow->click();
    }
    static void TypeAndLeave(QDialog* sheet, int page, int editId, const QString& text)
    {
        PageEnter(sheet, page, editId, text);
        QFocusEvent leave(QEvent::FocusOut);
        QApplication::sendEvent(PageControl(sheet, page, editId), &leave);
    }
    // Entry number, node id and checksum as the page shows them.
    static QStringList Shown(QDialog* sheet, int page, int numberId, int nodeId, int checksumId)
    {
        return {PageText(sheet, page, numberId), PageText(sheet, page, nodeId), PageText(sheet, page, checksumId)};
    }
};
