#pragma once
// The about box: the program's icon, its file description, the version text and the
// legal notice of its version record.

#include <QDialog>

class QLabel;

namespace td {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    QLabel* ProductLabel() const { return m_product; }
    QLabel* VersionLabel() const { return m_version; }
    QLabel* LegalLabel() const { return m_legal; }

private:
    QLabel* m_product;
    QLabel* m_version;
    QLabel* m_legal;
};

} // namespace td
