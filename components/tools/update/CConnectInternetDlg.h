#pragma once
// "Connect to Internet": whether downloads go directly or through the system's proxy
// settings. The choice is kept in the tool's profile ("Settings"/"UseDirectInternetConnection",
// "Yes" or "No").

#include <QDialog>

class QCheckBox;

namespace td::update {

class CConnectInternetDlg : public QDialog {
public:
    explicit CConnectInternetDlg(QWidget* parent = nullptr);

    bool Direct() const { return m_direct; }

protected:
    void accept() override;

private:
    QCheckBox* m_check;
    bool m_direct;
};

} // namespace td::update
