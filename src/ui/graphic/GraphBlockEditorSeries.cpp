// Series of graphic objects: the selection holds two rows (or columns) of samples one step
// apart; they are paired up, and more rows (columns) are added continuing the step, each
// object a copy of its sample with its signals stepped likewise.

#include "core/ProjectAccessors.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrObject.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/DGrTrend.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "ui/graphic/GraphBlockEditor.h"
#include "ui/graphic/GraphEditorHost.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace td {

namespace {

constexpr uint32_t kObjectNotPaired = 21221;
constexpr uint32_t kNoPairsFound = 21222;
constexpr uint32_t kObjectsInvalid = 21223;
constexpr uint32_t kPositionsAdjusted = 21225;
// Alarm banners take part in no series.
constexpr int32_t kAlarmBannerType = 29;

// A plain message: no icon, OK alone. Its caption is the command's name as the string table
// gives it (the text after the status bar prompt), so that a language file translates it.
void tell(uint32_t textId)
{
    const std::string command = LoadResString(GraphBlockEditor::kCreateSeries);
    GetUserPrompt().ShowMessage(LoadResString(textId), command.substr(command.rfind('\n') + 1),
                                UserPrompt::Icon::None);
}

bool endsWithDigit(const std::string& text)
{
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.back()));
}

// The text without its trailing number, and without a "-" directly before that number.
std::string withoutNumber(const std::string& text)
{
    size_t end = text.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(text[end - 1])))
        --end;
    if (end < text.size() && end > 0 && text[end - 1] == '-')
        --end;
    return text.substr(0, end);
}

// Two static texts belong to one series when they differ at most in a trailing number.
bool textsMatch(const DGrObject& a, const DGrObject& b)
{
    const auto* first = dynamic_cast<const DGrStaticText*>(&a);
    const auto* second = dynamic_cast<const DGrStaticText*>(&b);
    if (!first || !second)
        return true;
    const std::string one = first->text.GetCurrentText();
    const std::string two = second->text.GetCurrentText();
    return endsWithDigit(one) == endsWithDigit(two) && withoutNumber(one) == withoutNumber(two);
}

bool overlaps(int32_t firstLow, int32_t firstHigh, int32_t secondLow, int32_t secondHigh)
{
    return (firstLow >= secondLow && firstLow <= secondHigh) || (secondLow >= firstLow && secondLow <= firstHigh);
}

// Puts the object before the first one further along.
void insertOrdered(std::vector<DGrObject*>& list, DGrObject* object, bool byX)
{
    const auto along = [byX](const DGrObject* o) { return byX ? o->GetX() : o->GetY(); };
    auto it = list.begin();
    while (it != list.end() && along(*it) <= along(object))
        ++it;
    list.insert(it, object);
}

} // namespace

void GraphBlockEditor::PairSeriesObjects(int32_t mode, std::vector<DGrObject*>& pairs,
                                         std::vector<DGrObject*>& unpaired) const
{
    pairs.clear();
    unpaired.clear();
    if (m_selection.empty())
        return;
    const bool columns = mode == kSeriesColumns;
    // Columns are split across, rows down; each side is ordered along the other axis.
    const auto across = [columns](const DGrObject* o) { return columns ? o->GetX() : o->GetY(); };
    int64_t sum = 0;
    for (const DGrObject* object : m_selection)
        sum += across(object);
    const auto average = static_cast<int32_t>(sum / static_cast<int64_t>(m_selection.size()));
    std::vector<DGrObject*> firstSide;
    std::vector<DGrObject*> secondSide;
    for (DGrObject* object : m_selection) {
        if (object->GetTypeId() == kAlarmBannerType)
            continue;
        insertOrdered(across(object) < average ? firstSide : secondSide, object, !columns);
    }
    for (auto a = firstSide.begin(); a != firstSide.end();) {
        const GrRect first = NormalizedRect(**a);
        auto partner = secondSide.end();
        for (auto b = secondSide.begin(); b != secondSide.end(); ++b) {
            const GrRect second = NormalizedRect(**b);
            const bool side = columns ? overlaps(first.Top(), first.Bottom(), second.Top(), second.Bottom())
                                      : overlaps(first.Left(), first.Right(), second.Left(), second.Right());
            if ((*a)->GetTypeId() == (*b)->GetTypeId() && side && textsMatch(**a, **b)) {
                partner = b;
                break;
            }
        }
        if (partner == secondSide.end()) {
            ++a;
            continue;
        }
        pairs.push_back(*a);
        pairs.push_back(*partner);
        secondSide.erase(partner);
        a = firstSide.erase(a);
    }
    unpaired = firstSide;
    unpaired.insert(unpaired.end(), secondSide.begin(), secondSide.end());
}

void GraphBlockEditor::CreateSeries()
{
    if (!m_block)
        return;
    GraphEditorHost::SeriesChoice choice;
    if (!m_host.RunSeriesDialog(choice))
        return;
    std::vector<DGrObject*> pairs;
    std::vector<DGrObject*> unpaired;
    PairSeriesObjects(choice.mode, pairs, unpaired);
    if (pairs.empty()) {
        tell(kNoPairsFound);
        return;
    }
    if (!unpaired.empty()) {
        tell(kObjectNotPaired);
        return;
    }
    BuildSeries(choice.mode, choice.direction, choice.count, pairs);
}

void GraphBlockEditor::BuildSeries(int32_t mode, int32_t direction, int32_t count, const std::vector<DGrObject*>& pairs)
{
    if (!m_block || pairs.size() < 2)
        return;
    // Each pair of trends makes count more.
    int32_t trends = 0;
    for (size_t i = 0; i + 1 < pairs.size(); i += 2)
        trends += dynamic_cast<DGrTrend*>(pairs[i]) ? count : 0;
    if (!CheckTrendRoom(trends))
        return;
    const bool columns = mode == kSeriesColumns;
    TakeSnapshot();
    GrRect oldArea;
    const bool hadSelection = GetSelectionRect(oldArea);

    int32_t step = 0;
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const int32_t distance = columns ? pairs[i]->GetX() - pairs[i + 1]->GetX() : pairs[i]->GetY() - pairs[i + 1]->GetY();
        step = std::max(step, std::abs(distance));
    }
    std::vector<DGrObject*> made;
    bool adjusted = false;
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        DGrObject* first = pairs[i];
        DGrObject* second = pairs[i + 1];
        // The second sample lies exactly one step from the first.
        if (columns) {
            second->SetY(first->GetY());
            second->SetX(first->GetX() + step);
        } else {
            second->SetX(first->GetX());
            second->SetY(first->GetY() + step);
        }
        PlaceOnOwnCorners(*second);
        const DGrObject* previous = direction == 1 ? second : first;
        const DGrObject* current = direction == 1 ? first : second;
        for (int32_t n = 0; n < count; ++n) {
            int32_t emptyIO = 0;
            int32_t clamped = 0;
            std::unique_ptr<DGrObject> next = current->CreateSeriesObject(previous, current, emptyIO, clamped);
            // Refused memory (or an object that cannot be made) adds nothing in this step.
            if (!next || !m_block->AddHead(next.get()))
                continue;
            DGrObject* added = next.release();
            adjusted = adjusted || clamped != 0;
            MarkModified(added);
            m_host.SendHint(kHintBlockChanged, nullptr);
            Notify(added, kHintObjectAdded);
            made.push_back(added);
            previous = current;
            current = added;
        }
    }

    ClearSelection();
    bool invalid = false;
    for (DGrObject* object : made)
        Select(object);
    for (DGrObject* object : pairs)
        Select(object);
    for (DGrObject* object : m_selection)
        invalid = !object->CheckSelf() || invalid;
    if (hadSelection)
        InvalidateTerminalRect(oldArea);
    GrRect newArea;
    if (GetSelectionRect(newArea))
        InvalidateTerminalRect(newArea);
    if (invalid)
        tell(kObjectsInvalid);
    else if (adjusted)
        tell(kPositionsAdjusted);
}

} // namespace td
