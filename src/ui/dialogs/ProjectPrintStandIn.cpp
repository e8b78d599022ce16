// Stand-in for the project documentation print until the print engine is built: one page
// with the document's title at its top.
#include "ui/dialogs/ProjectPrintSeam.h"

#include <QPainter>
#include <QRect>
#include <QString>

namespace td {

namespace {

class ProjectPrintStandIn : public ProjectPrintSeam {
public:
    int BeginPrinting(DProject*, const QString& title, QPainter&, const QRect&) override
    {
        m_title = title;
        return 1;
    }
    bool PrintPage(QPainter& painter, int page, const QRect& pageRect) override
    {
        if (page != 1)
            return false;
        painter.drawText(pageRect, Qt::AlignTop | Qt::AlignLeft, m_title);
        return true;
    }
    void EndPrinting() override { m_title.clear(); }

private:
    QString m_title;
};

} // namespace

ProjectPrintSeam& GetProjectPrint()
{
    static ProjectPrintStandIn print;
    return print;
}

} // namespace td
