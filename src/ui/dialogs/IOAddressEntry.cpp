/*
 * Moves one PLC signal between a DIOValue and a group of dialog controls, and has the controller's
 * driver take apart, build and check the address. Attach binds the controls and connects their
 * signals; UpdateData loads the field into them or writes them back. While the user edits,
 * ParseAddress and reinterpret share one path: ReadControls collects the texts, interpret enters
 * them into the field, and ShowAddress displays the outcome. Such edits therefore reach the field
 * at once, before any save. m_controller holds the number as given, with 0 for the project's
 * default, and GetController resolves it for driver calls.
 */
#include "ui/dialogs/IOAddressEntry.h"

#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "core/fields/DIOValue.h"
#include "driverhost/CPLCDriver.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "project/JDTPStation.h"
#include "terminal/TFunction.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/dialogs/IOBrowserSeam.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRect>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

namespace td {
namespace {

constexpr uint32_t kUndefinedIOError = 14200;
constexpr uint32_t kInvalidStation = 14235;
// Room for the letter and one digit, as in "I2", or for two digits typed without the letter.
constexpr int kIndexTextLimit = 2;
constexpr int kDatatypeTextLimit = 20;
// The address edit's own limit, for a driver that names none.
constexpr int kUnlimitedAddress = 32767;
// The controllers a project can hold a driver for.
constexpr int32_t kControllers[] = {1, 2, 8};
// A line edit keeps 2 pixels either side of its text, and the caret after the last
// character takes one more.
constexpr int kEditTextMargins = 2 * 2 + 1;
// A signal row of a form laid out by hand.
constexpr int kRowGap = 4;
constexpr int kBrowseWidth = 30;
constexpr int kNarrowestName = 40;
// The hexadecimal types, which the terminal shows unscaled.
constexpr uint32_t kHex16 = 0x1000;
constexpr uint32_t kHex32 = 0x2000;

// Empty when the field has no name for this code; the callers take that as a type that cannot be
// shown.
std::string datatypeName(const DIOValue& field, uint32_t datatype)
{
    std::string prefix, name;
    int16_t sortNumber = 0;
    return field.GetDatatypeString(datatype, prefix, name, sortNumber) ? name : std::string();
}

void setText(QLineEdit* edit, const QString& text)
{
    // An equal text is skipped because QLineEdit::setText would still move the caret, drop the
    // selection and clear the undo history.
    if (edit && edit->text() != text)
        edit->setText(text);
}

void setEnabled(QWidget* control, bool on)
{
    if (control)
        control->setEnabled(on);
}

std::string lastDriverError(int32_t controller)
{
    std::string text;
    if (CPLCDriver* driver = GetPlcDriver(controller); driver && driver->GetLastErrorText(text) && !text.empty())
        return text;
    // Used when there is no driver, when it reports no error, and when its error text is empty.
    return LoadResString(kUndefinedIOError);
}

// Runs an action each time the watched widget takes the focus from another window or
// control; the focus coming back from the widget's own drop-down list does not count.
class FocusInAction : public QObject {
public:
    FocusInAction(QObject* parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            m_action();
        // The base filter returns false, so the widget still handles the focus event itself, after
        // the action has run.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

IOAddressEntry::IOAddressEntry() : m_connections(std::make_unique<QObject>()) {}

// Defined here and not in the header, where QObject is only declared: deleting m_connections needs
// the complete type.
IOAddressEntry::~IOAddressEntry() = default;

void IOAddressEntry::Attach(QWidget* caption, QLineEdit* address, CIOButton* browse, QComboBox* index,
                            QComboBox* datatype, QLineEdit* name, DIOValue* field)
{
    m_caption = caption;
    m_address = address;
    m_browse = browse;
    m_index = index;
    m_datatype = datatype;
    m_name = name;
    m_field = field;
    if (m_index) {
        m_index->clear();
        m_index->addItem(QString());
        if (Terminal* terminal = GetCurrentTerminal(); terminal && hasIndexRegisters())
            for (int n = 1; n <= terminal->GetIndexFunction()->GetCount(); ++n)
                m_index->addItem(QStringLiteral("I%1").arg(n));
        m_index->setEnabled(hasIndexRegisters());
        if (m_index->lineEdit())
            m_index->lineEdit()->setMaxLength(kIndexTextLimit);
    }
    if (m_datatype && m_datatype->lineEdit())
        m_datatype->lineEdit()->setMaxLength(kDatatypeTextLimit);
    // The data types are filled in after the list is laid out: it widens to show them whole.
    if (m_datatype)
        m_datatype->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Works on m_browse and m_address, so it must follow the assignments above. Without a field,
    // the controller set earlier stays in force.
    SetDriverIndex(m_field ? m_field->GetDriverIndex(false) : m_controller);
    FillDatatypeCombo();
    if (m_address) {
        if (const int width = GetLongestAddressWidth(*m_address); width > m_address->minimumWidth())
            m_address->setMinimumWidth(width);
    }
    connectControls();
}

void IOAddressEntry::AttachScaling(const Scaling& scaling)
{
    // Only the struct is copied. The controls, variables and pages it points to are not owned and
    // must stay alive as long as a data type can be chosen.
    m_scaling = scaling;
}

void IOAddressEntry::Init(QWidget* caption, QLineEdit* address, CIOButton* browse, QComboBox* index,
                          QComboBox* datatype, QLineEdit* name, DIOValue* field)
{
    Attach(caption, address, browse, index, datatype, name, field);
    UpdateData(false);
}

void IOAddressEntry::connectControls()
{
    // Replacing this object deletes the previous one, and with it the old connections and the old
    // focus filter, which is its child. Attaching a second time therefore does not make an action
    // run twice.
    m_connections = std::make_unique<QObject>();
    QObject* context = m_connections.get();
    // Leaving an address the user did not touch changes nothing: read again, it would
    // refill the lists beside it, which the window takes for an edit.
    if (m_address)
        QObject::connect(m_address, &QLineEdit::editingFinished, context, [this] {
            if (!m_address->isModified())
                return;
            ParseAddress();
            // The setText helper leaves an equal text alone, and the modified flag with it.
            // Without this line, leaving the edit again would parse the same address again.
            m_address->setModified(false);
        });
    if (m_browse)
        QObject::connect(m_browse, &QPushButton::clicked, context,
                         [this] { RunIOBrowserDialog(*this, m_browse->window()); });
    // A list whose text can be typed is read again when the user leaves it.
    for (QComboBox* list : {m_index, m_datatype})
        if (list && list->lineEdit())
            QObject::connect(list->lineEdit(), &QLineEdit::editingFinished, context, [this] { reinterpret(); });
    if (m_index)
        QObject::connect(m_index, &QComboBox::activated, context, [this] { reinterpret(); });
    // The list is filled again whenever it takes the focus: the address may have changed
    // since; its text is then selected for typing over. The refill is no edit of the user's.
    if (m_datatype)
        m_datatype->installEventFilter(new FocusInAction(context, [this] {
            {
                const QSignalBlocker quiet(m_datatype);
                FillDatatypeCombo();
            }
            if (m_datatype->lineEdit())
                m_datatype->lineEdit()->selectAll();
        }));
    if (m_datatype)
        QObject::connect(m_datatype, &QComboBox::activated, context, [this] {
            if (m_filling)
                return;
            reinterpret();
            // Runs after reinterpret, which may have replaced a type that does not fit by the
            // address's own, so the scaling follows the type the list shows now.
            ApplyDatatypeToScaling(true);
        });
}

QWidget* IOAddressEntry::GetAddressControl() const
{
    return m_address;
}

bool IOAddressEntry::hasIndexRegisters() const
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal && terminal->GetIndexFunction() && terminal->GetIndexFunction()->GetCount() > 0;
}

bool IOAddressEntry::UpdateData(bool save)
{
    if (!m_field)
        return true;
    // An unsupported field counts as success in both directions, so it cannot block a save; its
    // controls are only disabled.
    if (!m_field->IsSupported()) {
        Enable(false);
        return true;
    }
    if (save) {
        if (!m_address)
            return true;
        std::string address, name;
        int16_t index = 0;
        uint32_t datatype = 0;
        ReadControls(address, index, datatype, name);
        m_field->SetDriverIndex(m_controller);
        // An empty address is a valid entry: it empties the field but keeps the controller.
        if (address.empty()) {
            m_field->SetText("");
            return true;
        }
        // The typed text (an address or a name) resolved on a copy, then built from its
        // parts by the driver of the controller it names; a refused build leaves the field
        // as it was.
        DIOValue resolved(*m_field);
        if (!resolved.EnterText(address, index, datatype, name))
            return false;
        const int32_t controller = resolved.GetDriverIndex(false);
        CPLCDriver* driver = GetPlcDriver(DIOValue::ResolveController(controller));
        std::string built;
        if (!driver || !driver->BuildIO(address, static_cast<int32_t>(datatype), index, built))
            return false;
        // The typed text may have named another controller. The entry takes it over as well, so
        // that the button and the length limit match what the field now holds.
        SetDriverIndex(controller);
        m_field->SetDriverIndex(controller);
        m_field->SetText(built);
        return true;
    }
    m_filling = true;
    Enable(true);
    std::string base, name;
    int16_t index = 0;
    uint32_t datatype = 0;
    m_field->SplitIO(base, &index, &datatype, &name);
    // Must come before the address text is set: QLineEdit cuts a text to its maximum length, and
    // that limit belongs to the controller's driver.
    SetDriverIndex(m_field->GetDriverIndex(false));
    setText(m_address, FromAnsi(OemToAnsi(base)));
    // ShowAddress refills the list only for a data type other than 0; this call covers an address
    // without one.
    FillDatatypeCombo();
    m_filling = false;
    ShowAddress(base, index, datatype, name);
    return true;
}

void IOAddressEntry::Enable(bool on)
{
    const bool enable = on && m_field;
    for (QWidget* control : {m_caption, static_cast<QWidget*>(m_address), static_cast<QWidget*>(m_browse),
                             static_cast<QWidget*>(m_datatype), static_cast<QWidget*>(m_name)})
        setEnabled(control, enable);
    setEnabled(m_index, enable && hasIndexRegisters());
}

void IOAddressEntry::EnableLikeAddress()
{
    Enable(m_address && m_address->isEnabled());
}

void IOAddressEntry::ReadControls(std::string& address, int16_t& index, uint32_t& datatype, std::string& name) const
{
    // The address is converted to the OEM code page for the field, while the index, data type and
    // name texts stay ANSI. ShowAddress makes the same distinction on the way back.
    address = m_address ? AnsiToOem(ToAnsi(m_address->text().trimmed())) : std::string();
    index = 0;
    if (m_index) {
        // "I2" as the list offers it, or a number typed on its own.
        std::string text = ToAnsi(m_index->currentText().trimmed());
        if (!text.empty() && (text[0] == 'I' || text[0] == 'i'))
            text.erase(0, 1);
        int number = 0;
        // "I2" and "2" both give 2. A text without a number, a zero, a negative number or one
        // above 32767 leaves the index at 0, which means no index.
        if (std::sscanf(text.c_str(), "%d", &number) == 1 && number > 0 && number <= INT16_MAX)
            index = static_cast<int16_t>(number);
    }
    datatype = chosenDatatype();
    name = m_name ? ToAnsi(m_name->text()) : std::string();
}

uint32_t IOAddressEntry::chosenDatatype() const
{
    if (!m_datatype || !m_field)
        return 0;
    const QString chosen = m_datatype->currentText();
    if (chosen.isEmpty())
        return 0;
    // Data type codes are single bits, so the shown name is turned back into a code by asking the
    // field for the name of each bit; bit 12, for instance, is 0x1000. The first match wins,
    // regardless of case, and a text that matches no name gives 0, as if nothing were chosen.
    for (int bit = 0; bit < 32; ++bit) {
        const uint32_t code = 1u << bit;
        const std::string name = datatypeName(*m_field, code);
        if (!name.empty() && chosen.compare(FromAnsi(name), Qt::CaseInsensitive) == 0)
            return code;
    }
    return 0;
}

void IOAddressEntry::ShowAddress(const std::string& base, int index, uint32_t datatype, const std::string& name)
{
    const bool wasFilling = m_filling;
    m_filling = true;
    setText(m_address, FromAnsi(OemToAnsi(base)));
    if (m_index) {
        const QString text = index > 0 ? QStringLiteral("I%1").arg(index) : QString();
        // Index 0 gives the empty text, which finds the empty first row. An index beyond the list,
        // such as 9 where the list ends at I8, goes in as typed text if the list is editable.
        const int row = m_index->findText(text);
        if (row >= 0)
            m_index->setCurrentIndex(row);
        else
            m_index->setEditText(text);
    }
    if (m_datatype && datatype != 0) {
        FillDatatypeCombo();
        // Without a base address no type is selected. The refill just before is needed because the
        // types on offer depend on the address in the field.
        selectDatatype(base.empty() || !m_field ? std::string() : datatypeName(*m_field, datatype));
    }
    // A data type or index that no list of the entry shows stays in the address text: read
    // back from the base part alone, the address would lose it.
    const bool typeShown = datatype == 0 || (m_datatype && m_datatype->currentIndex() >= 0);
    const bool indexShown = index <= 0 || m_index;
    std::string fieldBase;
    // The full address is shown only if the field's own base is the one passed in; otherwise the
    // edit would show an address that does not belong to this call. SplitIO fills fieldBase before
    // the comparison reads it.
    if ((!typeShown || !indexShown) && m_field && m_field->SplitIO(fieldBase, nullptr, nullptr, nullptr) &&
        fieldBase == base)
        setText(m_address, FromAnsi(OemToAnsi(m_field->GetAddress())));
    setText(m_name, FromAnsi(name));
    m_filling = wasFilling;
}

void IOAddressEntry::selectDatatype(const std::string& name)
{
    // Row -1 clears the selection, which ShowAddress then reads as a type the list does not show.
    // MatchFixedString ignores case, like the comparison in chosenDatatype.
    const int row = name.empty() ? -1 : m_datatype->findText(FromAnsi(name), Qt::MatchFixedString);
    m_datatype->setCurrentIndex(row);
}

void IOAddressEntry::FillDatatypeCombo()
{
    if (!m_datatype)
        return;
    // ShowAddress calls this while it is filling controls itself, so the earlier state is restored
    // at the end; plain clearing would end the outer filling too soon.
    const bool wasFilling = m_filling;
    m_filling = true;
    const QString previous = m_datatype->currentText();
    m_datatype->clear();
    if (m_field && !m_field->IsEmpty()) {
        // Every type is tried on a copy, so the field keeps its address.
        std::multimap<int16_t, QString> listed;
        for (int bit = 0; bit < 32; ++bit) {
            const uint32_t code = 1u << bit;
            std::string prefix, name;
            int16_t sortNumber = 0;
            if (!m_field->IsDatatypeSupported(code) || !m_field->GetDatatypeString(code, prefix, name, sortNumber) ||
                name.empty())
                continue;
            DIOValue test(*m_field);
            // A type is listed only if the copy took exactly this code, the field accepts the copy
            // as valid, and the type read back still contains the bit. Types with equal sort
            // numbers are all kept, in the order of their bits.
            if (test.SetDatatype(code) == code && m_field->IsValidIO(test) && (test.GetDatatype() & code) != 0)
                listed.emplace(sortNumber, FromAnsi(name));
        }
        for (const auto& [sortNumber, name] : listed)
            m_datatype->addItem(name, int(sortNumber));
    }
    // Qt makes the first item added to an empty combo the current one, so the choice is set
    // explicitly. If the previous text is no longer listed, findText gives -1 and nothing is
    // selected.
    m_datatype->setCurrentIndex(m_datatype->findText(previous));
    m_filling = wasFilling;
}

int IOAddressEntry::GetWidestDatatypeList() const
{
    if (!m_datatype)
        return 0;
    int text = 0;
    const QFontMetrics metrics(m_datatype->font());
    // Each type the field can name counts, whether or not it is listed for the present address, so
    // the width does not have to change with the list's contents.
    for (int bit = 0; m_field && bit < 32; ++bit) {
        std::string prefix, name;
        int16_t sortNumber = 0;
        if (m_field->GetDatatypeString(1u << bit, prefix, name, sortNumber))
            text = std::max(text, metrics.horizontalAdvance(FromAnsi(name)));
    }
    if (text == 0)
        return 0;
    // The style adds the frame and the drop-down arrow to the bare text size.
    QStyleOptionComboBox option;
    option.initFrom(m_datatype);
    option.editable = m_datatype->isEditable();
    return m_datatype->style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, metrics.height()), m_datatype)
        .width();
}

int IOAddressEntry::GetLongestAddressWidth(const QLineEdit& edit)
{
    // One width for every controller, so that an entry keeps its size when its signal
    // moves to another controller.
    int characters = 0;
    for (const int32_t controller : kControllers)
        if (CPLCDriver* driver = GetPlcDriver(controller))
            characters = std::max(characters, int(driver->MaxLenAddress()));
    if (characters <= 0)
        return 0;
    const QFontMetrics metrics(edit.font());
    const QMargins text = edit.textMargins();
    const QMargins contents = edit.contentsMargins();
    // For a longest address of 12 characters this is the width of twelve zeros plus 5 pixels, plus
    // the margins set on the edit itself. The style adds the frame further down.
    const int width = metrics.horizontalAdvance(QString(characters, QLatin1Char('0'))) + kEditTextMargins +
                      text.left() + text.right() + contents.left() + contents.right();
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, metrics.height()), &edit).width();
}

void IOAddressEntry::PlaceRow(QLineEdit& address, QWidget& browse, QWidget& name, const QRect& rect, int right)
{
    // With x 10, width 80 and a longest address of 100 pixels, the address spans 10 to 110, the
    // browse button starts at 114 and the name at 148. A right end of 300 gives the name 152
    // pixels; one of 170 would leave 22, so it gets 40 and runs past the right end.
    const int width = std::max(rect.width(), GetLongestAddressWidth(address));
    address.setGeometry(rect.x(), rect.y(), width, rect.height());
    const int browseLeft = rect.x() + width + kRowGap;
    browse.setGeometry(browseLeft, rect.y(), kBrowseWidth, rect.height());
    const int nameLeft = browseLeft + kBrowseWidth + kRowGap;
    name.setGeometry(nameLeft, rect.y(), std::max(kNarrowestName, right - nameLeft), rect.height());
}

void IOAddressEntry::SetDriverIndex(int32_t controller)
{
    m_controller = controller;
    if (m_browse)
        m_browse->SetController(GetController());
    if (!m_address)
        return;
    CPLCDriver* driver = GetPlcDriver(GetController());
    // A driver limit of 10 with 14 characters already in the edit gives 14. The limit returns to
    // 10 at the next call made with a shorter text.
    const int limit = driver && driver->MaxLenAddress() > 0 ? driver->MaxLenAddress() : kUnlimitedAddress;
    // The edit would cut an address already in it to a shorter limit: that address stays whole.
    m_address->setMaxLength(std::max(limit, static_cast<int>(m_address->text().size())));
}

int32_t IOAddressEntry::GetController() const
{
    return DIOValue::ResolveController(m_controller);
}

// Works on m_field directly, not on a copy, and needs it non-null; both callers check that first.
// Text, index, type and name go in as typed, and the callers show them afterwards as they stand
// then.
bool IOAddressEntry::interpret(std::string& text, int16_t& index, uint32_t& datatype, std::string& name)
{
    m_field->SetDriverIndex(m_controller);
    const std::string typed = text;
    // The field reports success also when the driver refused to build the address from
    // its parts and the old address stayed: only an address built from the text counts.
    const auto enter = [&] {
        std::string base;
        return m_field->EnterText(text, index, datatype, name) &&
               m_field->SplitIO(base, nullptr, nullptr, nullptr) && base == text;
    };
    if (enter())
        return true;
    // A type that does not fit the address: the address's own type.
    if (datatype == 0)
        return false;
    // The first attempt may have changed the text, so the second starts from what was typed. After
    // a success here the type is 0, and the callers ask the field for the type it ended up with.
    text = typed;
    datatype = 0;
    return enter();
}

bool IOAddressEntry::ParseAddress()
{
    if (!m_field)
        return false;
    // Attached to its field alone, nothing was typed: the field keeps what it holds.
    if (!m_address)
        return true;
    // Kept from before the field is changed, to tell further down whether the address is a new
    // one.
    const DIOValue before(*m_field);
    std::string text, name;
    int16_t index = 0;
    uint32_t datatype = 0;
    ReadControls(text, index, datatype, name);
    if (text.empty()) {
        m_field->SetDriverIndex(m_controller);
        m_field->SetText("");
        ShowAddress("", 0, 0, "");
        // ShowAddress leaves the list alone for a type of 0, so the types of the old address are
        // removed here.
        if (m_datatype)
            m_datatype->clear();
        return true;
    }
    CPLCDriver* driver = GetPlcDriver(GetController());
    // A typed address that names its own data type or index keeps them.
    std::string typedBase;
    int32_t typedType = 0;
    short typedIndex = 0;
    // A base that differs from the typed text shows that the text carried a type or index of its
    // own. The values read from the lists are then dropped, since they may belong to the previous
    // address.
    if (driver && driver->SplitIO(CPLCDriver::StripControllerPrefix(text), typedBase, typedType, typedIndex) &&
        typedBase != CPLCDriver::StripControllerPrefix(text)) {
        datatype = 0;
        index = 0;
    }
    const std::string typed = text;
    bool ok = interpret(text, index, datatype, name);
    // A controller suffix typed with the address names the controller from now on.
    if (ok && m_field->GetDriverIndex(false) != m_controller) {
        SetDriverIndex(m_field->GetDriverIndex(false));
        // The default type below must come from the driver of the controller now in force, not
        // from the one the parse began with.
        driver = GetPlcDriver(GetController());
    }
    if (ok && m_stationResolution) {
        std::string withStation;
        // A result equal to the present address means there is no station to add, and the second
        // interpretation is skipped. When it does run, its outcome decides whether the parse
        // succeeded.
        if (AddDefaultStation(m_field->GetAddress(), withStation, GetController()) &&
            withStation != m_field->GetAddress()) {
            text = withStation;
            ok = interpret(text, index, datatype, name);
        }
    }
    // An address that stayed the same and still begins with the typed text is left without a type
    // if it has none. Otherwise an address whose split yields type 0 is entered again with the
    // driver's default type for its base, provided the driver names one.
    if (ok && driver && (m_field->GetAddress() != before.GetAddress() || !m_field->GetAddress().starts_with(typed))) {
        std::string base;
        int32_t splitType = 0;
        short splitIndex = 0;
        int32_t defaultType = 0;
        if (driver->SplitIO(m_field->GetAddress(), base, splitType, splitIndex) && splitType == 0 &&
            driver->GetDefaultDatatype(base, defaultType) && defaultType != 0) {
            text = base;
            datatype = static_cast<uint32_t>(defaultType);
            ok = interpret(text, index, datatype, name);
        }
    }
    if (ok) {
        datatype = m_field->GetDatatype();
        ShowAddress(text, index, datatype, name);
    }
    return ok;
}

// Lets the lists decide: unlike ParseAddress, it does not drop their type or index in favour of
// parts typed in the address, and it adds neither a default station nor a default type. On failure
// the controls stay as they are.
bool IOAddressEntry::reinterpret()
{
    if (!m_field)
        return false;
    std::string text, name;
    int16_t index = 0;
    uint32_t datatype = 0;
    ReadControls(text, index, datatype, name);
    if (!interpret(text, index, datatype, name))
        return false;
    ShowAddress(text, index, m_field->GetDatatype(), name);
    return true;
}

// The result is false in each case, so that a check can return it directly.
bool IOAddressEntry::refuse(const std::string& message, bool withMessages)
{
    SetValidationMessage(message);
    CheckValidationCode(kValidationOwnMessage);
    if (withMessages && m_address) {
        m_address->setFocus(Qt::OtherFocusReason);
        m_address->selectAll();
    }
    return false;
}

bool IOAddressEntry::Store(bool withMessages)
{
    if (UpdateData(true))
        return true;
    ClearValidationMessage();
    // Run for the message it leaves, not for its result: the save has already failed, so the
    // answer is false even if the check finds nothing to refuse.
    CheckAddress(withMessages);
    return false;
}

bool IOAddressEntry::SaveWithMessage()
{
    if (Store(true))
        return true;
    ShowValidationError();
    return false;
}

bool IOAddressEntry::CheckAddress(bool withMessages)
{
    // Attached to its field alone (the page was never shown): the address the field holds
    // is checked.
    if (!m_address) {
        if (!m_field || !m_field->IsSupported() || m_field->IsValidIO(*m_field))
            return true;
        return refuse(lastDriverError(GetController()), withMessages);
    }
    // Parsed even when the edit is disabled, so that field and controls agree; a disabled address
    // is then accepted without further checks.
    const bool parsed = ParseAddress();
    if (!m_address->isEnabled())
        return true;
    const std::string typed = ToAnsi(m_address->text().trimmed());
    std::string station;
    // Tested before the driver's check, so that a wrong station gets its own message instead of
    // the driver's error text. Station 0 passes without being checked.
    if (SplitAtGreaterThan(typed, nullptr, &station) && station != "0" && !CheckStationText(station, GetController()))
        return refuse(LoadResString(kInvalidStation), withMessages);
    // Without a field ParseAddress has returned false, so m_field is not reached here when it is
    // null.
    if (!parsed || !m_field->IsValidIO(*m_field))
        return refuse(lastDriverError(GetController()), withMessages);
    return true;
}

void IOAddressEntry::ApplyDatatypeToScaling(bool takeRange)
{
    const uint32_t datatype = chosenDatatype();
    // With no type chosen, or a text that names none, the scaling stays as it is.
    if (datatype == 0)
        return;
    Scaling& s = m_scaling;
    // Loading comes before the changes below; a later load could put old values back over them.
    if (s.storePage && !s.storePage->HasControls())
        s.storePage->LoadItems();
    const bool hex = datatype == kHex16 || datatype == kHex32;
    for (QWidget* control : {static_cast<QWidget*>(s.offset), static_cast<QWidget*>(s.gain),
                             static_cast<QWidget*>(s.offsetEntry), static_cast<QWidget*>(s.gainEntry)})
        setEnabled(control, !hex);
    // Choosing another type later enables these controls again, but gain 1 and offset 0 stay; the
    // earlier values are not kept anywhere here.
    if (hex) {
        for (QLineEdit* gain : {s.gain, s.gainEntry})
            setText(gain, QStringLiteral("1"));
        for (QLineEdit* offset : {s.offset, s.offsetEntry})
            setText(offset, QStringLiteral("0"));
        if (s.gainValue)
            *s.gainValue = 1;
        if (s.offsetValue)
            *s.offsetValue = 0;
        // A starting range only: with fillRange set and a driver that knows the type, the driver's
        // limits replace it below.
        if (takeRange && s.rangeMinValue && s.rangeMaxValue) {
            *s.rangeMinValue = 0;
            *s.rangeMaxValue = 1;
        }
    }
    CPLCDriver* driver = GetPlcDriver(GetController());
    short kind = 0, isSigned = 0, width = 0, decimals = 0;
    double min = 0, max = 0, displayMin = 0, displayMax = 0, factor = 0, offset = 0;
    if (s.fillRange && driver &&
        driver->GetDatatypeInfo(static_cast<int32_t>(datatype), kind, isSigned, min, max, displayMin, displayMax,
                                factor, offset, width, decimals)) {
        // The format must fit the type of the value, hence the casts to unsigned for %u. %G keeps
        // six significant digits: 65535 shows in full, while 4294967295 shows as 4.29497E+09. The
        // page variables take the unrounded numbers.
        const auto number = [](const char* format, auto value) {
            char text[64];
            std::snprintf(text, sizeof text, format, value);
            return QString::fromLatin1(text);
        };
        setText(s.rangeMin, number("%G", min));
        setText(s.rangeMax, number("%G", max));
        setText(s.width, number("%u", unsigned(width)));
        setText(s.decimals, number("%u", unsigned(decimals)));
        if (s.rangeMinValue)
            *s.rangeMinValue = min;
        if (s.rangeMaxValue)
            *s.rangeMaxValue = max;
    }
    // Comes last, when the page variables have their final values.
    if (s.storePage)
        s.storePage->StoreChangedItems();
}

} // namespace td
