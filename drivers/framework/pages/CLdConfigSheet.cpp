#include "CLdConfigSheet.h"

#include "CLdPropertyPage.h"
#include "LdErrors.h"
#include "LdInterface.h"

#include <QApplication>

CLdConfigSheet::CLdConfigSheet(std::vector<LdPort> ports, QWidget* parent, const QString& caption)
    : CLdPropertySheet(caption, parent), m_ports(std::move(ports))
{
}

int CLdConfigSheet::HelpContext() const
{
    const CLdPropertyPage* page = ActivePage();
    return page ? page->HelpContext() : 0;
}

bool CLdConfigSheet::ParentWindow(QWidget*& parent)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        LdSetError(LD_ERR_NOT_SUPPORTED);
        return false;
    }
    parent = QApplication::activeWindow();
    return true;
}

short CLdConfigSheet::Run(LdConfigBlock& config, const std::vector<LdPort>& ports,
                          const std::function<void(CLdConfigSheet&)>& addPages, const QString& caption)
{
    QWidget* parent = nullptr;
    if (!ParentWindow(parent))
        return 0;
    CLdConfigSheet sheet(ports, parent, caption);
    addPages(sheet);
    if (sheet.exec() != QDialog::Accepted)
        return 1;
    for (int i = 0; i < sheet.PageCount(); ++i)
        sheet.Page(i)->Store(config);
    return 1;
}
