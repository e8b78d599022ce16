#pragma once
// The control group through which a dialog or property sheet edits one PLC signal field:
// a caption, the address edit, the "I/O" button that opens the IO browser and shows the
// controller by its colour, an optional index-register combo, an optional data-type combo
// and an optional edit for the signal's name. The entry shows the field in the controls,
// reads what the user typed (an address or a signal name, with or without a data type or a
// station prefix), offers the data types the driver accepts for the address, checks the
// address through the controller's driver and stores the result back. On the pages of
// analog objects it also drives the scaling controls when a hexadecimal type is chosen.
// Every control may be null.

#include <cstdint>
#include <memory>
#include <string>

class QComboBox;
class QLineEdit;
class QObject;
class QRect;
class QWidget;

namespace td {

class CIOButton;
class CPropertyPageGeneral;
class DIOValue;

class IOAddressEntry {
public:
    // The scaling controls of an analog object's page.
    struct Scaling {
        QLineEdit* offset = nullptr;
        QLineEdit* gain = nullptr;
        QLineEdit* rangeMin = nullptr;
        QLineEdit* rangeMax = nullptr;
        QLineEdit* width = nullptr;
        QLineEdit* decimals = nullptr;
        QWidget* rangeGroup = nullptr;
        // The driver's range of a chosen type goes into the range controls.
        bool fillRange = false;
        // The scaling entry of the second representation.
        QLineEdit* offsetEntry = nullptr;
        QLineEdit* gainEntry = nullptr;
        // The page variables.
        double* gainValue = nullptr;
        double* offsetValue = nullptr;
        double* rangeMinValue = nullptr;
        double* rangeMaxValue = nullptr;
        // The page whose items hold the variables, and the page that loads and stores them.
        CPropertyPageGeneral* itemsPage = nullptr;
        CPropertyPageGeneral* storePage = nullptr;
    };

    IOAddressEntry();
    virtual ~IOAddressEntry();
    IOAddressEntry(const IOAddressEntry&) = delete;
    IOAddressEntry& operator=(const IOAddressEntry&) = delete;

    // Binds the controls: fills the index combo (an empty entry and "I1" to "In" for the
    // terminal's index registers, enabled only when there are any) and the data-type
    // combo, takes the controller from the field and limits the texts.
    void Attach(QWidget* caption, QLineEdit* address, CIOButton* browse, QComboBox* index, QComboBox* datatype,
                QLineEdit* name, DIOValue* field);
    void AttachScaling(const Scaling& scaling);
    // Attach, then load.
    void Init(QWidget* caption, QLineEdit* address, CIOButton* browse, QComboBox* index, QComboBox* datatype,
              QLineEdit* name, DIOValue* field);

    // save: the controls into the field; false when the driver refuses to build the
    // address. Otherwise the field into the controls. A field the terminal does not
    // support is left alone.
    virtual bool UpdateData(bool save);
    // UpdateData(true) that, when the driver cannot build the typed address, leaves the
    // driver's reason as the validation message (withMessages: the address takes the focus).
    bool Store(bool withMessages);
    // Store for callers that show no validation of their own: a text the field cannot take
    // is told with the entry's message, the address takes the focus and the answer is false.
    bool SaveWithMessage();
    // CheckAddress with messages.
    virtual bool Validate() { return CheckAddress(true); }
    virtual QWidget* GetAddressControl() const;
    QLineEdit* GetAddressEdit() const { return m_address; }
    DIOValue* GetField() const { return m_field; }

    // Every control of the group; the index combo only when the terminal has index
    // registers. Without a field everything is disabled.
    void Enable(bool on);
    void EnableLikeAddress();

    // Interprets what the user typed into the controls and shows the result; false when
    // the text is neither an address nor a known signal name.
    bool ParseAddress();
    // ParseAddress, then the station prefix and the driver's check. The validation
    // message says what is wrong; with messages the address edit takes the focus with its
    // text selected.
    bool CheckAddress(bool withMessages);
    // The data types the field accepts for its address, ordered by the driver's sort
    // numbers; the previous choice stays selected while it is listed.
    void FillDatatypeCombo();
    // The base part in the address edit, the index and data type in their lists; a part
    // that no list of the entry shows stays in the address text.
    void ShowAddress(const std::string& base, int index, uint32_t datatype, const std::string& name);
    // The typed address (OEM), index number, data type code (0: none chosen) and name.
    void ReadControls(std::string& address, int16_t& index, uint32_t& datatype, std::string& name) const;
    // The chosen data type's effect on the scaling controls: hexadecimal types fix gain 1
    // and offset 0; with the fill-range flag the driver's range of the type is shown.
    void ApplyDatatypeToScaling(bool takeRange);

    // 0 (the project's default), 1, 2 or 8; the button takes the controller's colour and
    // the address edit the length of the controller driver's addresses.
    void SetDriverIndex(int32_t controller);
    // The controller in force: the project's default for 0, and 1 for a controller
    // whose driver is missing.
    int32_t GetController() const;
    void SetStationResolution(bool on) { m_stationResolution = on; }
    // The width the data-type list needs for the widest name among the types of the
    // field's driver; 0 without a list or a driver.
    int GetWidestDatatypeList() const;
    // The width an address edit needs to show the longest address of the current project's
    // controllers whole: as many digits as the longest address text their drivers take;
    // 0 without a driver. Every address edit the entry is given is at least that wide.
    static int GetLongestAddressWidth(const QLineEdit& edit);
    // Places a signal row of a form laid out by hand: the address edit on the rectangle,
    // widened where the longest address needs more, then the browse button (30 pixels) and
    // the name up to the right end, each 4 pixels further on; the name gives up the room
    // the address took, down to 40 pixels.
    static void PlaceRow(QLineEdit& address, QWidget& browse, QWidget& name, const QRect& rect, int right);

private:
    bool hasIndexRegisters() const;

    // Reads the controls and lets the field interpret them; shows the result on success.
    bool reinterpret();
    bool interpret(std::string& text, int16_t& index, uint32_t& datatype, std::string& name);
    void selectDatatype(const std::string& name);
    uint32_t chosenDatatype() const;
    // Sets the message; with messages the address edit takes the focus, its text selected.
    bool refuse(const std::string& message, bool withMessages);
    void connectControls();

    QWidget* m_caption = nullptr;
    QLineEdit* m_address = nullptr;
    CIOButton* m_browse = nullptr;
    QComboBox* m_index = nullptr;
    QComboBox* m_datatype = nullptr;
    QLineEdit* m_name = nullptr;
    DIOValue* m_field = nullptr;
    Scaling m_scaling;
    bool m_stationResolution = true;
    int32_t m_controller = 0;
    // Set while the controls are being filled: the data-type reaction stays quiet.
    bool m_filling = false;
    // Owns the connections to the controls, so that none outlives the entry.
    std::unique_ptr<QObject> m_connections;
};

} // namespace td
