/*
 * Keeps an index from a line to the stretches that routes cover on it, so an overlap query looks
 * at one line's entries. The constructor numbers the routes by their order and files them; after
 * that a route is taken out, changed and added again. Points changed while a route is still filed
 * would leave stale entries behind, because they are looked up by the current points.
 */
#include "project/diagram/RouteSegments.h"

#include "project/diagram/BlockReference.h"

#include <algorithm>

namespace td {

RouteSegments::RouteSegments(std::vector<const BlockReference*> order) : m_order(std::move(order))
{
    m_places.reserve(m_order.size());
    for (size_t place = 0; place < m_order.size(); ++place) {
        m_places.emplace(m_order[place], uint32_t(place));
        // Add looks up the route's place, so the place has to be entered first.
        Add(*m_order[place]);
    }
}

int64_t RouteSegments::lineOf(const RoutePoint& a, const RoutePoint& b)
{
    const bool vertical = a.x == b.x;
    // The lowest bit tells the directions apart: vertical at x 7 gives 15, horizontal at y 7 gives
    // 14. Widening to 64 bits first keeps the doubling from overflowing.
    return int64_t(vertical ? a.x : a.y) * 2 + (vertical ? 1 : 0);
}

uint32_t RouteSegments::placeOf(const BlockReference& route) const
{
    // Throws std::out_of_range for a route that was not in the constructor's order.
    return m_places.at(&route);
}

void RouteSegments::Add(const BlockReference& route)
{
    const uint32_t place = placeOf(route);
    const std::vector<RoutePoint>& points = route.points;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const RoutePoint& p = points[i];
        const RoutePoint& q = points[i + 1];
        const bool vertical = p.x == q.x;
        m_lines[lineOf(p, q)].push_back(
            {place, vertical ? std::min(p.y, q.y) : std::min(p.x, q.x), vertical ? std::max(p.y, q.y) : std::max(p.x, q.x)});
    }
}

void RouteSegments::Remove(const BlockReference& route)
{
    const uint32_t place = placeOf(route);
    const std::vector<RoutePoint>& points = route.points;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const auto line = m_lines.find(lineOf(points[i], points[i + 1]));
        if (line == m_lines.end())
            continue;
        std::vector<Entry>& entries = line->second;
        // Drops all of the route's entries on this line at once, so a further segment on the same
        // line finds none left.
        entries.erase(std::remove_if(entries.begin(), entries.end(), [place](const Entry& entry) { return entry.place == place; }),
                      entries.end());
    }
}

const BlockReference* RouteSegments::FirstOverlapping(const RoutePoint& a, const RoutePoint& b,
                                                      const BlockReference& self) const
{
    const auto line = m_lines.find(lineOf(a, b));
    if (line == m_lines.end())
        return nullptr;
    const bool vertical = a.x == b.x;
    const int32_t low = vertical ? std::min(a.y, b.y) : std::min(a.x, b.x);
    const int32_t high = vertical ? std::max(a.y, b.y) : std::max(a.x, b.x);
    const uint32_t own = placeOf(self);
    // One past the last place stands for no match. The entries are not sorted by place, since
    // routes are refiled at the end, so all of them are checked.
    uint32_t first = uint32_t(m_order.size());
    for (const Entry& entry : line->second)
        if (entry.place != own && entry.place < first && entry.high >= low && entry.low <= high)
            first = entry.place;
    return first < m_order.size() ? m_order[first] : nullptr;
}

} // namespace td
