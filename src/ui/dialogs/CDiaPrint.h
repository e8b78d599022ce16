#pragma once
// The print dialog of the project documentation: the system's print dialog (printer, copies,
// page range) with a tab "Print project" of its own that chooses the parts of the
// documentation. The choices come from the application's print options and go back into
// them, and into the user's settings, on OK, "Sa&ve Settings" and "Pre&view"; Cancel stores
// nothing. Boxes whose part the terminal model or the open views do not offer are cleared
// and disabled; while the options hold fixed choices every box is read-only.

#include <QPrintDialog>

#include <cstdint>
#include <map>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace td {

struct PrintOptions;

class CDiaPrint : public QPrintDialog {
    Q_OBJECT
public:
    // The controls of the tab (their object names).
    enum Control : int32_t {
        kFlyLeaf = 1026, kContents = 1027, kBlockList = 1023, kBlocks = 1031, kAll = 1004,
        kInterval = 1005, kFrom = 1006, kTo = 1007, kFromLabel = 619, kToLabel = 617,
        kInclude = 1016, kDrawTerminal = 1032, kAlarms = 1008, kTimeChannels = 1009,
        kFunctionKeys = 1010, kLeds = 1011, kSetup = 1012, kSymbols = 530, kTextLibrary = 1017,
        kBlockDiagram = 1018, kFitToPage = 702, kScale = 703, kScaleText = 865,
        kBlockDiagramAsView = 1022, kTextStrips = 1019, kFillTextStripPage = 1028, kXRef = 1020,
        kXRefAsView = 1021, kIONameList = 1300, kIONameList2 = 1301, kIONameListIntern = 1302,
        kPasswords = 1029, kTestList = 1030, kMacros = 631, kDataExchange = 632, kLoggers = 1558,
        kCompact = 1013, kMarkAll = 1025, kMarkNone = 759, kSaveSettings = 1015, kPreview = 891,
        kHelp = 533,
    };
    static constexpr uint32_t kFilePrintPreview = 57609;

    // Chooses for printer, from and into options (the application's while it runs).
    CDiaPrint(QPrinter* printer, PrintOptions& options, QWidget* parent = nullptr);

    // "No printer installed, add printer." and Rejected when the printer is not valid;
    // otherwise the dialog's own result.
    int DoModal();
    // Set when "Pre&view" ended the dialog: the caller prints nothing, the main window
    // opens the preview.
    bool IsPreview() const { return m_preview; }

    // OK stores the choices first and stays open when they are not valid.
    void accept() override;

    void LoadOptions();
    void UpdateControls();
    // The choices into the options; false (after the message) when From or To is not a
    // whole number from 0 to 999.
    bool StoreOptions();
    // Checks (or clears) every enabled box of the lists; "Draw terminal" is only cleared.
    void MarkAll(bool check);

private:
    QAbstractButton* box(int32_t id) const { return m_boxes.at(id); }
    QWidget* item(int32_t id) const;
    bool checked(int32_t id) const;
    void setChecked(int32_t id, bool on);
    // A box that only its condition enables; cleared when the condition fails.
    void offerBox(int32_t id, bool editable, bool condition);
    void enable(int32_t id, bool on);
    bool storeAndSave();
    void onPreview();
    QWidget* buildTab();

    PrintOptions& m_options;
    QWidget* m_tab = nullptr;
    std::map<int32_t, QAbstractButton*> m_boxes;
    // What the model (and the driver set-up) offers, taken when the dialog is built.
    std::map<int32_t, bool> m_offered;
    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
    QComboBox* m_scaleText = nullptr;
    bool m_preview = false;
};

} // namespace td
