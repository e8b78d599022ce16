#pragma once
// Asks how an imported picture is reduced to the terminal's palette: "&Error diffusion"
// (0, the start) or "&Nearest color" (1).

#include <QDialog>

class QButtonGroup;

namespace td {

class CDiaColorRes : public QDialog {
    Q_OBJECT
public:
    explicit CDiaColorRes(QWidget* parent = nullptr);

    int GetChoice() const { return m_choice; }
    void accept() override;
    void reject() override { done(2); }

private:
    int m_choice = 0;
    QButtonGroup* m_group;
};

} // namespace td
