/*
 * Holds the image being edited and handles its loading, zoom, scrolling, selection, commands and
 * messages to the owner. Points pass through three systems: image pixels (IP), the zoomed image
 * with its border (LP) and the scrolled viewport (DP); drawing goes IP to LP to DP and mouse input
 * the other way. The loaders hand their data to image and then call Reset, which drops the undo
 * list and fits the selection and scroll bars to the result. A change of magnification or origin
 * has to be followed by new scroll ranges.
 */
#include "CPntCtrl.h"

#include "CDib.h"
#include "CommandHost.h"
#include "PntHandleSize.h"
#include "Resources.h"
#include "SysColour.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>
#include <cstring>
#include <map>
#include <string>

namespace td::catalogue {

namespace {

// The status text of each tool mode.
const char* const kStatusTexts[] = {
    "",
    "Adjusts the selection rectangle for the image.",
    "Drag and drop the selected area within the image.",
    "Increases or decreases the magnification of the image.",
    "Fills an area.",
    "Draws using a pen with the current width.",
    "Erases using an eraser with the current width.",
    "Select a colour from the image",
    "Draws a line using the current pen width and colour.",
    "Draws text using the current pen colour.",
    "Paints with the airbrush in the current colour.",
    "Draws a rectangle using the current pen width and colour.",
    "Draws a rounded rectangle using the current pen width and colour.",
    "Draws an ellipse using the current pen width and colour.",
    "Draws a filled rectangle using the current pen width and colour.",
    "Draws a filled rounded rectangle using the current pen width and colour.",
    "Draws a filled ellipse using the current pen width and colour.",
};

} // namespace

// Gives each name a number that stays the same while the program runs. Numbers follow the order of
// first use: the first name gets 0xC000 and the next 0xC001. They can differ from one run to
// another, so they must not be stored.
int RegisterNotifyCode(const char* name)
{
    static std::map<std::string, int> codes;
    // For a known name emplace adds nothing and returns the existing entry, so the newly computed
    // number is dropped.
    const auto [entry, added] = codes.emplace(name, 0xC000 + int(codes.size()));
    (void)added;
    return entry->second;
}

// The levels must stay in ascending order, as GetNextMagLevel takes the first match from either
// end.
const int CPntCtrl::kMagnificationLevels[8] = {10, 50, 100, 200, 300, 400, 500, 600};

int CPntCtrl::ImageChangedCode()
{
    return RegisterNotifyCode("_PAINT_CONTROL_IMAGE_CHANGED_");
}

int CPntCtrl::MagnificationChangedCode()
{
    return RegisterNotifyCode("_PAINT_CONTROL_MAG_CHANGED_");
}

int CPntCtrl::ColourSamplerCode()
{
    return RegisterNotifyCode("_PAINT_CONTROL_COLOUR_SAMPLER");
}

int CPntCtrl::ModeChangedCode()
{
    return RegisterNotifyCode("_PAINT_CONTROL_MODE_CHANGED");
}

CPntCtrl::CPntCtrl(QWidget* parent, uintptr_t id) : QAbstractScrollArea(parent), controlId(id), textBar(this)
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    // Qt does not clear the background with this attribute, so painting has to cover the whole
    // viewport.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse moves then arrive without a pressed button too.
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // actionTriggered comes from the user's scrolling and not from setValue, so setting a bar's
    // position in code does not call onScroll.
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { onScroll(Qt::Horizontal, action); });
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { onScroll(Qt::Vertical, action); });
    ResetSelectionRect();
}

CPntCtrl::~CPntCtrl()
{
    ClearStatusMessage();
    ClearUndoList();
}

bool CPntCtrl::SetBitmap(const BITMAPINFOHEADER& header, const RGBQUAD* colors, const uint8_t* bits)
{
    const bool loaded = image.SetBitmap(header, colors, bits);
    // Reset runs after a failed load too, here and in the other loaders, so the undo list is lost
    // either way and the selection fits whatever image holds now.
    Reset();
    return loaded;
}

bool CPntCtrl::SetBitmap(const QImage& bitmap)
{
    const bool loaded = image.SetBitmap(bitmap);
    Reset();
    return loaded;
}

bool CPntCtrl::SetBitmap(uint32_t resourceId)
{
    return SetBitmap(LoadBitmapResource(resourceId));
}

// Takes the header and colour table from the packed copy but the pixels from the dib itself. Both
// lengths are checked before any pointer into them is passed on.
bool CPntCtrl::SetBitmapFromCDib(const CDib& dib)
{
    const std::vector<uint8_t> packed = dib.MakeCFDIBHandle();
    bool loaded = false;
    if (packed.size() >= sizeof(BITMAPINFOHEADER)) {
        BITMAPINFOHEADER header;
        // The header is copied out because a byte buffer promises no alignment for its fields.
        std::memcpy(&header, packed.data(), sizeof header);
        const size_t tableBytes = size_t(CDIBSection::NumColorEntries(header.biBitCount)) * sizeof(RGBQUAD);
        // A negative height marks rows stored from the top down, so its absolute value gives the
        // number of rows.
        const size_t needed = size_t(CDIBSection::BytesPerLine(header.biWidth, header.biBitCount)) *
                              size_t(std::abs(header.biHeight));
        // The pixels lie at the file's pixel offset, which may leave a gap after the table.
        if (packed.size() >= header.biSize + tableBytes && dib.GetBitsLength() >= needed)
            loaded = image.SetBitmap(header, reinterpret_cast<const RGBQUAD*>(packed.data() + header.biSize),
                                     dib.GetBits());
    }
    Reset();
    return loaded;
}

bool CPntCtrl::CreateBitmap(int width, int height, int planes, int bitsPerPixel, const uint8_t* bits,
                            const PALETTEINFO* palette)
{
    const bool created = image.CreateBitmap(width, height, planes, bitsPerPixel, bits, palette);
    Reset();
    return created;
}

bool CPntCtrl::Load(const QString& path)
{
    const bool loaded = image.Load(path);
    Reset();
    return loaded;
}

bool CPntCtrl::Save(const QString& path)
{
    // Saving does not call Reset, so the undo list, the selection and the changed flag stay as
    // they are.
    const bool saved = image.Save(path);
    viewport()->update();
    return saved;
}

void CPntCtrl::Reset()
{
    // This comes down to clearing the undo list; the owner gets no image-changed message for a
    // newly loaded image.
    SetImageChanged(false);
    ResetSelectionRect();
    ResetScrollBars();
    viewport()->update();
}

// The two directions differ: true notifies the owner on every call, even when the flag was already
// set, while false sends nothing and drops the undo list.
void CPntCtrl::SetImageChanged(bool changed)
{
    imageChanged = changed;
    if (changed)
        OnImageChanged();
    else
        ClearUndoList();
}

void CPntCtrl::SetMagnification(int percent)
{
    magnification = percent * 0.01;
    // Passing the current setting keeps the mode and only works out the border again, which
    // depends on the new magnification.
    CentreImage(centreImage);
    ResetScrollBars();
    OnMagnificationChanged();
    viewport()->update();
}

// Returns the nearest level strictly above or below percent, or -1 at the end of the table. From
// 120, up gives 200 and down gives 100; from 600, up gives -1. A negative percent stands for the
// current magnification.
int CPntCtrl::GetNextMagLevel(int percent, bool up) const
{
    if (percent < 0)
        percent = GetMagnification();
    if (up) {
        for (const int level : kMagnificationLevels) {
            if (level > percent)
                return level;
        }
        return -1;
    }
    for (auto level = std::rbegin(kMagnificationLevels); level != std::rend(kMagnificationLevels); ++level) {
        if (*level < percent)
            return *level;
    }
    return -1;
}

// Fits the whole image into the client area by taking the smaller of the two ratios. With no
// origin offset, a 200 by 100 image in 400 by 300 usable pixels gives min(2, 3) = 2. The factor
// need not be one of the fixed levels. The owner is notified and 1 returned even when the
// magnification was left alone.
int CPntCtrl::SetMagnificationToFillWindow()
{
    viewport()->update();
    // The client area as if no scroll bar were shown.
    const QSize client = contentsRect().size();
    const int imageWidth = image.GetWidth() + origin.x();
    const int imageHeight = image.GetHeight() + origin.y();
    const int room = 2 * kHandleSize + 1;
    // A client area no wider or higher than its borders leaves the magnification alone: a
    // factor of 0 or less would leave the control inert.
    if (image.IsValid() && imageWidth > 0 && imageHeight > 0 && client.width() > room && client.height() > room)
        magnification = std::min(double(client.width() - room) / imageWidth, double(client.height() - room) / imageHeight);
    ResetScrollBars();
    CentreImage(centreImage);
    OnMagnificationChanged();
    return 1;
}

void CPntCtrl::CentreImage(bool on)
{
    centreImage = on;
    // The border is never less than the handle size, which leaves room for handles around the
    // image at any zoom.
    borderOffset = QPoint(kHandleSize, kHandleSize);
    if (on) {
        const QSize display = ImageDisplaySize();
        const QSize client = viewport()->size();
        // Half of the free space goes before the image: a display width of 300 in a client width
        // of 500 adds 100. An image larger than the viewport adds 0, so its start stays reachable
        // by scrolling.
        borderOffset += QPoint(std::max(0, (client.width() - display.width()) / 2),
                               std::max(0, (client.height() - display.height()) / 2));
    }
    viewport()->update();
}

void CPntCtrl::SetOrigin(int x, int y)
{
    origin = QPoint(x, y);
    ResetScrollBars();
    viewport()->update();
}

void CPntCtrl::SetShowGrid(bool show, unsigned minMagnification)
{
    showGrid = show;
    gridMinMagnification = minMagnification;
    viewport()->update();
}

QSize CPntCtrl::ImageDisplaySize() const
{
    // The origin is in image pixels and so is scaled with the image, whereas the handle border on
    // both sides keeps its size at every zoom.
    return QSize(int((image.GetWidth() + origin.x()) * magnification) + 2 * kHandleSize,
                 int((image.GetHeight() + origin.y()) * magnification) + 2 * kHandleSize);
}

// With magnification 2, no origin and a border offset of 4, image x = 10 gives 10 x 2 + 4 = 24;
// LPtoIP takes 24 back to 10.
QPoint CPntCtrl::IPtoLP(QPoint point) const
{
    return QPoint(int((point.x() + origin.x()) * magnification), int((point.y() + origin.y()) * magnification)) +
           borderOffset;
}

QSize CPntCtrl::IPtoLP(QSize size) const
{
    // A size has no position, so neither origin nor border is added.
    return QSize(int(size.width() * magnification), int(size.height() * magnification));
}

QRect CPntCtrl::IPtoLP(const QRect& rect) const
{
    const QPoint topLeft = IPtoLP(rect.topLeft());
    // The far corner is computed from width and height because QRect::bottomRight() lies one pixel
    // inside. A rectangle 3 wide at x = 0 with magnification 2 then spans 0 to 6 before the border
    // is added, and neighbouring rectangles meet without a gap.
    const QPoint bottomRight = IPtoLP(QPoint(rect.x() + rect.width(), rect.y() + rect.height()));
    return RectFromEdges(topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y());
}

QPoint CPntCtrl::LPtoIP(QPoint point) const
{
    // Guards the division below; such a magnification maps every point to (0, 0).
    if (magnification <= 0)
        return {};
    // The conversion to int cuts toward zero, so at magnification 2 a point one pixel before the
    // border gives -0.5 and thus 0, not -1. Callers that need to know whether a point lies on the
    // image cannot tell from this result alone.
    return QPoint(int((point.x() - borderOffset.x()) / magnification) - origin.x(),
                  int((point.y() - borderOffset.y()) / magnification) - origin.y());
}

QSize CPntCtrl::LPtoIP(QSize size) const
{
    if (magnification <= 0)
        return {0, 0};
    return QSize(int(size.width() / magnification), int(size.height() / magnification));
}

QRect CPntCtrl::LPtoIP(const QRect& rect) const
{
    const QPoint topLeft = LPtoIP(rect.topLeft());
    const QPoint bottomRight = LPtoIP(QPoint(rect.x() + rect.width(), rect.y() + rect.height()));
    return RectFromEdges(topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y());
}

QPoint CPntCtrl::LPtoDP(QPoint point) const
{
    // A bar's value counts only while its direction has a scroll range, so a value left over from
    // a larger image does not shift anything.
    return point - QPoint(horzScrollRange > 0 ? horizontalScrollBar()->value() : 0,
                          vertScrollRange > 0 ? verticalScrollBar()->value() : 0);
}

QSize CPntCtrl::LPtoDP(QSize size) const
{
    const QPoint shifted = LPtoDP(QPoint(size.width(), size.height()));
    return QSize(shifted.x(), shifted.y());
}

QRect CPntCtrl::LPtoDP(const QRect& rect) const
{
    // Scrolling moves a rectangle but does not resize it, so only the corner is converted.
    return QRect(LPtoDP(rect.topLeft()), rect.size());
}

QPoint CPntCtrl::DPtoLP(QPoint point) const
{
    // The exact inverse of LPtoDP as long as the bars do not move between the two calls.
    return point + QPoint(horzScrollRange > 0 ? horizontalScrollBar()->value() : 0,
                          vertScrollRange > 0 ? verticalScrollBar()->value() : 0);
}

QSize CPntCtrl::DPtoLP(QSize size) const
{
    const QPoint shifted = DPtoLP(QPoint(size.width(), size.height()));
    return QSize(shifted.x(), shifted.y());
}

QRect CPntCtrl::DPtoLP(const QRect& rect) const
{
    return QRect(DPtoLP(rect.topLeft()), rect.size());
}

void CPntCtrl::SetTransparent(bool on)
{
    transparent = on;
    viewport()->update();
}

void CPntCtrl::SetTransparentColor(COLORREF color)
{
    transparentColor = color;
    // The colour is stored in either case; while transparency is off no repaint is needed, and
    // SetTransparent repaints when it is switched on.
    if (transparent)
        viewport()->update();
}

void CPntCtrl::SetShowSelectionRect(bool on)
{
    showSelectionRect = on;
    viewport()->update();
}

void CPntCtrl::ResetSelectionRect()
{
    // The selection is kept in image pixels, so zooming and scrolling leave it valid. Without an
    // image it is the null rectangle.
    selectionRect = image.IsValid() ? QRect(0, 0, image.GetWidth(), image.GetHeight()) : QRect();
}

// Answers for the same five ids that OnCommand carries out, so a command added to one belongs in
// the other. False means that the id is not handled here.
bool CPntCtrl::OnUpdateCommand(CCmdUI& update)
{
    switch (update.m_nID) {
    case ID_EDIT_UNDO:
        update.Enable(CanUndo() != 0);
        return true;
    case ID_EDIT_REDO:
        update.Enable(CanRedo() != 0);
        return true;
    case ID_EDIT_COPY:
    case ID_EDIT_CUT:
        update.Enable(CanCutOrCopy());
        return true;
    case ID_EDIT_PASTE:
        update.Enable(IsDataAvailable() != 0);
        return true;
    default:
        return false;
    }
}

// True says that the id was recognised, not that anything changed: an undo with an empty list
// still returns true.
bool CPntCtrl::OnCommand(uint32_t id)
{
    switch (id) {
    case ID_EDIT_UNDO:
        Undo();
        return true;
    case ID_EDIT_REDO:
        Redo();
        return true;
    case ID_EDIT_COPY:
        Copy();
        return true;
    case ID_EDIT_CUT:
        Cut();
        return true;
    case ID_EDIT_PASTE:
        Paste();
        return true;
    default:
        return false;
    }
}

void CPntCtrl::SetTrackerFeedback(const QRect& deviceRect, int thickness, bool eraseLast)
{
    // With eraseLast the new rectangle replaces all earlier ones; without it they pile up until
    // ClearTrackerFeedback. The rectangles are in viewport coordinates and do not follow later
    // scrolling.
    if (eraseLast)
        feedback.clear();
    feedback.push_back({deviceRect, thickness});
    viewport()->update();
}

void CPntCtrl::ClearTrackerFeedback()
{
    feedback.clear();
    viewport()->update();
}

// The image, magnification and colour sample handlers below all end here and differ only in the
// code. The header carries the control and its id, by which the owner can tell several controls
// apart.
void CPntCtrl::SendMessageToOwner(int code)
{
    NMHDR header{this, controlId, code};
    SendNotify(this, header);
}

QString CPntCtrl::GetStatusMessage(int mode) const
{
    // The mode is the index into kStatusTexts, so the order of that table is fixed by the mode
    // numbers: 8 gives the line text. Mode 0 has an empty text, and a mode outside 0 to 16 gives a
    // null string.
    if (mode < 0 || mode >= int(std::size(kStatusTexts)))
        return {};
    return QString::fromUtf8(kStatusTexts[mode]);
}

void CPntCtrl::OnSetStatusMessage(const QString& text)
{
    // Without a current host the text is dropped, so the control also works outside a frame with a
    // status line.
    if (CommandHost* host = CommandHost::Current())
        host->SetMessageText(text);
}

void CPntCtrl::ClearStatusMessage()
{
    // The idle text is asked for each time instead of being kept here, so a change to it in the
    // host takes effect.
    if (CommandHost* host = CommandHost::Current())
        OnSetStatusMessage(host->IdleText());
}

void CPntCtrl::OnImageChanged()
{
    SendMessageToOwner(ImageChangedCode());
}

void CPntCtrl::OnMagnificationChanged()
{
    SendMessageToOwner(MagnificationChangedCode());
}

void CPntCtrl::OnColourSampleChanged()
{
    SendMessageToOwner(ColourSamplerCode());
}

QRect CPntCtrl::imageDeviceRect() const
{
    // Takes the image's full area through both conversions, so the result includes origin, border,
    // zoom and scroll position. It holds only until one of these changes and should be asked for
    // again after that.
    return LPtoDP(IPtoLP(QRect(0, 0, image.GetWidth(), image.GetHeight())));
}

} // namespace td::catalogue
