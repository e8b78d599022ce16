#pragma once
// Asks which of the things under a double-click on a front to edit: the text strip, the
// local key of the block or the global key of the project. The caller sets what is
// offered and reads the choice after OK; the dialog itself edits nothing.

#include <QDialog>

#include <cstdint>

class QPushButton;

namespace td {

class CDiaQStripOrKey : public QDialog {
    Q_OBJECT
public:
    enum ItemId : int32_t { kTextStrip = 26, kLocalKey = 4, kGlobalKey = 5, kCancel = 2 };

    explicit CDiaQStripOrKey(QWidget* parent = nullptr);

    // Set by the caller before the dialog runs.
    int32_t m_offerGlobal = 0;
    int32_t m_offerLocal = 0;
    int32_t m_offerStrip = 0;
    // After OK exactly one is 1; after Cancel all are 0.
    int32_t m_choseGlobal = 0;
    int32_t m_choseLocal = 0;
    int32_t m_choseStrip = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void choose(int32_t& chosen);

    QPushButton* m_textStrip;
    QPushButton* m_localKey;
    QPushButton* m_globalKey;
    bool m_initialised = false;
};

} // namespace td
