// Text entry on static texts and poly lines in the graphic block editor. While text is
// entered (drag mode 5) the static text is the active object and the caret an index into
// its text; a poly line is a chain of line segments, each starting where the last one
// ended, grouped when the chain ends.

#include "ui/graphic/GraphBlockEditor.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/BlockObjectsSeam.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrStaticText.h"
#include "project/DProject.h"
#include "render/TerminalDrawContext.h"
#include "ui/graphic/GraphEditorHost.h"
#include "ui/graphic/ObjectBeforeEdit.h"

#include <algorithm>
#include <string>

namespace td {

namespace {

// Width in device pixels of the caret in insert mode.
constexpr int32_t kInsertCaretWidth = 2;

DFFont defaultFont()
{
    DFFont font;
    if (DProject* project = GetCurrentProject())
        font.CopyFrom(project->font);
    return font;
}

// The width of the project's default font; what a resizable font without characters
// measures by.
int32_t defaultCharWidth()
{
    return std::max<int32_t>(1, static_cast<int32_t>(defaultFont().GetWidth()));
}

DFFont fontOf(const DGrStaticText& text)
{
    DFFont font;
    text.GetFont(font);
    return font;
}

// The pixels one character of the text takes. A resizable font is as wide as the whole
// text, so a character takes its share; a text without characters has no share and
// measures by the default font.
int32_t charWidth(const DGrStaticText& text)
{
    const DFFont font = fontOf(text);
    if (!font.IsResizable())
        return std::max<int32_t>(1, static_cast<int32_t>(font.GetWidth()));
    const int32_t count = text.GetCharCount();
    if (count <= 0)
        return defaultCharWidth();
    return std::max<int32_t>(1, static_cast<int32_t>(font.GetWidth()) / count);
}

// Gives a resizable font the width in pixels; other fonts keep their size.
void setResizableWidth(DGrStaticText& text, int32_t width)
{
    DFFont font = fontOf(text);
    if (!font.IsResizable())
        return;
    font.SetResizableSize(static_cast<uint32_t>(std::max(0, width)), font.GetHeight());
    text.SetFontKeepSize(font);
}

int32_t textLength(DGrStaticText& text)
{
    return text.text.GetValue().GetLength();
}

// The static text being typed into; null outside text entry.
DGrStaticText* enteredText(const GraphBlockEditor& editor)
{
    return editor.IsEnteringText() ? dynamic_cast<DGrStaticText*>(editor.GetActiveObject()) : nullptr;
}

} // namespace

// ---- text entry ------------------------------------------------------------------------

int32_t GraphBlockEditor::newTextHeight()
{
    DGrStaticText probe;
    probe.SetFont(defaultFont());
    return NormalizedRect(probe).Height();
}

void GraphBlockEditor::BeginTextEdit(const GrPoint& terminal, bool search)
{
    if (!m_block)
        return;
    EndTextEdit();
    TakeSnapshot();
    DGrStaticText* text = nullptr;
    int32_t caret = 0;
    if (search) {
        DContainer::Position at;
        for (DGrObject* object = m_block->FindLastAt(at, terminal); object && !text;
             object = m_block->FindPrevAt(at, terminal))
            text = dynamic_cast<DGrStaticText*>(object);
    }
    if (text) {
        const int32_t width = charWidth(*text);
        caret = std::clamp((terminal.x - width / 2 - text->GetX()) / width, 0, textLength(*text));
    } else {
        auto made = std::make_unique<DGrStaticText>();
        applyNewObjectDefaults(*made, true);
        made->SetX(terminal.x);
        made->SetY(terminal.y);
        if (!m_block->AddHead(made.get())) {
            DropSnapshot();
            return;
        }
        text = made.release();
        // In a project of several languages the text is entered in its sheet. A text that
        // came back from it is placed like any object made through its sheet: it is the
        // selection, so that Delete takes it away and Enter opens its sheet again, instead
        // of a text entry whose every key would open the sheet once more.
        if (editTextInSheet(*text) && !IsEmptyStaticText(*text)) {
            recomputeBlockSize();
            InvalidateAll();
            ClearSelection();
            Select(text);
            return;
        }
    }
    m_activeObject = text;
    m_caret = caret;
    m_dragMode = kDragTextEntry;
    placeCaret();
    m_host.ShowCaret();
}

bool GraphBlockEditor::editTextInSheet(DGrStaticText& text)
{
    DProject* project = GetCurrentProject();
    if (!project || !project->IsMultiLanguageOn())
        return false;
    const GrRect before = NormalizedRect(text);
    text.SetEditor(this);
    const ObjectBeforeEdit saved(text);
    if (text.EditProperties(false) && saved.IsChanged()) {
        MarkModified(&text);
        m_host.SendHint(kHintBlockChanged, nullptr);
    }
    setResizableWidth(text, defaultCharWidth() * text.GetCharCount());
    InvalidateTerminalRect(before);
    InvalidateTerminalRect(NormalizedRect(text));
    m_caret = std::min(m_caret, textLength(text));
    return true;
}

void GraphBlockEditor::TypeChar(char character)
{
    DGrStaticText* text = enteredText(*this);
    if (!text)
        return;
    const auto maxLength = static_cast<int32_t>(text->text.GetMaxLength());
    if (maxLength > 0 && m_caret >= maxLength)
        return;
    const GrRect before = NormalizedRect(*text);
    const int32_t width = charWidth(*text);
    if (before.Right() + width >= m_context.GetDisplayWidth())
        return;
    if (editTextInSheet(*text)) {
        placeCaret();
        return;
    }
    std::string value = text->text.GetCurrentText();
    if (maxLength > 0 && static_cast<int32_t>(value.size()) >= maxLength)
        return;
    const int32_t oldCount = text->GetCharCount();
    const auto oldWidth = static_cast<int32_t>(fontOf(*text).GetWidth());
    const auto caret = static_cast<size_t>(m_caret);
    if (caret > value.size())
        value.resize(caret, ' ');
    if (m_overwrite && caret < value.size())
        value[caret] = character;
    else
        value.insert(caret, 1, character);
    ++m_caret;
    text->text = value;
    setResizableWidth(*text, oldCount > 0 ? text->GetCharCount() * (oldWidth / oldCount) : defaultCharWidth());
    placeCaret();
    InvalidateTerminalRect(before);
    InvalidateTerminalRect(NormalizedRect(*text));
    MarkModified(text);
    m_host.SendHint(kHintBlockChanged, nullptr);
}

void GraphBlockEditor::deleteAtCaret()
{
    DGrStaticText* text = enteredText(*this);
    if (!text || m_caret >= textLength(*text))
        return;
    if (editTextInSheet(*text)) {
        placeCaret();
        return;
    }
    const GrRect before = NormalizedRect(*text);
    const int32_t oldCount = text->GetCharCount();
    const auto oldWidth = static_cast<int32_t>(fontOf(*text).GetWidth());
    std::string value = text->text.GetCurrentText();
    value.erase(static_cast<size_t>(m_caret), 1);
    text->text = value;
    MarkModified(text);
    m_host.SendHint(kHintBlockChanged, nullptr);
    if (oldCount > 0)
        setResizableWidth(*text, text->GetCharCount() * (oldWidth / oldCount));
    InvalidateTerminalRect(before);
    placeCaret();
}

void GraphBlockEditor::OnBackspace()
{
    DGrStaticText* text = enteredText(*this);
    if (!text || textLength(*text) == 0 || m_caret <= 0)
        return;
    --m_caret;
    deleteAtCaret();
}

void GraphBlockEditor::CaretLeft()
{
    if (enteredText(*this) && m_caret > 0) {
        --m_caret;
        placeCaret();
    }
}

void GraphBlockEditor::CaretRight()
{
    DGrStaticText* text = enteredText(*this);
    if (text && m_caret < textLength(*text)) {
        ++m_caret;
        placeCaret();
    }
}

void GraphBlockEditor::CaretHome()
{
    if (enteredText(*this)) {
        m_caret = 0;
        placeCaret();
    }
}

void GraphBlockEditor::CaretEnd()
{
    if (DGrStaticText* text = enteredText(*this)) {
        m_caret = textLength(*text);
        placeCaret();
    }
}

void GraphBlockEditor::ToggleOverwrite()
{
    if (!enteredText(*this))
        return;
    m_overwrite = m_overwrite ? 0 : 1;
    placeCaret();
}

void GraphBlockEditor::placeCaret()
{
    DGrStaticText* text = enteredText(*this);
    if (!text)
        return;
    DFFont font = fontOf(*text);
    // A resizable font that has no size yet takes the default font's.
    if (font.IsResizable() && static_cast<int32_t>(font.GetWidth()) == -1) {
        const DFFont fallback = defaultFont();
        font.SetResizableSize(fallback.GetWidth(), fallback.GetHeight());
        text->SetFontKeepSize(font);
    }
    const auto zoomX = static_cast<int32_t>(m_context.GetZoomX());
    const auto zoomY = static_cast<int32_t>(m_context.GetZoomY());
    const int32_t width = charWidth(*text);
    GrPoint origin;
    m_context.ToDevicePoint(GrPoint(text->GetX() + text->GetTextOffsetX(), text->GetY() + text->GetTextOffsetY()),
                            origin);
    origin.x += m_caret * width * zoomX;
    const int32_t caretWidth = m_overwrite ? width * zoomX : kInsertCaretWidth;
    const int32_t caretHeight = std::max<int32_t>(1, static_cast<int32_t>(font.GetHeight()) * zoomY);
    m_host.PlaceCaret(GrRect(origin.x, origin.y, origin.x + caretWidth - 1, origin.y + caretHeight - 1));
}

void GraphBlockEditor::EndTextEdit()
{
    if (m_dragMode != kDragTextEntry)
        return;
    m_host.HideCaret();
    if (DGrStaticText* text = enteredText(*this)) {
        if (IsEmptyStaticText(*text)) {
            const GrRect area = NormalizedRect(*text);
            Deselect(text);
            if (m_lastAdded == text)
                m_lastAdded = nullptr;
            DContainer::Position at = m_block->Find(text);
            if (at)
                m_block->RemoveAt(at);
            InvalidateTerminalRect(area);
        } else {
            recomputeBlockSize();
        }
    }
    m_dragMode = kDragNone;
    m_activeObject = nullptr;
}

// ---- poly lines ------------------------------------------------------------------------

void GraphBlockEditor::StartPolyLine()
{
    SetTool(kToolCreateObject, DGrLine::kTypeId);
    m_polyLineArmed = 1;
    m_polyLineActive = 0;
}

GrPoint GraphBlockEditor::EndPolyLineSegment(const GrPoint& device, bool shift)
{
    GrPoint point;
    m_context.ToTerminalPoint(device, point);
    point.x = std::clamp(point.x, 0, m_context.GetDisplayWidth() - 1);
    point.y = std::clamp(point.y, 0, m_context.GetDisplayHeight() - 1);
    if (m_dragMode == kDragDraw && m_activeObject) {
        SnapPoint(point, shift);
        const GrRect before = NormalizedRect(*m_activeObject);
        m_activeObject->SetCorners(m_anchor, point);
        MarkModified(m_activeObject);
        m_host.SendHint(kHintBlockChanged, nullptr);
        Select(m_activeObject);
        InvalidateTerminalRect(before);
        InvalidateTerminalRect(NormalizedRect(*m_activeObject));
    }
    if (m_dragMode == kDragDraw)
        m_host.ReleaseDragBackground();
    m_dragMode = kDragNone;
    m_buttonDown = 0;
    m_moved = 0;
    m_activeObject = nullptr;
    ToggleHandles();
    return point;
}

void GraphBlockEditor::finishPolyLine(const GrPoint& device)
{
    m_polyLineActive = 0;
    m_polyLineArmed = 0;
    // The last segment ends with the keys of the last press.
    EndPolyLineSegment(device, (m_modifiers & kShift) != 0);
    Group();
    auto* group = dynamic_cast<DGrGroup*>(GetFirstSelected());
    if (group && GetSelectionCount() == 1) {
        group->ComputeSize();
        if (!CheckBlockMemory(group->GetSize())) {
            ToggleHandles();
            const GrRect area = NormalizedRect(*group);
            Deselect(group);
            DContainer::Position at = m_block->Find(group);
            if (at)
                m_block->RemoveAt(at);
            recomputeBlockSize();
            InvalidateTerminalRect(area);
            ToggleHandles();
        }
    }
    SetTool(kToolPointer, 0);
    m_host.UpdateStyleBar();
}

} // namespace td
