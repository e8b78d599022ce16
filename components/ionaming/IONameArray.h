#pragma once
// One sorted view of a name file's entries (by name or by address) with a cursor for the
// walks. The entries belong to the list the view is built from.

#include "IONameEntry.h"

#include <functional>
#include <vector>

namespace td::ionaming {

class IONameList;

// Negative, 0 or positive as a sorts before, with or after b.
using IONameCompare = std::function<int(const IONameEntry& a, const IONameEntry& b)>;

class IONameArray {
public:
    // Sorts the list's entries with compare; false for an empty list. The sort is stable
    // (equal entries keep their file order) and merges the input's ascending runs: O(n log n)
    // comparisons whatever the order of the input, one pass for input in order and a few
    // for input nearly in order. The cursor stands on the first entry afterwards.
    bool Build(const IONameList& list, IONameCompare compare);
    // Of neighbours that compare equal the earlier leaves the view (not the list): of a run
    // of equal entries the last in file order stays. One pass.
    void RemoveDuplicates();
    int Count() const { return static_cast<int>(m_items.size()); }

    // Exact lookup; a hit moves the cursor to the entry, a miss leaves it.
    IONameEntry* Find(const IONameEntry& probe);
    // The entry equal to the probe, else the first one after it; the cursor moves to it,
    // and stays when there is none.
    IONameEntry* FindGE(const IONameEntry& probe);

    // Cursor walks; null when the cursor leaves the view (it then stays off it).
    IONameEntry* First();
    IONameEntry* Next();
    IONameEntry* Prev();
    IONameEntry* Last();
    IONameEntry* Curr() const;

private:
    // The place of the first entry not before the probe; Count() when there is none.
    int lowerBound(const IONameEntry& probe) const;
    IONameEntry* moveTo(int index);

    IONameCompare m_compare;
    int m_cursor = -1;
    std::vector<IONameEntry*> m_items;
};

} // namespace td::ionaming
