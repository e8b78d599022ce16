#pragma once
// A question that may be answered for every following case at once: "&Yes", "&All" and
// "&No" beside the question icon. Closing it any other way answers No.

#include <QDialog>

#include <string>

namespace td {

class CYesAllNoDlg : public QDialog {
    Q_OBJECT
public:
    // The results of exec().
    enum Result : int { Closed = 2, Yes = 6, No = 7, All = 30 };

    // Caption and text are ANSI.
    CYesAllNoDlg(const std::string& caption, const std::string& text, QWidget* parent = nullptr);

    // Escape and the close box.
    void reject() override { done(Closed); }
};

} // namespace td
