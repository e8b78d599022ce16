#pragma once
// "Macro name": the name of a new or renamed macro, at most as long as a macro's name
// field holds.

#include <QDialog>

#include <string>

namespace td {

class CZEVEditOem;

class CDiaNewMacro : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t kName = 328;

    explicit CDiaNewMacro(QWidget* parent = nullptr);

    // The name in the OEM code page.
    void SetName(const std::string& name);
    std::string GetName() const;

private:
    CZEVEditOem* m_name;
};

} // namespace td
