/*
 * Edits an icon held by the paint control; the dialog keeps no copy, and the preview is painted
 * straight from the control's image. The constructor builds the controls, so an icon can be loaded
 * before the dialog runs, while OnInitDialog sets the magnification and creates the tool palette.
 * After that the control's notifications refresh palette and preview, and the event loop's idle
 * moments refresh the palette alone. The placeholder and preview labels stay hidden and serve only
 * for their geometry.
 */
#include "CPntIconEditDlg.h"

#include "CPntToolCtrl.h"
#include "SysColour.h"

#include "CDib.h"

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSizeGrip>

namespace td::catalogue {

namespace {

constexpr int kIconSide = 32;
// The system's border width around the preview static.
constexpr int kBorder = 1;

} // namespace

CPntIconEditDlg::CPntIconEditDlg(QWidget* parent) : CPntDlg(kTemplate, parent)
{
    setWindowTitle(tr("Icon Editor"));
    // QDialog's built-in grip is off because the dialog places a QSizeGrip of its own as an item
    // with an id.
    setSizeGripEnabled(false);
    SetDialogSize(300, 169);
    auto* ok = AddControl(new QPushButton(tr("OK")), 1, QRect(242, 7, 51, 14));
    auto* cancel = AddControl(new QPushButton(tr("Cancel")), 2, QRect(242, 22, 51, 14));
    placeholder = AddControl(new QLabel(tr("Toolbar goes here")), kPlaceholder, QRect(7, 7, 55, 155));
    placeholder->hide();
    paintCtrl = AddControl(new CPntCtrl(nullptr, kPaintCtrl), kPaintCtrl, QRect(75, 6, 159, 147));
    paintCtrl->setFrameShape(QFrame::Box);
    preview = AddControl(new QLabel(tr("Icon Preview")), kPreview, QRect(255, 55, 32, 32));
    preview->hide();
    sizeGrip = AddControl(new QSizeGrip(this), kSizeGrip, QRect(285, 157, 15, 12));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CPntIconEditDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CPntIconEditDlg::reject);
    connect(paintCtrl, &CPntCtrl::Notify, this, [this](NMHDR& header, LRESULT*) { OnNotify(header); });
    paintCtrl->SetTransparent(true);
}

CPntIconEditDlg::~CPntIconEditDlg()
{
    // QObject would drop the connection too, but only after this class's members are gone.
    // Disconnecting again after hideEvent does no harm.
    disconnect(idle);
}

// The steps build on each other: load the picture, give it a colour table at unchanged size if it
// has none, then apply the mask. The mask step's result is returned as it is, and an earlier
// failure returns 0 without undoing the steps before it.
int CPntIconEditDlg::SetIcon(const QImage& colour, const QImage& mask)
{
    if (!paintCtrl->SetBitmap(colour))
        return 0;
    CDIBSection& image = paintCtrl->GetDIBsection();
    // The paint tools and the transparency colour need a colour table.
    if (image.GetColorTableSize() == 0 && !image.Resize(image.GetWidth(), image.GetHeight(), 1, 8))
        return 0;
    return paintCtrl->SetTransparencyFromMask(mask);
}

int CPntIconEditDlg::SetIconFromDIBs(const CDib* colour, const CDib* mask)
{
    // A null colour picture returns 0 before the control is touched.
    if (!colour || !paintCtrl->SetBitmapFromCDib(*colour))
        return 0;
    CDIBSection& image = paintCtrl->GetDIBsection();
    if (image.GetColorTableSize() == 0 && !image.Resize(image.GetWidth(), image.GetHeight(), 1, 8))
        return 0;
    return paintCtrl->SetTransparencyFromCDib(mask);
}

bool CPntIconEditDlg::OnInitDialog()
{
    CPntDlg::OnInitDialog();
    paintCtrl->SetMagnification(kMagnification);
    // A client area that shows the whole icon with the frame's room around it.
    const int side = kIconSide * kMagnification / 100 + 2 * CPntRectTracker::HandleDrawSize + 2;
    // resize takes the outer size, so the frame's margins are added to the wanted client side: 32
    // * 700 / 100 = 224 pixels for the icon, plus a handle's width on both sides and 2.
    const QMargins frame = paintCtrl->contentsMargins();
    paintCtrl->resize(side + frame.left() + frame.right(), side + frame.top() + frame.bottom());
    paintCtrl->SetToolMode(CPntCtrl::ToolPen);
    paintCtrl->SetShowGrid(true, 600);
    paintCtrl->CentreImage(true);

    // The unique_ptr lets go only once Create succeeds. On failure the palette is deleted and
    // toolPalette stays null, which is why its users test it.
    auto palette = std::make_unique<CPntToolCtrl>(this);
    palette->SetNoMagnificationButtons(true);
    if (palette->Create(this, paintCtrl, kToolPalette, false)) {
        toolPalette = palette.release();
        toolPalette->setGeometry(placeholder->geometry());
        toolPalette->show();
        refreshPalette();
    }
    // 32 + 2 - 1 = 33 pixels. This becomes the rectangle that GetPreviewRect returns and
    // drawPreview stretches the image into.
    const int previewSide = kIconSide + 2 * kBorder - 1;
    preview->resize(previewSide, previewSide);
    paintCtrl->Reset();
    // The keys go to the icon from the start: the clipboard, undo and the text tool's typing.
    paintCtrl->setFocus(Qt::OtherFocusReason);

    AddFlexConstraint(1, flexMoveX, flexFixedY);
    AddFlexConstraint(2, flexMoveX, flexFixedY);
    AddFlexConstraint(kPreview, flexMoveX, flexFixedY);
    AddFlexConstraint(kSizeGrip, flexMoveX, flexMoveY);
    AddFlexConstraint(kPaintCtrl, flexStretchX, flexStretchY);
    // Idle work: the palette follows the paint control whenever the event loop waits.
    idle = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        // The connection is made while the dialog is still being initialised, so the event loop
        // can wait before it is on screen.
        if (isVisible())
            refreshPalette();
    });
    return true;
}

void CPntIconEditDlg::hideEvent(QHideEvent* event)
{
    CPntDlg::hideEvent(event);
    disconnect(idle);
}

void CPntIconEditDlg::OnSize(bool minimised, int width, int height)
{
    CPntDlg::OnSize(minimised, width, height);
    // The palette exists only after OnInitDialog has created it, and a size can arrive earlier.
    if (toolPalette)
        toolPalette->update();
}

void CPntIconEditDlg::refreshPalette()
{
    if (toolPalette)
        toolPalette->OnUpdateCmdUI(this, true);
}

void CPntIconEditDlg::OnNotify(const NMHDR& header)
{
    if (header.code == CPntCtrl::ImageChangedCode() || header.code == CPntCtrl::ColourSamplerCode() ||
        header.code == CPntCtrl::ModeChangedCode()) {
        refreshPalette();
        UpdatePreview();
    }
}

QRect CPntIconEditDlg::GetPreviewRect() const
{
    return preview->geometry();
}

void CPntIconEditDlg::UpdatePreview()
{
    // The repainted area must take in the black frame as well. For a preview 33 wide at x the
    // frame's lines lie at x - 2 and x + 35, and the area runs from x - 3 to x + 36.
    if (!paintCtrl->GetDIBsection().IsValid())
        return;
    // The preview with its frame, drawn at once.
    repaint(GetPreviewRect().adjusted(-3, -3, 4, 4));
}

void CPntIconEditDlg::paintEvent(QPaintEvent* event)
{
    CPntDlg::paintEvent(event);
    QPainter painter(this);
    // The face is filled before the preview, which would otherwise be painted over.
    painter.fillRect(rect(), SysColour(this, COLOR_BTNFACE));
    drawPreview(painter);
}

void CPntIconEditDlg::drawPreview(QPainter& painter)
{
    const CDIBSection& image = paintCtrl->GetDIBsection();
    if (!image.IsValid())
        return;
    const QRect area = GetPreviewRect();
    const COLORREF clear = paintCtrl->GetTransparentColor();
    // Without a chosen transparent colour there is nothing to leave out, so the image is drawn
    // opaque even with transparency on.
    if (!paintCtrl->GetTransparent() || clear == kNoColor) {
        image.Stretch(painter, area.topLeft(), area.size());
    } else {
        // Transparent pixels show the dialog's face.
        painter.fillRect(area.adjusted(0, 0, 1, 1), SysColour(this, COLOR_BTNFACE));
        image.StretchTransparent(painter, area.topLeft(), area.size(), clear);
    }
    // A black frame two pixels out.
    const QRect frame = area.adjusted(-2, -2, 3, 3);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // hence the pixel taken off: 37 is passed to cover 38.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

} // namespace td::catalogue
