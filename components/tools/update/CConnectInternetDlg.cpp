/*
 * One check box asks for the kind of connection: the constructor shows the choice saved in the
 * profile, and OK saves the new one before the dialog closes. Closing it any other way leaves both
 * the profile and Direct() as they were.
 */
#include "CConnectInternetDlg.h"

#include "DriverFiles.h"

#include "platform/SettingsStore.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace td::update {

// Only the exact text "Yes" counts as direct; a missing entry reads as "No" and leaves the box
// unchecked.
CConnectInternetDlg::CConnectInternetDlg(QWidget* parent)
    : QDialog(parent),
      m_check(new QCheckBox(tr("Use direct internet connection (no proxy)"), this)),
      m_direct(SettingsStore(ProfileFile()).GetProfileString("Settings", "UseDirectInternetConnection", "No") == "Yes")
{
    setWindowTitle(tr("Connect to Internet"));
    m_check->setObjectName(QStringLiteral("1005"));
    m_check->setChecked(m_direct);
    m_check->setToolTip(tr("Connect without the system's proxy settings"));
    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    ok->setToolTip(tr("Connect to the driver download location"));
    connect(ok, &QPushButton::clicked, this, &CConnectInternetDlg::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_check);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void CConnectInternetDlg::accept()
{
    // Direct() must hold the new choice by the time exec returns Accepted.
    m_direct = m_check->isChecked();
    SettingsStore(ProfileFile()).WriteProfileString("Settings", "UseDirectInternetConnection", m_direct ? "Yes" : "No");
    QDialog::accept();
}

} // namespace td::update
