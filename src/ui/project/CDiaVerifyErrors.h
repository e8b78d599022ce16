#pragma once
// The verify errors dialog: the differences a verify found between the terminal's project
// and the open one, one row each ("Object", "Error description"). The selected rows can be
// copied to the clipboard as TAB-separated lines ended by CR LF. The dialog borrows the
// verification list; it never owns or changes it.

#include "driverhost/VerifyList.h"

#include <QDialog>

#include <cstdint>

class QPushButton;

namespace td {

class CJQListCtrl;

class CDiaVerifyErrors : public QDialog {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 502;
    static constexpr int32_t kIdList = 712;
    static constexpr int32_t kIdCopy = 26;
    static constexpr int32_t kIdExit = 2;

    CDiaVerifyErrors(const CVerifyPointArray& points, QWidget* parent);

    // Makes this dialog the one the verification list shows its differences in, modally
    // over the main window.
    static void Install();

    CJQListCtrl* GetList() const { return m_list; }
    void OnCopySelected();

private:
    void fillList();

    const CVerifyPointArray& m_points;
    CJQListCtrl* m_list;
};

} // namespace td
