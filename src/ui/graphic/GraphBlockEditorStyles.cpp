// The styles of the selection from the style bar: pattern, line width, font and colours.
// Each setter gives the style to every selected object that has it (a group's members in
// its place) and makes it the project's default for new objects.

#include "ui/graphic/GraphBlockEditor.h"

#include "core/ProjectAccessors.h"
#include "core/fields/DFLineWidth.h"
#include "core/fields/DFPattern.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrObject.h"
#include "project/DProject.h"
#include "ui/graphic/GraphEditorHost.h"

#include <functional>
#include <memory>

namespace td {

namespace {

// Solid and dashed lines; lines wider than one pixel are always solid.
constexpr int32_t kSolid = 1;
constexpr int32_t kDashed = 2;

// Gives every style target the style (give answers whether it took it), the first
// preceded by a snapshot, dropped again when none took it; each target that took it is
// marked modified and repainted. Whether any took it.
bool giveStyle(GraphBlockEditor& editor, const std::function<bool(DGrObject&)>& give)
{
    // Targets are gathered once, up front, so a group contributes its leaves and the callback
    // never sees the group object itself.
    std::vector<DGrObject*> targets;
    editor.CollectStyleTargets(targets);
    // The snapshot has to precede the first change, before it is known whether any target will
    // accept the style. With no targets none is taken, which is why the drop below tests for
    // targets as well.
    if (!targets.empty())
        editor.TakeSnapshot();
    bool taken = false;
    for (DGrObject* target : targets) {
        // Measured before the change, because a font or line width can alter the rectangle. Both
        // the old and the new area are repainted, otherwise remains of a larger old shape could
        // stay on screen.
        const GrRect before = GraphBlockEditor::NormalizedRect(*target);
        if (!give(*target))
            continue;
        taken = true;
        editor.MarkModified(target);
        editor.InvalidateTerminalRect(before);
        editor.InvalidateTerminalRect(GraphBlockEditor::NormalizedRect(*target));
    }
    if (!taken && !targets.empty())
        editor.DropSnapshot();
    return taken;
}

} // namespace

// Appends to the list without clearing it, so callers pass an empty one. Selection order is kept,
// and GetSelectionStyle depends on it for the value it ends up showing.
void GraphBlockEditor::CollectStyleTargets(std::vector<DGrObject*>& targets) const
{
    for (DGrObject* object : m_selection) {
        if (const auto* group = dynamic_cast<const DGrGroup*>(object))
            group->CollectLeaves(targets);
        else
            targets.push_back(object);
    }
}

// Starts from the project's defaults, which stay for any style no target has. Each target with a
// style then overwrites the value, so the last one wins. Its "differs" flag is set when a target
// disagrees with the one before it and is never reset: line widths 1, 3, 1 give lineWidth 1 with
// lineWidthDiffers set.
GraphBlockEditor::SelectionStyle GraphBlockEditor::GetSelectionStyle() const
{
    SelectionStyle style;
    if (DProject* project = GetCurrentProject()) {
        style.font.CopyFrom(project->font);
        style.pattern = project->pattern.GetValue();
        style.lineWidth = static_cast<int32_t>(project->lineWidth.GetValue());
        style.bgColor.SetValue(project->defaultObjectBgColor.GetValue());
        style.fgColor.SetValue(project->defaultObjectFgColor.GetValue());
    }
    std::vector<DGrObject*> targets;
    CollectStyleTargets(targets);
    // Until a style has been seen once, its value is still the project default, and comparing with
    // that would report a difference for a single object.
    bool fontSeen = false;
    bool patternSeen = false;
    bool widthSeen = false;
    bool bgSeen = false;
    bool fgSeen = false;
    for (const DGrObject* target : targets) {
        DFFont font;
        if (target->GetFont(font)) {
            if (fontSeen && !style.font.IsEqual(font))
                style.fontDiffers = true;
            style.font.CopyFrom(font);
            fontSeen = true;
        }
        DFPattern pattern;
        if (target->GetPattern(pattern)) {
            if (patternSeen && style.pattern != pattern.GetValue())
                style.patternDiffers = true;
            style.pattern = pattern.GetValue();
            patternSeen = true;
        }
        DFLineWidth width;
        if (target->GetLineWidth(width)) {
            if (widthSeen && style.lineWidth != static_cast<int32_t>(width.GetValue()))
                style.lineWidthDiffers = true;
            style.lineWidth = static_cast<int32_t>(width.GetValue());
            widthSeen = true;
        }
        DFColor bg;
        if (target->GetBgColor(bg)) {
            if (bgSeen && style.bgColor.GetValue() != bg.GetValue())
                style.bgColorDiffers = true;
            style.bgColor.SetValue(bg.GetValue());
            bgSeen = true;
        }
        DFColor fg;
        if (target->GetFgColor(fg)) {
            if (fgSeen && style.fgColor.GetValue() != fg.GetValue())
                style.fgColorDiffers = true;
            style.fgColor.SetValue(fg.GetValue());
            fgSeen = true;
        }
    }
    return style;
}

// The style bar is refreshed even when no object changed, since the setters may have altered a
// project default that it shows.
void GraphBlockEditor::finishStyle(bool changed)
{
    if (changed)
        m_host.SendHint(kHintBlockChanged, nullptr);
    m_host.UpdateStyleBar();
}

// The project default changes only when no target took the pattern. A dashed default also forces
// the default line width to 1, as wider lines are solid.
void GraphBlockEditor::SetSelectionPattern(const DEnumerated& pattern)
{
    const bool taken = giveStyle(*this, [&pattern](DGrObject& target) { return target.SetPattern(pattern); });
    DProject* project = GetCurrentProject();
    if (!taken && project) {
        project->pattern.SetValue(pattern.GetValue());
        if (pattern.GetValue() == kDashed)
            project->lineWidth.SetValue(1);
    }
    finishStyle(taken);
}

// Colours the selection, or the project's default background when no target accepts it.
void GraphBlockEditor::SetSelectionBgColor(const DFColor& color)
{
    const bool taken = giveStyle(*this, [&color](DGrObject& target) { return target.SetBgColor(color); });
    DProject* project = GetCurrentProject();
    if (!taken && project)
        project->defaultObjectBgColor.SetValue(color.GetValue());
    finishStyle(taken);
}

void GraphBlockEditor::SetSelectionFgColor(const DFColor& color)
{
    const bool taken = giveStyle(*this, [&color](DGrObject& target) { return target.SetFgColor(color); });
    DProject* project = GetCurrentProject();
    if (!taken && project)
        project->defaultObjectFgColor.SetValue(color.GetValue());
    finishStyle(taken);
}

void GraphBlockEditor::SetSelectionFont(const DFFont& font)
{
    // The rectangle is taken before SetFont, which may resize the object. RebuildGroupOf comes
    // last, once the target has its final rectangle.
    const bool taken = giveStyle(*this, [&font](DGrObject& target) {
        const GrRect before = NormalizedRect(target);
        if (!target.SetFont(font))
            return false;
        // A resizable font fills the rectangle the object had.
        if (font.IsResizable())
            target.SetRect(before);
        RebuildGroupOf(target);
        return true;
    });
    // Unlike pattern and colours, the font becomes the project default whether or not a target
    // took it.
    if (DProject* project = GetCurrentProject())
        project->font.CopyFrom(font);
    finishStyle(taken);
}

void GraphBlockEditor::SetSelectionLineWidth(const DUnsigned& width)
{
    const bool taken = giveStyle(*this, [&width](DGrObject& target) {
        if (!target.SetLineWidth(width))
            return false;
        // Set to its own corners again, the object re-checks its rectangle.
        GrPoint topLeft;
        GrPoint bottomRight;
        target.GetCorners(topLeft, bottomRight);
        target.SetCorners(topLeft, bottomRight);
        return true;
    });
    // The default width is likewise set in either case. A width of 3 turns the default pattern
    // solid, while a width of 1 leaves it as it is, so a dashed default survives.
    if (DProject* project = GetCurrentProject()) {
        project->lineWidth.SetValue(width.GetValue());
        if (width.GetValue() != 1)
            project->pattern.SetValue(kSolid);
    }
    finishStyle(taken);
}

} // namespace td
