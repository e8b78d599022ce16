#pragma once
// "Connect to Internet": asked before every download session from the driver server,
// whether to bypass the proxy. The choice is kept in the settings ("Settings" /
// "UseDirectInternetConnection", "Yes" or "No").

#include <QDialog>

class QCheckBox;

namespace td {

class CInternetConnect : public QDialog {
public:
    explicit CInternetConnect(QWidget* parent = nullptr);

    // The stored choice: true for "Yes".
    static bool IsDirectConnection();

protected:
    // Checks the box when the stored choice is "Yes".
    void OnInitDialog();
    // Stores the box's state, then closes.
    void accept() override;

private:
    QCheckBox* m_direct;
};

} // namespace td
