#pragma once
// What the three network lists of the settings (services, TCP/IP connections, accounts)
// share: they print as the settings root does (a page of their own outside the table
// mode, kept together) and print as one page of the documentation: a double rule, the
// list's name as a heading and each entry's block, in columns of 9, 40 and 40 characters.

#include "core/DContainer.h"

namespace td {

class SetupNetList : public DContainer {
public:
    bool PrintStartsNewPage(PrintContext& page, const PrintRange& range) override;
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;
    // Nothing for an empty list; the previous tab stops are restored in every case.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
};

} // namespace td
