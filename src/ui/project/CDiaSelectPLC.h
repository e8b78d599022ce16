#pragma once
// The choice of the PLC driver of controller 1 or 2 for a terminal model: a brand, one of
// its protocols, one PLC model of that protocol, offering only what works together. For
// controller 2 "<None>" gives the empty selection, which removes the second driver. OK does
// not mark the project: the caller does when it applies the choice.

#include "driverhost/CDriverSelection.h"
#include "project/DriverChoices.h"
#include "ui/dialogs/CDiaGeneral.h"

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace td {

class Terminal;

class CDiaSelectPLC : public CDiaGeneral {
    Q_OBJECT
public:
    // Preselects selection 2 for controller 2, else selection 1.
    CDiaSelectPLC(Terminal& model, const CDriverSelection& selection1, const CDriverSelection& selection2,
                  int controller, QWidget* parent = nullptr);

    // After OK (1): the chosen selection and the chosen PLC model's name ("" for none).
    const CDriverSelection& GetSelection() const { return m_selection; }
    const std::string& GetResultText() const { return m_resultText; }

    void OnInitItems() override;

protected:
    void OnOK() override;
    void OnCancel() override { done(2); }

private:
    void FillBrands();
    void FillProtocols();
    void FillModels();
    void OnModelSelected();

    bool m_controller2;
    CDriverSelection m_selection;
    std::string m_resultText;
    DriverChoices m_choices;
    bool m_reselect = false;
    std::vector<BrandEntry> m_brands;
    std::vector<ProtocolEntry> m_protocols;
    std::vector<ModelEntry> m_models;
    QListWidget* m_brandList;
    QListWidget* m_protocolList;
    QListWidget* m_modelList;
    QPushButton* m_ok;
};

} // namespace td
