#pragma once
// The about page of the configuration sheet: the library's description, version and driver
// platform, and a list of its protocols with their terminal-side drivers and versions.

#include "CLdPropertyPage.h"

#include <QLabel>
#include <QPointer>

class QFrame;

// The full page, or the short one of the serial drivers: the list, the description (static
// 749) and the version (static 750) only.
enum class LdVersionsForm { Full, Short };

class CLdVersionsDlg : public CLdPropertyPage {
public:
    // Help on the page opens the help at helpContext (0: the contents).
    explicit CLdVersionsDlg(LdVersionsForm form = LdVersionsForm::Full, int helpContext = 0x20007,
                            QWidget* parent = nullptr);

    // The line under the version, empty unless a driver has more to say there.
    void SetNoteLine(const QString& text);
    // For drivers whose about page has no platform line: a separator line under the
    // version takes its place.
    void ShowSeparatorInsteadOfPlatformLine();
    // For drivers whose about page has no platform line and nothing in its place.
    void RemovePlatformLine();
    // For drivers whose dialog gives the version list another control id.
    void SetListId(int controlId);
    // For drivers that name another version in place of the driver platform.
    void SetPlatformLine(const QString& text);

private:
    class QTreeWidget* m_list;
    QLabel* m_note;
    QPointer<QLabel> m_platform; // null once deleted
    QFrame* m_separator;
};
