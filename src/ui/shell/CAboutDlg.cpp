/*
 * Shows the program's name, version and legal notice in a dialog that is filled once, in the
 * constructor. The texts come from the application object as ANSI strings and are converted for
 * the labels; without an application object they stay empty.
 */
#include "ui/shell/CAboutDlg.h"

#include "platform/StringTable.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/DoubleMenuAmpersands.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>

namespace td {

namespace {
constexpr uint32_t kAbout = 623;
} // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent), m_product(new QLabel(this)), m_version(new QLabel(this)), m_legal(new QLabel(this))
{
    const CKDWinApp* app = GetApp();
    const std::string product = app ? app->GetFileDescription() : std::string();
    m_product->setText(FromAnsi(product));
    // The null application is checked for each text, so the dialog can also be built before there
    // is one.
    m_version->setText(FromAnsi(app ? app->GetVersionText() : std::string()));
    // The legal notice is a label whose "&" marks a shortcut, as in the program's other
    // labels: doubled, a single "&" shows as itself.
    m_legal->setText(FromAnsi(DoubleMenuAmpersands(app ? app->GetLegalCopyright().c_str() : nullptr)));

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // A QLabel treats "&" as a shortcut mark only while it has a buddy. Without this line the
    // doubled "&&" above would appear as two characters instead of one.
    m_legal->setBuddy(buttons);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(m_product, 0, 1);
    layout->addWidget(m_version, 1, 1);
    layout->addWidget(m_legal, 2, 1);
    layout->addWidget(buttons, 3, 0, 1, 2);
    setWindowTitle(FromAnsi(LoadResString(kAbout) + " " + product));
}

} // namespace td
