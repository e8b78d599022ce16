#pragma once
// Asks for a symbol name and refuses an empty one, a built-in symbol's name and the name of
// a symbol the project has already (its long name where the terminal shows long names).
// The name is an OEM text; the edit shows it as the terminal font option asks.

#include <QDialog>

#include <string>

class QLabel;

namespace td {

class CZEVEditOem;

class CSymbolNameDlg : public QDialog {
    Q_OBJECT
public:
    // Caption and prompt in ANSI, the name in OEM.
    CSymbolNameDlg(const std::string& caption, const std::string& prompt, const std::string& name,
                   QWidget* parent = nullptr);

    // The accepted name in OEM.
    const std::string& GetName() const { return m_name; }

    // OK checks the name and ends with 1; Cancel ends with 2.
    void accept() override;
    void reject() override { done(2); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refuse(uint32_t message);

    std::string m_name;
    QLabel* m_prompt;
    CZEVEditOem* m_edit;
    bool m_initialised = false;
};

} // namespace td
