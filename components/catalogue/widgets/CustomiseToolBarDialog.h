#pragma once
// The customise dialog of a customisable tool bar: the buttons available and those on the
// bar, with Add, Remove, Move Up, Move Down, Reset (with Ctrl: the layout the bar was
// loaded with), Help and Close. Every change is made on the bar at once.

#include <QDialog>

class QListWidget;
class QPushButton;

namespace td::catalogue {

class CCustToolBar;

class CustomiseToolBarDialog : public QDialog {
    Q_OBJECT
public:
    explicit CustomiseToolBarDialog(CCustToolBar& bar, QWidget* parent = nullptr);
    ~CustomiseToolBarDialog() override;

    QListWidget& Available() const { return *available; }
    QListWidget& Current() const { return *current; }
    QPushButton* Button(const QString& text) const;

private:
    void Fill();
    void Add();
    void Remove();
    void Move(int step);
    void Reset();

    CCustToolBar& bar;
    QListWidget* available;
    QListWidget* current;
};

} // namespace td::catalogue
