#pragma once
// "JDTP Station change": gives the signal references of one station of the terminal
// network another station, or none, in the whole project or in the objects selected in the
// active view. The lists offer "None" and the stations the project's JDTP client has a
// server address for; a station may also be typed. Start runs one change and the dialog
// stays open for the next.
//
// As the IO change does, a run that changed any reference marks the document modified,
// and the dialog then ends with OK whichever way it is left.

#include "driverhost/CRefIOTable.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace td {

class CDiaJDTPStationChange : public QDialog {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kWholeProject = 702,
        kSelectedObjects = 703,
        kFromStation = 1059,
        kToStation = 1060,
        kConfirmEach = 706,
        kStart = 1,
        kExit = 2
    };

    explicit CDiaJDTPStationChange(QWidget* parent = nullptr);

    static void Register();

    // Start.
    void accept() override;
    // Exit, Escape and closing the window.
    void reject() override;

    // The station a text names: -1 for "None" (any case), else the decimal number it starts
    // with (0 among them); no value for a text that starts with no digit.
    static std::optional<int32_t> ParseStation(const QString& text);

private:
    void fillStations();

    QRadioButton* m_whole;
    QRadioButton* m_selected;
    QComboBox* m_from;
    QComboBox* m_to;
    QCheckBox* m_confirmEach;
    CRefIOTable m_table;
    // A run changed at least one reference.
    bool m_changed = false;
};

} // namespace td
