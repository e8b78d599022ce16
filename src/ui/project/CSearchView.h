#pragma once
// The modeless Find dialog of the Edit menu. It searches nothing itself: every time it is
// activated it binds to the form view of the active project window, when that view takes
// part in searching, and asks it to prepare; "Next" asks the view for its next match. An
// empty text, no searchable view or no match sound the information beep. "Cancel" hides
// the dialog, which keeps its state for the next Find.

#include "ui/dialogs/SearchRequest.h"

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace td {

class CFormViewGeneral;
class CUniCodeEdit;

class CSearchView : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t kIdText = 1542;
    static constexpr int32_t kIdWholeWord = 1539;
    static constexpr int32_t kIdMatchCase = 1538;
    static constexpr int32_t kIdLanguageOnly = 1543;
    static constexpr int32_t kIdUp = 1540;
    static constexpr int32_t kIdDown = 1541;
    static constexpr int32_t kIdNext = 1;
    static constexpr int32_t kIdCancel = 2;

    explicit CSearchView(QWidget* parent = nullptr);

    // Registers the dialog under its class name.
    static void Register();

    const SearchRequest& GetRequest() const { return m_request; }
    // Binds to the active window's view and lets it fill the request.
    void PrepareSearch();
    void OnNext();
    void reject() override;

protected:
    bool event(QEvent* event) override;

private:
    // The searchable view of the active document's window of the bound kind; null for none.
    CFormViewGeneral* findTargetView() const;
    void enableControls(bool enabled);
    void readControls();
    void loadControls();

    SearchRequest m_request;
    // No window has kind 19: the dialog is bound to nothing at first.
    int32_t m_viewKind = 19;

    CUniCodeEdit* m_text = nullptr;
    QCheckBox* m_wholeWord = nullptr;
    QCheckBox* m_matchCase = nullptr;
    QCheckBox* m_languageOnly = nullptr;
    QRadioButton* m_up = nullptr;
    QRadioButton* m_down = nullptr;
    QPushButton* m_next = nullptr;
};

} // namespace td
