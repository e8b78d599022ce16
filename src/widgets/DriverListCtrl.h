#pragma once
// The list of the driver downloads: a row per driver offered, with its name, description,
// offered version, installed version and location, in columns of w, 2w, w, 2w and 3w
// pixels for w = (list width - 20) / 6, kept sorted by name. Rows may be selected many at
// a time.

#include "widgets/CJQListCtrl.h"

namespace td {

class DriverListCtrl : public CJQListCtrl {
public:
    enum Column { Name, Description, Version, Installed, Location, Columns };

    // A list of the fixed size with the five columns' headings.
    DriverListCtrl(const QStringList& headings, QSize size, QWidget* parent);

    // Selects the rows whose installed version is older than the offered one (a text
    // that is no version counts as 0.0.0) and deselects the others.
    void MarkNewer();
};

} // namespace td
