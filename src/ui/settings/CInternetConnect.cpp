/*
 * Asks a single yes-or-no question and keeps the answer as text in the settings store. The
 * constructor builds the box and loads the stored state, and OK writes it back before closing.
 * IsDirectConnection is static, so the answer can be read without a dialog.
 */
#include "ui/settings/CInternetConnect.h"

#include "platform/SettingsStore.h"
#include "ui/settings/SettingsControls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr const char* kSection = "Settings";
constexpr const char* kDirectKey = "UseDirectInternetConnection";

} // namespace

CInternetConnect::CInternetConnect(QWidget* parent)
    : QDialog(parent),
      m_direct(SettingsItem(new QCheckBox("Use direct internet connection (no proxy)", this), 1392))
{
    setWindowTitle("Connect to Internet");
    m_direct->setToolTip("Connect to the driver server without the system's proxy");
    auto* ok = SettingsItem(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this), 1);
    ok->setDefault(true);
    ok->setToolTip("Connect to the driver server");
    connect(ok, &QPushButton::clicked, this, &CInternetConnect::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_direct);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // QDialog has no such hook and does not call it, so the constructor does.
    OnInitDialog();
}

bool CInternetConnect::IsDirectConnection()
{
    // A missing entry reads as "No", and other spellings such as "yes" also give false.
    return SettingsStore::Instance().GetProfileString(kSection, kDirectKey, "No") == "Yes";
}

void CInternetConnect::OnInitDialog()
{
    m_direct->setChecked(IsDirectConnection());
}

void CInternetConnect::accept()
{
    // Cancelling with Escape goes through reject instead, so the stored choice stays as it was.
    SettingsStore::Instance().WriteProfileString(kSection, kDirectKey, m_direct->isChecked() ? "Yes" : "No");
    QDialog::accept();
}

} // namespace td
