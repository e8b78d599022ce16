#pragma once
// Asks what becomes of an imported symbol whose name the project has already: "&Overwrite"
// (1), "&Rename" (4) or "&Skip" (2). Only these buttons end it: neither Enter nor Escape
// does.

#include <QDialog>

#include <string>

namespace td {

class CSymbolAlreadyExistDlg : public QDialog {
    Q_OBJECT
public:
    enum Result : int { Overwrite = 1, Skip = 2, Rename = 4 };

    // The question in ANSI.
    explicit CSymbolAlreadyExistDlg(const std::string& question, QWidget* parent = nullptr);

    void accept() override {}
    void reject() override {}
};

} // namespace td
