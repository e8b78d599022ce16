#pragma once
// The segments of the block diagram's routes filed by the line they lie on, so that the
// routing finds the routes that lie on a segment's line without walking every route. A
// vertical segment lies on the line of its x, any other on the line of its first point's
// y; each is filed with the place of its route in the order in which routes give way.

#include "project/diagram/RoutePoint.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace td {

class BlockReference;

class RouteSegments {
public:
    // Files the present segments of the routes, first to last in the order given.
    explicit RouteSegments(std::vector<const BlockReference*> order);

    // Takes the route's filed segments out; its points must still be those it was filed with.
    void Remove(const BlockReference& route);
    // Files the route's present segments.
    void Add(const BlockReference& route);
    // The first route in the order, other than self, with a segment on the line of the
    // segment from a to b that overlaps it; null when there is none.
    const BlockReference* FirstOverlapping(const RoutePoint& a, const RoutePoint& b, const BlockReference& self) const;

private:
    struct Entry {
        uint32_t place;
        int32_t low;
        int32_t high;
    };
    static int64_t lineOf(const RoutePoint& a, const RoutePoint& b);
    uint32_t placeOf(const BlockReference& route) const;

    std::vector<const BlockReference*> m_order;
    std::unordered_map<const BlockReference*, uint32_t> m_places;
    std::unordered_map<int64_t, std::vector<Entry>> m_lines;
};

} // namespace td
