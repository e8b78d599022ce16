#pragma once
// The project documentation print as the views print it: the print engine lays the
// project out on the pages of a device and paints them one at a time (ProjectPrint.cpp).

class QPainter;
class QRect;
class QString;

namespace td {

class DProject;

class ProjectPrintSeam {
public:
    virtual ~ProjectPrintSeam() = default;
    // Lays out the documentation of project, printed as title, on pages of the painter's
    // device; returns the number of pages.
    virtual int BeginPrinting(DProject* project, const QString& title, QPainter& painter,
                              const QRect& page) = 0;
    // Paints page (1 = first); false when printing must stop.
    virtual bool PrintPage(QPainter& painter, int page, const QRect& pageRect) = 0;
    virtual void EndPrinting() = 0;
};

// The print the views use.
ProjectPrintSeam& GetProjectPrint();

} // namespace td
