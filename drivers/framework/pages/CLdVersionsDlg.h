#pragma once
// The about page of the configuration sheet: the library's description, version and driver
// platform, and a list of its protocols with their terminal-side drivers and versions.

#include "CLdPropertyPage.h"

class CLdVersionsDlg : public CLdPropertyPage {
public:
    explicit CLdVersionsDlg(QWidget* parent = nullptr);
};
