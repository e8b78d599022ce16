// The project documentation print of the views: a counting pass lays the documentation
// out on the painter's pages and gives their number; each page is then printed by running
// the layout again from page 1 and drawing only that page.
#include "ui/dialogs/ProjectPrintSeam.h"

#include "core/ProjectAccessors.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "project/PrintOptions.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/CPrintContext.h"
#include "ui/shell/TextCodec.h"

#include <QPainter>
#include <QRect>

#include <memory>

namespace td {

namespace {

class ProjectPrint : public ProjectPrintSeam {
public:
    int BeginPrinting(DProject* project, const QString& title, QPainter& painter, const QRect& page) override
    {
        m_project = project;
        m_title = ToAnsi(title);
        if (!project)
            return 0;
        if (DMain* main = GetMain())
            m_options = main->GetPrintOptions();
        const TDisplay* display = project->GetTerminal() ? project->GetTerminal()->GetDisplay() : nullptr;
        m_context = std::make_unique<CPrintContext>(painter, PrintContext::PagePos {1, page.left(), page.top(), page.right(), page.bottom()},
                                                    m_options.compact != 0, display ? display->GetWidth() : 0);
        m_context->SetFillTextStripPage(m_options.fillTextStripPage != 0);
        m_document = PageData();
        CurrentProjectScope current(project);
        project->PreparePrint(*m_context);
        m_document.MarkStart(*m_context);
        setTabStops();
        project->PrintDocumentation(*m_context, m_document, m_options, m_title);
        m_document.MarkEnd(*m_context);
        m_pages = m_context->GetPageRange(m_document).to;
        return m_pages;
    }
    bool PrintPage(QPainter&, int page, const QRect&) override
    {
        if (!m_project || !m_context)
            return false;
        CurrentProjectScope current(m_project);
        m_context->ResetPosition();
        m_context->SetCountingPass(false);
        m_context->SetOutputPage(page);
        setTabStops();
        m_project->PrintDocumentation(*m_context, m_document, m_options, m_title);
        m_project->DrawPageHeader(*m_context, m_title, m_pages);
        return true;
    }
    void EndPrinting() override
    {
        m_context.reset();
        m_document.Clear();
        m_project = nullptr;
    }

private:
    // The documentation's columns (at the character columns 9, 35, 48, 50, 52, 53, 55, 60,
    // 65, 70 and 80) where a part sets none.
    void setTabStops() { m_context->SetTabStopsInChars({9, 26, 13, 2, 2, 1, 2, 5, 5, 5, 10}); }

    DProject* m_project = nullptr;
    std::string m_title;
    int m_pages = 0;
    PrintOptions m_options;
    std::unique_ptr<CPrintContext> m_context;
    PageData m_document;
};

} // namespace

ProjectPrintSeam& GetProjectPrint()
{
    static ProjectPrint print;
    return print;
}

} // namespace td
