/*
 * Connects a text entry window to a paint control: typed text, font and alignment are pushed to
 * the control, and the pressed state of the buttons is read back from it. Create builds the child
 * widgets once, and OnInitDialog then fills them from the profile. Font changes, whether from the
 * dialog, a style button or the profile, go through DoChangeFont, and alignment changes go through
 * SetAlignment. The alignment member doubles as the index of the visible field, so it may change
 * only together with the field that is shown. Until created is set, the methods that touch the
 * widgets mostly return without effect.
 */
#include "CPntTextFmtBar.h"

#include "CPntCtrl.h"
#include "CatalogueProfile.h"
#include "Resources.h"
#include "SysColour.h"
#include "platform/SettingsStore.h"
#include "widgets/FontColorDialog.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>

// The bitmaps of the component live in this static library: their resources are
// registered before the first window needs them.
static void initPaintResources()
{
    // The macro declares an external function, which has to land in the global namespace, so this
    // helper stands outside td::catalogue.
    Q_INIT_RESOURCE(paint);
}

namespace td::catalogue {

namespace {

// The light grey of the bitmaps that takes the face colour.
constexpr QRgb kBitmapGrey = qRgb(192, 192, 192);

// Vertical logical resolution, used to convert between LOGFONT pixel heights and points. Without
// any screen it falls back to 96, so callers can divide by it.
int screenDpi(const QWidget* widget)
{
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? int(std::lround(screen->logicalDotsPerInchY())) : 96;
}

} // namespace

CPntTextFmtBar::CPntTextFmtBar(QWidget* parent) : CPntDlg(kTemplate, parent)
{
    initPaintResources();
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(title);
}

// The control pointer is replaced on each call, the widgets are built on the first one only. Both
// control and created are set before show(), because the restore and bitmap methods run by
// OnInitDialog do nothing while created is false.
bool CPntTextFmtBar::Create(CPntCtrl* paintControl)
{
    control = paintControl;
    hidden = false;
    if (!created) {
        buildControls();
        created = true;
    }
    show();
    return true;
}

// Index i means the same in edits, in the first three buttons and in the alignment value: 0 left,
// 1 centred, 2 right. Buttons 3 to 5 are bold, italic and underline. The order also fixes the
// control ids, 28014 to 28016 for the fields and 28017 to 28022 for the buttons.
void CPntTextFmtBar::buildControls()
{
    SetDialogSize(148, 98);
    auto* fontButton = AddControl(new QPushButton(tr("Font...")), kFontButton, QRect(2, 3, 38, 16));
    connect(fontButton, &QPushButton::clicked, this, &CPntTextFmtBar::OnFontButton);
    const int buttonX[6] = {43, 59, 75, 95, 111, 127};
    const char* const tips[6] = {"Align left", "Centre", "Align right", "Bold", "Italic", "Underline"};
    for (int i = 0; i < 6; ++i) {
        buttons[i] = AddControl(new QToolButton, kFirstButton + i, QRect(buttonX[i], 3, 16, 16));
        buttons[i]->setCheckable(true);
        buttons[i]->setToolTip(tr(tips[i]));
    }
    for (uint32_t i = 0; i < 3; ++i)
        connect(buttons[i], &QToolButton::clicked, this, [this, i] { SetAlignment(i); });
    connect(buttons[3], &QToolButton::clicked, this, &CPntTextFmtBar::OnBold);
    connect(buttons[4], &QToolButton::clicked, this, &CPntTextFmtBar::OnItalic);
    connect(buttons[5], &QToolButton::clicked, this, &CPntTextFmtBar::OnUnderline);
    const Qt::Alignment alignments[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (int i = 0; i < 3; ++i) {
        edits[i] = AddControl(new QTextEdit, kFirstEdit + i, QRect(2, 23, 144, 73));
        edits[i]->setAcceptRichText(false);
        edits[i]->document()->setDefaultTextOption(QTextOption(alignments[i]));
        connect(edits[i], &QTextEdit::textChanged, this, &CPntTextFmtBar::onChangeEdit);
    }
}

bool CPntTextFmtBar::OnInitDialog()
{
    CPntDlg::OnInitDialog();
    SetButtonBitmaps();
    RestoreFont();
    RestoreAlignment();
    return true;
}

// Centred on its owner the window would cover the picture, and a first click on the picture
// would hit its Font button: it stands to the right of the owner's window, else to its left,
// else at the screen's right edge.
void CPntTextFmtBar::PlaceWithoutStoredPosition()
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* onScreen = owner && owner->screen() ? owner->screen() : screen();
    if (!owner || !onScreen) {
        CPntDlg::PlaceWithoutStoredPosition();
        return;
    }
    const QRect work = onScreen->availableGeometry();
    const QRect beside = owner->frameGeometry();
    const QSize frame = frameGeometry().size();
    // QRect::right() is the last pixel inside, hence the + 1 here and below. With a work area of 0
    // to 1919, a frame 300 wide and an owner ending at 1700, x is 1701 and 2001 exceeds 1920. An
    // owner starting at 400 then gives x = 100; one starting at 200 leaves no room on its left, so
    // x = 1620.
    int x = beside.right() + 1;
    if (x + frame.width() > work.right() + 1)
        x = beside.left() - frame.width() >= work.left() ? beside.left() - frame.width()
                                                          : work.right() + 1 - frame.width();
    // The inner max keeps the upper bound from falling below the lower one when the window is
    // taller than the work area, since std::clamp is undefined for reversed bounds.
    const int y = std::clamp(beside.top(), work.top(), std::max(work.top(), work.bottom() + 1 - frame.height()));
    move(x, y);
}

// The argument matters on the first call only; later calls show the existing window, which keeps
// the control that Create stored.
void CPntTextFmtBar::Show(CPntCtrl* paintControl)
{
    hidden = false;
    if (created)
        show();
    else
        Create(paintControl);
}

void CPntTextFmtBar::Hide()
{
    if (!created)
        return;
    hide();
    hidden = true;
}

// Empties the hidden fields as well, since a field keeps its old text after SetAlignment has
// switched away from it.
void CPntTextFmtBar::Clear()
{
    if (!created)
        return;
    for (QTextEdit* edit : edits)
        edit->clear();
}

void CPntTextFmtBar::Copy()
{
    if (created)
        edits[alignment]->copy();
}

void CPntTextFmtBar::Cut()
{
    if (created)
        edits[alignment]->cut();
}

void CPntTextFmtBar::Paste()
{
    if (created)
        edits[alignment]->paste();
}

bool CPntTextFmtBar::IsDataAvailable()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

void CPntTextFmtBar::SetFocusOnEdit()
{
    if (created && !edits[alignment]->hasFocus())
        edits[alignment]->setFocus();
}

QTextEdit* CPntTextFmtBar::GetEditControl(uint32_t forAlignment) const
{
    return forAlignment < 3 ? edits[forAlignment] : nullptr;
}

// Moves the text and selection into the field for the new alignment and makes that field the
// visible one. Returns false, changing nothing, before Create or for a value above 2. Without a
// control the field still switches, but no format is set.
bool CPntTextFmtBar::SetAlignment(uint32_t newAlignment)
{
    if (!created || newAlignment > 2)
        return false;
    if (control) {
        // The two low format bits hold the alignment and left is both bits clear, so they are
        // cleared before the new one is set: format 0x11 with newAlignment 2 becomes 0x10 | 2 =
        // 0x12.
        const uint32_t bits = newAlignment == 1 ? DT_CENTER : newAlignment == 2 ? DT_RIGHT : 0;
        control->SetTextFormat((control->GetTextFormat() & ~3u) | bits);
    }
    // Comes before the early return because the buttons are checkable: clicking the one already
    // pressed releases it, and this presses it again.
    updateButtons();
    if (newAlignment == alignment)
        return true;
    QTextEdit* from = edits[alignment];
    QTextEdit* to = edits[newAlignment];
    // This fires textChanged while alignment still names the old field, so onChangeEdit sends the
    // control the same text it already shows.
    to->setPlainText(from->toPlainText());
    QTextCursor cursor = to->textCursor();
    // Setting the anchor first and then moving with KeepAnchor preserves the direction of the
    // selection, for instance anchor 5 with the caret at 2.
    cursor.setPosition(from->textCursor().anchor());
    cursor.setPosition(from->textCursor().position(), QTextCursor::KeepAnchor);
    to->setTextCursor(cursor);
    from->hide();
    from->setEnabled(false);
    to->setEnabled(true);
    to->show();
    to->setFocus();
    alignment = newAlignment;
    SaveAlignment();
    return true;
}

// Shows the font in the three fields and, if apply is set, hands it to the control. The buttons,
// the size in the title and the stored value are then taken from the control's font, so the
// control has to be updated before them.
void CPntTextFmtBar::DoChangeFont(const LOGFONT& logFont, bool apply)
{
    if (!created)
        return;
    font = FontFromLogFont(logFont);
    for (QTextEdit* edit : edits)
        edit->setFont(font);
    if (apply && control)
        control->SetTextFont(font);
    updateButtons();
    const int dpi = screenDpi(this);
    const int height = control ? LogFontFromFont(control->GetTextFont(), dpi).lfHeight : logFont.lfHeight;
    // A negative lfHeight is a character height in pixels, so -16 at 96 dpi gives 16 * 72 / 96 =
    // 12 points.
    const int points = int(std::lround(-double(height) * 72 / dpi));
    setWindowTitle(QStringLiteral("%1 [%2, %3pt]").arg(title, QString::fromStdString(logFont.lfFaceName)).arg(points));
    SaveFont();
}

// Stores the font the control holds, not the member font; with no control the profile stays as it
// was.
void CPntTextFmtBar::SaveFont()
{
    if (!control)
        return;
    CatalogueProfile().WriteProfileString(kSection, "Font",
                                          FormatFontValue(LogFontFromFont(control->GetTextFont(), screenDpi(this))));
}

void CPntTextFmtBar::RestoreFont()
{
    DoChangeFont(ParseFontValue(CatalogueProfile().GetProfileString(kSection, "Font", kDefaultFontValue)), true);
}

void CPntTextFmtBar::SaveAlignment()
{
    CatalogueProfile().WriteProfileInt(kSection, "Alignment", int32_t(alignment));
}

// Requires the three fields to exist, as it uses them without checking created.
void CPntTextFmtBar::RestoreAlignment()
{
    // A stored value that names no alignment reads as left.
    const int32_t stored = CatalogueProfile().GetProfileInt(kSection, "Alignment", 0);
    alignment = stored >= 0 && stored <= 2 ? uint32_t(stored) : 0;
    for (QTextEdit* edit : edits) {
        edit->hide();
        edit->setEnabled(false);
    }
    edits[alignment]->setEnabled(true);
    edits[alignment]->show();
    // The value equals the member by now, so this call only sets the control's format bits and the
    // buttons, then returns early. That is why the field is enabled and shown above.
    SetAlignment(alignment);
}

// Runs again after a palette change. It starts from the resource each time, because in an already
// tinted icon the original grey can no longer be found.
void CPntTextFmtBar::SetButtonBitmaps()
{
    if (!created)
        return;
    const QRgb face = SysColour(this, COLOR_BTNFACE).rgb();
    for (int i = 0; i < 6; ++i) {
        // In RGB32 a pixel is an opaque QRgb, so it compares directly with the qRgb constant.
        QImage bitmap = LoadBitmapResource(kFirstBitmap + uint32_t(i)).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < bitmap.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
            for (int x = 0; x < bitmap.width(); ++x) {
                if (line[x] == kBitmapGrey)
                    line[x] = face;
            }
        }
        buttons[i]->setIcon(QPixmap::fromImage(bitmap));
        buttons[i]->setIconSize(bitmap.size());
    }
}

void CPntTextFmtBar::OnFontButton()
{
    if (!control)
        return;
    FontColorDialog dialog(control->GetTextFont(), control->GetDrawColor(), this, FontColorDialog::Fonts::All);
    if (dialog.exec() != QDialog::Accepted)
        return;
    control->SetDrawColor(dialog.GetColor());
    DoChangeFont(LogFontFromFont(dialog.GetFont(), screenDpi(this)), true);
}

// Edits a copy of the control's current font and sends it through DoChangeFont, whose button
// update also overrides the check state the click produced. Focus then goes back to the field so
// typing can continue. A plain function pointer is taken, so the lambdas passed in cannot capture.
void CPntTextFmtBar::toggleStyle(void (*change)(LOGFONT&))
{
    if (!control)
        return;
    LOGFONT logFont = LogFontFromFont(control->GetTextFont(), screenDpi(this));
    change(logFont);
    DoChangeFont(logFont, true);
    SetFocusOnEdit();
}

void CPntTextFmtBar::OnBold()
{
    // Any weight other than 400 goes to 400, so a font of weight 600, which shows the button as
    // pressed, becomes regular on the first click.
    toggleStyle([](LOGFONT& logFont) { logFont.lfWeight = logFont.lfWeight == 400 ? 700 : 400; });
}

void CPntTextFmtBar::OnItalic()
{
    toggleStyle([](LOGFONT& logFont) { logFont.lfItalic = logFont.lfItalic == 1 ? 0 : 1; });
}

void CPntTextFmtBar::OnUnderline()
{
    toggleStyle([](LOGFONT& logFont) { logFont.lfUnderline = logFont.lfUnderline == 1 ? 0 : 1; });
}

// A change in any of the three fields arrives here, but the text sent is that of the current
// field.
void CPntTextFmtBar::onChangeEdit()
{
    if (control && created)
        control->SetUserText(edits[alignment]->toPlainText());
}

// Setting the check state emits no clicked signal, so this cannot re-enter the slots that call it.
// With no control the default LOGFONT and format 0 leave only "left" pressed, and the six buttons
// are disabled.
void CPntTextFmtBar::updateButtons()
{
    if (!created)
        return;
    const uint32_t format = control ? control->GetTextFormat() : 0;
    const LOGFONT logFont = control ? LogFontFromFont(control->GetTextFont(), screenDpi(this)) : LOGFONT();
    const bool pressed[6] = {(format & 3) == 0,     (format & DT_CENTER) != 0, (format & DT_RIGHT) != 0,
                             logFont.lfWeight > 400, logFont.lfItalic != 0,     logFont.lfUnderline != 0};
    for (int i = 0; i < 6; ++i) {
        buttons[i]->setChecked(pressed[i]);
        buttons[i]->setEnabled(control != nullptr);
    }
}

void CPntTextFmtBar::moveEvent(QMoveEvent* event)
{
    // The window comes up where it was left, but its moves are not stored.
    QDialog::moveEvent(event);
}

// Hidden fields are resized too, so they have the right size when SetAlignment shows them. Before
// Create the pointers are null, hence the check.
void CPntTextFmtBar::resizeEvent(QResizeEvent* event)
{
    CNSFlexDialog::resizeEvent(event);
    if (!created)
        return;
    for (QTextEdit* edit : edits) {
        const QPoint topLeft = edit->pos();
        // The left offset serves as right and bottom margin. The corner is inclusive: with width
        // 300 and x = 4 the last column is 295, leaving 296 to 299 free.
        edit->setGeometry(QRect(topLeft, QPoint(width() - topLeft.x() - 1, height() - topLeft.x() - 1)));
    }
}

// The close is refused and turned into Hide, so the widgets and their text survive for the next
// Show.
void CPntTextFmtBar::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Hide();
    if (QWidget* owner = parentWidget())
        owner->window()->activateWindow();
    if (control)
        control->SetToolMode(CPntCtrl::ToolSelect);
}

void CPntTextFmtBar::keyPressEvent(QKeyEvent* event)
{
    // Keys go to the field being typed in, Esc included: it does not end the window. A key
    // the field leaves comes back here as its parent's, and ends here.
    if (!created || forwardingKey)
        return;
    SetFocusOnEdit();
    // sendEvent delivers synchronously, so the flag covers exactly the time in which an unhandled
    // key can come back. Without it such a key would be forwarded again and again.
    forwardingKey = true;
    QCoreApplication::sendEvent(edits[alignment], event);
    forwardingKey = false;
}

void CPntTextFmtBar::focusInEvent(QFocusEvent* event)
{
    CPntDlg::focusInEvent(event);
    SetFocusOnEdit();
}

void CPntTextFmtBar::changeEvent(QEvent* event)
{
    CPntDlg::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        SetButtonBitmaps();
}

} // namespace td::catalogue
