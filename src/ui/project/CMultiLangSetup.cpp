#include "ui/project/CMultiLangSetup.h"

#include "ui/dialogs/DialogItem.h"
#include "ui/project/CMultilangTreeCtrl.h"
#include "ui/shell/DialogRegistry.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace td {

CMultiLangSetup::CMultiLangSetup(QWidget* parent)
    : QDialog(parent), m_tree(DialogItem(new CMultilangTreeCtrl, kTreeId))
{
    setProperty("helpId", kTemplate);
    setWindowTitle(tr("Multi Language Setup"));
    // Room for ten languages with their character sets and system languages.
    resize(360, 440);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree);
    m_tree->Init();
}

CMultiLangSetup::~CMultiLangSetup() = default;

void CMultiLangSetup::Register()
{
    RegisterDialog("CMultiLangSetup", [](QWidget* parent, const std::string&) -> std::unique_ptr<QDialog> {
        return std::make_unique<CMultiLangSetup>(parent);
    });
}

void CMultiLangSetup::OnOK()
{
    m_tree->OnCommand(CMultilangTreeCtrl::kProperties);
}

void CMultiLangSetup::keyPressEvent(QKeyEvent* event)
{
    // Without a default button Enter would do nothing: it opens the properties instead.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnOK();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace td
