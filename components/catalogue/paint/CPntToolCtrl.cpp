/*
 * Builds a tool palette and keeps it in step with a paint control. One table supplies the buttons,
 * their images, tooltips and tools; Create turns it into bar items and lays four combo widgets
 * over separator gaps. Commands enter through OnCmdMsg and choices in the combos through OnNotify,
 * and both end in calls on the control. State flows back in OnUpdateCmdUI and OnUpdateButtons,
 * which read the control afresh. Whenever the bar moves, resizes or loses buttons,
 * RepositionControls has to put the combos back over their gaps.
 */
#include "CPntToolCtrl.h"

#include "CPntCtrl.h"
#include "COOLCOMBOHDR.h"
#include "CommandHost.h"
#include "Resources.h"

#include <QCursor>
#include <QHelpEvent>
#include <QToolTip>

namespace td::catalogue {

namespace {

// One palette position. Command 0 marks a separator.
struct ButtonEntry {
    uint32_t command;
    const char* tooltip;
    // The tool the button chooses; -1 for none.
    int tool;
};

// Position matters: Create uses the index as image number, and GetTooltip computes it as command
// minus kFirstCommand. The separator therefore takes the place of 52788, which keeps 52795 at
// index 27, the image its picker is given in SetupToolbarControls. Inserting or removing a row
// shifts both.
const ButtonEntry kButtonTable[29] = {
    {52768, "Cut", -1},
    {52769, "Copy", -1},
    {52770, "Paste", -1},
    {52771, "Clear", -1},
    {52772, "Undo", -1},
    {52773, "Redo", -1},
    {52774, "Magnify", CPntCtrl::ToolMagnify},
    {52775, "Size to fit window", -1},
    {52776, "Resize", -1},
    {52777, "Select Area", CPntCtrl::ToolSelect},
    {52778, "Select Color", CPntCtrl::ToolColourPick},
    {52779, "Flood Fill", CPntCtrl::ToolFloodFill},
    {52780, "Add Text", CPntCtrl::ToolText},
    {52781, "Air brush", CPntCtrl::ToolAirBrush},
    {52782, "", -1},
    {52783, "Freehand Erase", CPntCtrl::ToolEraser},
    {52784, "Freehand Draw", CPntCtrl::ToolPen},
    {52785, "Line", CPntCtrl::ToolLine},
    {52786, "Eraser width", -1},
    {52787, "Pen Width", -1},
    {0, "Separator1", -1},
    {52789, "Rectangle", CPntCtrl::ToolRectangle},
    {52790, "Rounded Rectangle", CPntCtrl::ToolRoundRect},
    {52791, "Ellipse", CPntCtrl::ToolEllipse},
    {52792, "Filled Rectangle", CPntCtrl::ToolFilledRect},
    {52793, "Filled Rounded Rectangle", CPntCtrl::ToolFilledRoundRect},
    {52794, "Filled Ellipse", CPntCtrl::ToolFilledEllipse},
    {52795, "Foreground Color", -1},
    {52796, "Transparency Color", -1},
};

constexpr int kTooltipLength = 80;
const QColor kLightGrey(192, 192, 192);
// Palette-relative red: the colour bars' transparent colour.
const QColor kPickerMask(255, 0, 0);

// Returns -1 both for a command that chooses no tool and for one not in the table, so callers test
// for >= 0.
int toolOf(uint32_t command)
{
    for (const ButtonEntry& entry : kButtonTable) {
        if (entry.command == command)
            return entry.tool;
    }
    return -1;
}

// The first count standard colours, at most 16; a count of zero or less gives an empty table.
std::vector<ColourTableEntry> standardColours(int count)
{
    std::vector<ColourTableEntry> table;
    for (int i = 0; i < count && i < 16; ++i)
        table.push_back({CPntCtrl::kStandardColours[i].colour, CPntCtrl::kStandardColours[i].name});
    return table;
}

} // namespace

CPntToolCtrl::CPntToolCtrl(QWidget* parent, uintptr_t id) : CToolBarEx(parent, id)
{
    SetPaddingRows();
}

// Row counts at which CalcDynamicLayout makes a floating palette one button height taller.
bool CPntToolCtrl::SetPaddingRows()
{
    paddingRows = {6, 7, 10, 11};
    return true;
}

bool CPntToolCtrl::SetupButtonInfo()
{
    buttons.clear();
    for (const ButtonEntry& entry : kButtonTable)
        buttons.push_back({entry.command, QString::fromUtf8(entry.tooltip).left(kTooltipLength)});
    return true;
}

// SetNoMagnificationButtons has to be called earlier, since its flag is acted on here. The steps
// depend on each other: the button list feeds SetButtons, the button size is read once the bitmap
// is set, and SetupToolbarControls derives the gap widths from that size. On a false return the
// palette is left partly set up.
bool CPntToolCtrl::Create(QWidget* parent, CPntCtrl* control, uint32_t bitmapId, bool gripper)
{
    setParent(parent);
    setWindowTitle(tr("Tools"));
    paintCtrl = control;
    showGripper = gripper;
    SetShowGripper(gripper);
    if (!SetupButtonInfo())
        return false;
    std::vector<uint32_t> commands;
    for (const Button& button : buttons)
        commands.push_back(button.command);
    SetButtons(commands);
    if (!SetBitmap(LoadBitmapResource(bitmapId), kLightGrey))
        return false;
    buttonSize = GetButtonSize();
    for (int i = 0; i < GetCount(); ++i)
        SetButtonInfo(i, int(buttons[size_t(i)].command), buttons[size_t(i)].command == 0 ? TBBS_SEPARATOR : TBSTYLE_BUTTON,
                      i);
    if (!SetupToolbarControls(bitmapId))
        return false;
    SetRows(rows);
    connect(this, &CToolBar::Notify, this, &CPntToolCtrl::OnNotify);
    if (noMagnificationButtons) {
        // The index is looked up for each command because every deletion shifts the buttons behind
        // it. The buttons vector keeps its entries, so tooltips are still found by command.
        for (const uint32_t command : {ID_MAGNIFY, ID_FIT, ID_RESIZE})
            DeleteButton(CommandToIndex(int(command)));
        rows = 10;
        SetRows(rows);
    }
    // Deleting buttons and changing the rows moves the gaps, while the combos still stand where
    // SetupToolbarControls put them.
    RepositionControls();
    SetFlatLook(IsFlatLook());
    return true;
}

bool CPntToolCtrl::SetupToolbarControls(uint32_t bitmapId)
{
    // These counts have to match the lengths of kPenWidths and kEraserWidths, because OnSelectOK
    // uses them as the bounds for indexing those arrays.
    penWidthCount = 5;
    eraserWidthCount = 4;
    // The list points at member widgets. They are parented to the bar below, yet are destroyed as
    // members before the QWidget base would delete its children.
    embeddedControls = {{ID_ERASER_WIDTH, &eraserWidthCombo},
                        {ID_PEN_WIDTH, &penWidthCombo},
                        {ID_FOREGROUND, &colourPicker},
                        {ID_TRANSPARENCY, &transparencyPicker}};
    // A pair of gaps fills exactly three button widths. The second takes the remainder so that an
    // odd width loses no pixel: for 25, w1 is 37 and w2 is 38, together 75.
    const int w1 = buttonSize.width() * 3 / 2;
    const int w2 = buttonSize.width() * 3 - w1;
    for (const auto& [id, control] : embeddedControls) {
        const int index = CommandToIndex(int(id));
        const bool first = id == ID_ERASER_WIDTH || id == ID_FOREGROUND;
        SetButtonInfo(index, int(id), TBBS_SEPARATOR, first ? w1 : w2);
        control->setParent(this);
        control->setGeometry(GetItemRect(index));
        control->show();
        // The cast is unchecked, here and in SetFlatLook, so whatever is added to embeddedControls
        // has to derive from CCoolCombo.
        connect(static_cast<CCoolCombo*>(control), &CCoolCombo::Notify, this, &CPntToolCtrl::OnNotify);
    }
    eraserWidthCombo.SetImageFromBitmap(bitmapId, 16, 18, kLightGrey);
    eraserWidthCombo.SetCaptionName(tr("Eraser Width"));
    eraserWidthCombo.SetFlatMode(false);
    eraserWidthCombo.SetColumnCount(1);
    eraserWidthCombo.SetCellCount(eraserWidthCount);
    eraserWidthCombo.SetReflectSelectState(true);
    penWidthCombo.SetImageFromBitmap(bitmapId, 16, 19, kLightGrey);
    penWidthCombo.SetCaptionName(tr("Line Width"));
    penWidthCombo.SetFlatMode(false);
    penWidthCombo.SetColumnCount(1);
    penWidthCombo.SetCellCount(penWidthCount);
    penWidthCombo.SetReflectSelectState(true);
    colourPicker.SetImageFromBitmap(bitmapId, 16, 27, kPickerMask);
    colourPicker.SetCaptionName(tr("Foreground Color"));
    colourPicker.SetFlatMode(false);
    colourPicker.RemoveDefaultText();
    colourPicker.SetLargeColourBar(true);
    transparencyPicker.SetImageFromBitmap(bitmapId, 16, 28, kPickerMask);
    transparencyPicker.SetCaptionName(tr("Transparency Color"));
    transparencyPicker.SetFlatMode(false);
    transparencyPicker.SetDefaultText(tr("None"));
    transparencyPicker.RemoveCustomText();
    transparencyPicker.SetLargeColourBar(true);
    // These sixteen stay until OnUpdateCmdUI meets a colour count different from 0, the starting
    // value of lastColourCount.
    if (paintCtrl)
        transparencyPicker.SetColours(standardColours(16));
    return SetToolbarDropDownBitmaps(kPenWidthBitmap, 32, kEraserWidthBitmap, 16);
}

bool CPntToolCtrl::SetToolbarDropDownBitmaps(uint32_t penBitmap, int penCellWidth, uint32_t eraserBitmap,
                                             int eraserCellWidth)
{
    return penWidthCombo.SetCellImages(penBitmap, penCellWidth, kLightGrey) &&
           eraserWidthCombo.SetCellImages(eraserBitmap, eraserCellWidth, kLightGrey);
}

void CPntToolCtrl::SetFlatLook(bool flat)
{
    for (const auto& [id, control] : embeddedControls)
        static_cast<CCoolCombo*>(control)->SetFlatMode(flat);
    CToolBarEx::SetFlatLook(flat);
}

// Adds one button height to the size hint when the bar is docked vertically, or when it floats
// with a row count listed in paddingRows. Without the magnification buttons there is one row less,
// so the listed counts are lowered by one: 10 rows then match the entry 11, just as 11 rows do in
// the full palette.
QSize CPntToolCtrl::CalcDynamicLayout(int, bool horizontal) const
{
    QSize size = sizeHint();
    const int removed = noMagnificationButtons ? 1 : 0;
    if (IsFloating()) {
        for (const int padding : paddingRows) {
            if (rows == padding - removed)
                size.rheight() += buttonSize.height();
        }
    } else if (!horizontal) {
        size.rheight() += buttonSize.height();
    }
    return size;
}

// Pulls colours, widths and the transparency state from the control into the four combos.
// OnCommandLine also calls it directly, so a command shows its effect at once.
void CPntToolCtrl::OnUpdateCmdUI(QWidget*, bool disableIfNoHandler)
{
    CToolBarEx::OnUpdateCmdUI(disableIfNoHandler);
    if (!paintCtrl)
        return;
    const int n = paintCtrl->GetDIBsection().GetColorTableSize();
    // The colour lists are rebuilt only when the table size changes. A size of 1 to 16 offers that
    // many standard colours; others, such as 256, give the pickers an empty table.
    if (n != lastColourCount) {
        lastColourCount = n;
        const std::vector<ColourTableEntry> table = n >= 1 && n <= 16 ? standardColours(n) : std::vector<ColourTableEntry>();
        colourPicker.SetColours(table);
        transparencyPicker.SetColours(table);
    }
    colourPicker.SetColour(paintCtrl->GetDrawColor());
    transparencyPicker.SetColour(paintCtrl->GetTransparentColor());
    // Maps a width to its cell: eraser width 8 gives 2. A width that is not in the list gives -1,
    // which is passed on as the selection.
    const auto indexOf = [](const int* widths, int count, int width) {
        for (int i = 0; i < count; ++i) {
            if (widths[i] == width)
                return i;
        }
        return -1;
    };
    penWidthCombo.SetSelection(indexOf(kPenWidths, penWidthCount, paintCtrl->GetPenWidth()));
    eraserWidthCombo.SetSelection(indexOf(kEraserWidths, eraserWidthCount, paintCtrl->GetEraserWidth()));
    transparencyPicker.setEnabled(paintCtrl->GetTransparent());
    colourPicker.setEnabled(true);
    penWidthCombo.setEnabled(true);
    eraserWidthCombo.setEnabled(true);
}

// A non-null update asks for the state of a command, a null one executes it. Every id in the range
// counts as handled, even if there is no control or the command does nothing here.
bool CPntToolCtrl::OnCmdMsg(uint32_t id, CCmdUI* update)
{
    if (id < kFirstCommand || id > kLastCommand)
        return false;
    if (update)
        OnUpdateButtons(*update);
    else
        OnCommandLine(id);
    return true;
}

// With no control the queried command is disabled and unchecked. Paste, Undo and Redo follow what
// the control reports, and the rest are enabled.
void CPntToolCtrl::OnUpdateButtons(CCmdUI& update)
{
    const uint32_t id = update.m_nID;
    if (!paintCtrl || id == ID_UNUSED) {
        update.Enable(false);
        update.SetCheck(0);
        return;
    }
    const int mode = paintCtrl->GetToolMode();
    switch (id) {
    case 52770:
        update.Enable(paintCtrl->IsDataAvailable() != 0);
        return;
    case 52772:
        update.Enable(paintCtrl->CanUndo() != 0);
        return;
    case 52773:
        update.Enable(paintCtrl->CanRedo() != 0);
        return;
    case 52777:
        update.Enable(true);
        // Moving a selection is a mode of its own with no button in the table, so the select
        // button stays pressed for it.
        update.SetCheck(mode == CPntCtrl::ToolSelect || mode == CPntCtrl::ToolMoveSelection ? 1 : 0);
        return;
    default:
        update.Enable(true);
        // Commands without a tool, such as Cut, leave the check state untouched.
        if (const int tool = toolOf(id); tool >= 0)
            update.SetCheck(mode == tool ? 1 : 0);
        return;
    }
}

void CPntToolCtrl::OnCommandLine(uint32_t id)
{
    if (!paintCtrl)
        return;
    switch (id) {
    case 52768: paintCtrl->Cut(); break;
    case 52769: paintCtrl->Copy(); break;
    case 52770: paintCtrl->Paste(); break;
    case 52771: paintCtrl->ClearRect(nullptr, true); break;
    case 52772: paintCtrl->Undo(); break;
    case 52773: paintCtrl->Redo(); break;
    case ID_FIT: paintCtrl->SetMagnificationToFillWindow(); break;
    case ID_RESIZE: paintCtrl->Resize(); break;
    default:
        if (const int tool = toolOf(id); tool >= 0)
            paintCtrl->SetToolMode(tool);
        else
            return;
    }
    OnUpdateCmdUI(parentWidget(), true);
    update();
}

// Receives notifications from the bar itself as well as from the combos. The cast relies on the
// header being the start of a COOLCOMBOHDR, so nValue is read only for the two combo codes; for
// other codes result stays as the sender set it.
void CPntToolCtrl::OnNotify(NMHDR& header, LRESULT* result)
{
    const auto& record = reinterpret_cast<const COOLCOMBOHDR&>(header);
    if (header.code == CCN_SELENDOK)
        *result = OnSelectOK(header, record.nValue);
    else if (header.code == CCN_DEFAULTSEL)
        *result = OnSelectDefault(header, record.nValue);
}

// The meaning of value depends on the sender: a cell index for the two width lists, a COLORREF for
// the pickers. An index is checked against the count before it is used, so -1 changes nothing,
// while cell 2 of the eraser list sets width 8.
LRESULT CPntToolCtrl::OnSelectOK(const NMHDR& header, intptr_t value)
{
    if (!paintCtrl)
        return 1;
    switch (header.idFrom) {
    case ID_ERASER_WIDTH:
        if (value >= 0 && value < eraserWidthCount)
            paintCtrl->SetEraserWidth(kEraserWidths[value]);
        break;
    case ID_PEN_WIDTH:
        if (value >= 0 && value < penWidthCount)
            paintCtrl->SetPenWidth(kPenWidths[value]);
        break;
    case ID_FOREGROUND:
        // Pen and fill colour are set together, so the one picker governs both outlines and filled
        // shapes.
        paintCtrl->SetDrawColor(COLORREF(value));
        paintCtrl->SetFillColor(COLORREF(value));
        break;
    case ID_TRANSPARENCY:
        paintCtrl->SetTransparentColor(COLORREF(value));
        break;
    default:
        break;
    }
    return 1;
}

// The default choice means black for the foreground, again for pen and fill alike, and kNoColor
// for the transparency picker, whose default entry reads "None".
LRESULT CPntToolCtrl::OnSelectDefault(const NMHDR& header, intptr_t)
{
    if (!paintCtrl)
        return 1;
    if (header.idFrom == ID_FOREGROUND) {
        paintCtrl->SetDrawColor(0);
        paintCtrl->SetFillColor(0);
    } else if (header.idFrom == ID_TRANSPARENCY) {
        paintCtrl->SetTransparentColor(kNoColor);
    }
    return 1;
}

QString CPntToolCtrl::GetTooltip(uint32_t command) const
{
    // The subtraction is unsigned and wraps for smaller ids, so the lower bound is tested as well:
    // the separator's 0 gives an empty string. 52770 gives index 2, "Paste", while 52797 gives 29,
    // past the end, and is empty too.
    const uint32_t index = command - kFirstCommand;
    return command >= kFirstCommand && index < buttons.size() ? buttons[index].tooltip : QString();
}

bool CPntToolCtrl::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = HitTest(help->pos());
        const QString tip = index < 0 ? QString() : GetTooltip(uint32_t(GetButton(index).idCommand));
        // An empty text, from a miss or an entry without a tooltip, takes down any tip still
        // showing. The event counts as handled either way.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this, GetItemRect(index));
        return true;
    }
    return CToolBarEx::event(event);
}

// Moves the combos without resizing them. One whose command is no longer on the bar is skipped,
// and before SetupToolbarControls the list is empty, so early move and resize events do no harm.
void CPntToolCtrl::RepositionControls()
{
    for (const auto& [id, control] : embeddedControls) {
        const int index = CommandToIndex(int(id));
        if (index < 0)
            continue;
        control->move(GetItemRect(index).topLeft());
        control->show();
    }
}

void CPntToolCtrl::moveEvent(QMoveEvent* event)
{
    CToolBarEx::moveEvent(event);
    update();
    RepositionControls();
}

// The base class handles the new size first, so that the item rectangles are read after it.
void CPntToolCtrl::resizeEvent(QResizeEvent* event)
{
    CToolBarEx::resizeEvent(event);
    RepositionControls();
}

} // namespace td::catalogue
