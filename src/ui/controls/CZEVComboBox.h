#pragma once
// The combo box of project texts: while the main frame's "Use terminal font" option is on
// it holds the terminal's characters, and characters typed into its edit become their OEM
// codes; otherwise it is a plain combo box holding ANSI texts.

#include <QComboBox>

namespace td {

class CZEVComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CZEVComboBox(QWidget* parent = nullptr);
    // Takes up the option again after it or the language changed.
    virtual void RefreshFont();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_typingEdit = nullptr;
};

} // namespace td
