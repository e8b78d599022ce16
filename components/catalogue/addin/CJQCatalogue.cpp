#include "CJQCatalogue.h"

#include "CCatWnd.h"
#include "CCatalogue.h"
#include "CJQOpenCatalogueStrings.h"
#include "CatalogueCommandHost.h"
#include "CatalogueTypeInfo.h"
#include "IJQHelpTool.h"
#include "ISatchel.h"
#include "JQCCatManager.h"
#include "ToolMessageBox.h"
#include "WindowHandles.h"
#include "platform/CodePage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>

#include <cmath>

namespace td::objshelf {

namespace {

constexpr int kBarWindowId = 333;

// The control's window: the first paint makes the bar, and the bar fills the window at
// every size it takes. While it lives it sees every key first, as the host's accelerator
// translation would.
class ControlWindow final : public QWidget {
public:
    ControlWindow(CJQCatalogue& control, QWidget* parent) : QWidget(parent), m_control(control)
    {
        resize(200, 300);
        qApp->installEventFilter(this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_control.Bar())
            m_control.OnFirstDraw(*this);
    }
    // Fitted here, not when painting: a bar that covers the whole window leaves this
    // window nothing to paint once it shrinks.
    void resizeEvent(QResizeEvent*) override
    {
        if (m_control.Bar())
            m_control.Bar()->setGeometry(rect());
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!ownsWidget(widget))
            return false;
        // A key its first receiver leaves is offered to each of that widget's parents in
        // turn, and the filter sees it again at each: only the first receiver (the focus
        // widget, or the window when nothing has the focus) counts.
        QWidget* first = QApplication::focusWidget();
        if (widget != (first ? first : widget->window()))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        return m_control.PreTranslateKey(key->key(), key->modifiers());
    }

private:
    // This window, a widget in it, or one in a window it opened (the icon editor), whose
    // parents lead here across their windows.
    bool ownsWidget(const QWidget* widget) const
    {
        for (; widget; widget = widget->parentWidget())
            if (widget == this)
                return true;
        return false;
    }

    CJQCatalogue& m_control;
};

std::u16string stringKey(int32_t index) { return u"OpenCatalougeString" + Utf8ToWide(std::to_string(index)); }

// Reads the bag's value converted to type; false for a value the bag lacks. A value it
// holds that is not of the type (a damaged or hand-edited state) sets damaged: the state
// then does not read whole.
bool readValue(IPropertyBag& bag, const std::u16string& name, VARTYPE type, IErrorLog* log, VARIANT& value,
               bool& damaged)
{
    VARIANT read;
    if (FAILED(bag.Read(name, &read, log)))
        return false;
    if (SUCCEEDED(VariantChangeType(value, read, type)))
        return true;
    damaged = true;
    return false;
}

template <class T>
HRESULT streamValue(IStream& stream, T& value, bool write)
{
    uint32_t done = 0;
    const HRESULT hr = write ? stream.Write(&value, sizeof value, &done) : stream.Read(&value, sizeof value, &done);
    return FAILED(hr) ? hr : done == sizeof value ? S_OK : E_FAIL;
}

} // namespace

CJQCatalogue::CJQCatalogue() : m_openCatalogues(ComPtr<IJQOpenCatalogueStrings>::Attach(new CJQOpenCatalogueStrings()))
{
    SetToolTitle(kTitle);
}

CJQCatalogue::~CJQCatalogue() { DestroyControlWindow(); }

HRESULT CJQCatalogue::QueryInterface(const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IJQCatalogue || iid == IID_IDispatch)
        *object = static_cast<IJQCatalogue*>(this);
    else if (iid == IID_IOleObject)
        *object = static_cast<IOleObject*>(this);
    else if (iid == IID_IPersistStreamInit || iid == IID_IPersist)
        *object = static_cast<IPersistStreamInit*>(this);
    else if (iid == IID_IPersistPropertyBag)
        *object = static_cast<IPersistPropertyBag*>(this);
    else if (iid == IID_ISupportErrorInfo)
        *object = static_cast<ISupportErrorInfo*>(this);
    else if (iid == IID_IProvideClassInfo)
        *object = static_cast<IProvideClassInfo*>(this);
    else if (iid == IID_IJQTool)
        *object = static_cast<IJQTool*>(this);
    else if (iid == IID_IControlWindow)
        *object = static_cast<IControlWindow*>(this);
    else if (iid == IID_IConnectionPointContainer)
        *object = static_cast<IConnectionPointContainer*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

uint32_t CJQCatalogue::Release()
{
    const uint32_t count = m_refs.Drop();
    if (count == 0)
        delete this;
    return count;
}

HRESULT CJQCatalogue::GetTypeInfoCount(uint32_t* count)
{
    if (!count)
        return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT CJQCatalogue::GetTypeInfo(uint32_t index, const TypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = index == 0 ? &kCatalogueInterfaceInfo : nullptr;
    return index == 0 ? S_OK : E_INVALIDARG;
}

HRESULT CJQCatalogue::GetClassInfo(const TypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = &kCatalogueClassInfo;
    return S_OK;
}

HRESULT CJQCatalogue::FindConnectionPoint(const IID& iid, IConnectionPoint** point)
{
    if (!point)
        return E_POINTER;
    *point = nullptr;
    if (iid != IID_IPropertyNotifySink)
        return CONNECT_E_NOCONNECTION;
    return m_propertyNotifications.QueryInterface(IID_IConnectionPoint, reinterpret_cast<void**>(point));
}

void CJQCatalogue::propertyChanged(int32_t dispid)
{
    m_dirty = true;
    m_propertyNotifications.Changed(dispid);
}

// --- IJQCatalogue -------------------------------------------------------------------------

HRESULT CJQCatalogue::GetOpenCatalogueStrings(IJQOpenCatalogueStrings** strings)
{
    if (!strings)
        return E_POINTER;
    *strings = nullptr;
    if (!m_openCatalogues)
        return E_POINTER;
    return m_openCatalogues->QueryInterface(IID_IJQOpenCatalogueStrings, reinterpret_cast<void**>(strings)) == S_OK
               ? S_OK
               : E_FAIL;
}

HRESULT CJQCatalogue::Close()
{
    if (m_bar)
        m_bar->Close(m_bar->GetActive());
    return S_OK;
}

HRESULT CJQCatalogue::Open(const std::u16string& fileName)
{
    if (m_bar) {
        const QString name = QString::fromStdU16String(fileName);
        m_bar->Open(&name);
    }
    return S_OK;
}

HRESULT CJQCatalogue::get_Active(int32_t* index)
{
    if (!index)
        return E_POINTER;
    *index = m_bar ? m_bar->GetActive() : 0;
    return S_OK;
}

HRESULT CJQCatalogue::put_Active(int32_t index)
{
    if (m_bar)
        m_bar->Activate(index);
    return S_OK;
}

HRESULT CJQCatalogue::get_ActiveName(std::u16string* name)
{
    if (!name)
        return E_POINTER;
    *name = m_bar ? m_bar->GetCatFileName(m_bar->GetActive()).toStdU16String() : std::u16string();
    return S_OK;
}

HRESULT CJQCatalogue::Lock()
{
    if (m_bar)
        m_bar->LockPerm(m_bar->GetActive());
    return S_OK;
}

HRESULT CJQCatalogue::Unlock()
{
    if (m_bar)
        m_bar->UnlockPerm(m_bar->GetActive());
    return S_OK;
}

HRESULT CJQCatalogue::SetIcon(const std::u16string& iconName)
{
    if (m_bar)
        m_bar->LoadIconFromFile(QString::fromStdU16String(iconName));
    return S_OK;
}

HRESULT CJQCatalogue::get_BackColor(uint32_t* colour)
{
    if (!colour)
        return E_POINTER;
    *colour = m_bar ? m_bar->GetBackColor() : m_backColour;
    return S_OK;
}

HRESULT CJQCatalogue::put_BackColor(uint32_t colour)
{
    if (!m_propertyNotifications.RequestEdit(DISPID_BACKCOLOR))
        return S_FALSE;
    m_backColour = colour;
    if (m_bar)
        m_bar->SetBackColor(colour);
    propertyChanged(DISPID_BACKCOLOR);
    return S_OK;
}

HRESULT CJQCatalogue::IsLocked() { return S_OK; }

// --- The window ---------------------------------------------------------------------------

HRESULT CJQCatalogue::CreateControlWindow(QWidget* parent, QWidget** window)
{
    if (!window)
        return E_POINTER;
    if (!m_window)
        m_window = new ControlWindow(*this, parent);
    *window = m_window;
    return S_OK;
}

HRESULT CJQCatalogue::DestroyControlWindow()
{
    m_commands.reset();
    delete m_window;
    m_bar = nullptr;
    return S_OK;
}

void CJQCatalogue::OnFirstDraw(QWidget& window)
{
    ComPtr<IJQIdeClientServices> services;
    VARIANT folder;
    if (SUCCEEDED(IdeGetClientServices(services.Put())) && SUCCEEDED(services->GetSetting(u"LibrariesDir", &folder)) &&
        folder.vt == VT_BSTR)
        m_librariesDir = QString::fromStdU16String(folder.text);

    m_bar = new JQCCatManager(*this);
    m_bar->setObjectName(QString::number(kBarWindowId));
    m_bar->Create(window.rect(), &window);
    QStatusBar* status = nullptr;
    ComPtr<IJQIde> ide;
    int32_t mainWindow = 0;
    if (SUCCEEDED(IdeGetIde(ide.Put())) && SUCCEEDED(ide->GetMainWindow(&mainWindow)))
        if (auto* main = qobject_cast<QMainWindow*>(WindowHandles::Window(mainWindow)))
            status = main->statusBar();
    m_commands = std::make_unique<CatalogueCommandHost>(*m_bar, status);

    // Every name present now gets one attempt, also those after one that an open removes.
    std::vector<QString> names;
    int32_t count = 0;
    m_openCatalogues->get_Count(&count);
    for (int32_t i = 1; i <= count; ++i) {
        std::u16string name;
        if (SUCCEEDED(m_openCatalogues->get_Item(i, &name)))
            names.push_back(QString::fromStdU16String(name));
    }
    {
        // A catalogue of the list that does not open leaves the list: its message says so.
        const catalogue::CCatalogueOpenNote note(QStringLiteral("It is removed from the list of open catalogues."));
        for (const QString& name : names)
            m_bar->Open(&name);
    }
    m_bar->SetBackColor(m_backColour);
    m_bar->show();
}

bool CJQCatalogue::PreTranslateKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_F1) {
        ComPtr<IUnknown> tool;
        ComPtr<IJQHelpTool> help;
        if (SUCCEEDED(IdeGetTool(IID_IJQHelpTool, tool.Put())) && SUCCEEDED(tool.As(IID_IJQHelpTool, help)))
            help->ShowHelpForObject(identity());
        return false;
    }
    uint32_t command = 0;
    if (modifiers & Qt::ControlModifier)
        command = key == Qt::Key_C ? catalogue::ID_CAT_COPY : key == Qt::Key_V ? catalogue::ID_CAT_PASTE : 0;
    else if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
        command = catalogue::ID_CAT_REMOVE;
    if (!m_bar || command == 0)
        return false;
    // The label editors handle none of the commands: their keys stay theirs.
    QWidget* focus = QApplication::focusWidget();
    if (focus != m_bar->CatWindow() && focus != m_bar)
        return false;
    catalogue::CCmdUI probe(command, nullptr);
    if (!m_bar->OnCmdMsg(command, &probe))
        return false;
    m_bar->SendCommand(command);
    return true;
}

void CJQCatalogue::AddOpenCatalogue(const QString& path)
{
    // The collection refuses a path it holds.
    if (SUCCEEDED(m_openCatalogues->Add(path.toStdU16String())))
        propertyChanged(DISPID_OPENCATALOGUESTRINGS);
}

void CJQCatalogue::RemoveOpenCatalogue(const QString& path)
{
    int32_t found = 0;
    if (m_openCatalogues->FindString(path.toStdU16String(), &found) == S_OK &&
        SUCCEEDED(m_openCatalogues->Remove(found)))
        propertyChanged(DISPID_OPENCATALOGUESTRINGS);
}

void CJQCatalogue::showError(const QString& text)
{
    ShowToolMessageBox(m_window ? WindowHandles::Handle(m_window) : 0, text.toLocal8Bit().constData(), "Error", MB_OK);
}

// --- Persistence --------------------------------------------------------------------------

HRESULT CJQCatalogue::GetClassID(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = CLSID_JQCatalogue;
    return S_OK;
}

HRESULT CJQCatalogue::InitNew() { return S_OK; }

HRESULT CJQCatalogue::GetSizeMax(uint64_t*) { return E_NOTIMPL; }

HRESULT CJQCatalogue::Save(IStream* stream, bool clearDirty)
{
    if (!stream)
        return E_POINTER;
    if (m_window)
        m_extent = m_window->size();
    uint32_t version = kStreamVersion;
    int32_t width = m_extent.width();
    int32_t height = m_extent.height();
    HRESULT hr = streamValue(*stream, version, true);
    if (SUCCEEDED(hr))
        hr = streamValue(*stream, width, true);
    if (SUCCEEDED(hr))
        hr = streamValue(*stream, height, true);
    if (FAILED(hr))
        return hr;
    ComPtr<IJQSatchel> satchel;
    HRESULT saved = CoCreateInstance(CLSID_JQSatchel, nullptr, CLSCTX_ALL, IID_IJQSatchel, satchel.PutVoid());
    if (SUCCEEDED(saved))
        saved = satchel->SaveObjectToStream(stream, identity(), u"");
    // A state that could not be written is a failed save: the caller keeps what it had
    // and tells the user, once.
    if (FAILED(saved))
        return saved;
    if (clearDirty)
        m_dirty = false;
    return saved;
}

HRESULT CJQCatalogue::Load(IStream* stream)
{
    if (!stream)
        return E_POINTER;
    uint32_t version = 0;
    int32_t width = 0;
    int32_t height = 0;
    HRESULT hr = streamValue(*stream, version, false);
    if (SUCCEEDED(hr) && version > kStreamVersion)
        hr = E_FAIL;
    if (SUCCEEDED(hr))
        hr = streamValue(*stream, width, false);
    if (SUCCEEDED(hr))
        hr = streamValue(*stream, height, false);
    if (FAILED(hr))
        return hr;
    m_extent = QSize(width, height);
    // What the bag cannot give is told naming the file it came from.
    ComPtr<IJQFileStream> file;
    std::u16string fileName;
    if (SUCCEEDED(stream->QueryInterface(IID_IJQFileStream, file.PutVoid())))
        file->get_Filename(&fileName);
    const QString previousStateFile = std::exchange(m_stateFile, QString::fromStdU16String(fileName));
    ComPtr<IJQSatchel> satchel;
    HRESULT loaded = CoCreateInstance(CLSID_JQSatchel, nullptr, CLSCTX_ALL, IID_IJQSatchel, satchel.PutVoid());
    if (SUCCEEDED(loaded))
        loaded = satchel->LoadObjectFromStream(stream, identity());
    m_stateFile = previousStateFile;
    // A state that does not read is a failed load: the caller keeps the state as it is
    // (never saving an empty control over it) and tells the user, once.
    if (FAILED(loaded))
        return loaded;
    m_dirty = false;
    return loaded;
}

HRESULT CJQCatalogue::Save(IPropertyBag* bag, bool, bool)
{
    if (!bag)
        return E_POINTER;
    if (m_window)
        m_extent = m_window->size();
    const VARIANT width = VARIANT::I4(m_extent.width());
    const VARIANT height = VARIANT::I4(m_extent.height());
    HRESULT hr = bag->Write(u"_cx", &width);
    if (SUCCEEDED(hr))
        hr = bag->Write(u"_cy", &height);
    const VARIANT colour = VARIANT::R8(double(m_backColour));
    HRESULT written = bag->Write(u"BackColor", &colour);
    if (FAILED(written))
        return written;
    if (SUCCEEDED(hr) && m_bar) {
        // In bar order; a path already present is skipped, and so is the new catalogue
        // without a file that stands in the bar after every catalogue was closed.
        m_openCatalogues->Clear();
        for (int i = 0; i < m_bar->GetCount(); ++i)
            if (!m_bar->IsNew(i))
                m_openCatalogues->Add(m_bar->GetCatFileName(i).toStdU16String());
        m_bar->SaveOpen();
    }
    int32_t count = 0;
    m_openCatalogues->get_Count(&count);
    const VARIANT number = VARIANT::I4(count);
    if (written = bag->Write(u"NumberOfStrings", &number); FAILED(written))
        return written;
    for (int32_t i = 1; i <= count; ++i) {
        std::u16string name;
        if (FAILED(m_openCatalogues->get_Item(i, &name)))
            continue;
        const VARIANT value = VARIANT::Bstr(name);
        if (written = bag->Write(stringKey(i), &value); FAILED(written))
            return written;
    }
    return hr;
}

HRESULT CJQCatalogue::Load(IPropertyBag* bag, IErrorLog* log)
{
    if (!bag)
        return E_POINTER;
    // A value that is there but is no number (a quote left open took in the lines after it)
    // fails the load: the host then keeps the file as it is rather than saving an empty list
    // of open catalogues over it.
    bool damaged = false;
    VARIANT width;
    VARIANT height;
    const bool widthRead = readValue(*bag, u"_cx", VT_I4, log, width, damaged);
    const bool extentRead = readValue(*bag, u"_cy", VT_I4, log, height, damaged) && widthRead;
    VARIANT colour;
    const bool colourRead = readValue(*bag, u"BackColor", VT_R8, log, colour, damaged);
    VARIANT number;
    const bool countRead = readValue(*bag, u"NumberOfStrings", VT_I2, log, number, damaged);
    if (damaged)
        return DISP_E_TYPEMISMATCH;
    if (extentRead)
        m_extent = QSize(int(width.integer), int(height.integer));
    m_dirty = false;
    // A colour number that does not fit 32 bits counts as missing.
    m_backColour = 0;
    if (colourRead && std::isfinite(colour.real) && colour.real >= 0 && colour.real <= double(0xFFFFFFFFu))
        m_backColour = uint32_t(colour.real);
    const int32_t count = countRead ? int32_t(number.integer) : 0;
    m_openCatalogues->Clear();
    // Missing names (a count larger than the names present), names present already and
    // names holding a line break are told once for the whole bag; an empty name names no
    // catalogue and is dropped.
    int32_t missing = 0;
    int32_t broken = 0;
    QStringList repeated;
    for (int32_t i = 1; i <= count; ++i) {
        VARIANT name;
        if (!readValue(*bag, stringKey(i), VT_BSTR, log, name, damaged)) {
            ++missing;
            continue;
        }
        // A name holding a line break is no file name of a catalogue (a damaged bag): it is
        // told with the others and dropped.
        if (name.text.find_first_of(u"\r\n") != std::u16string::npos) {
            ++broken;
            continue;
        }
        if (!name.text.empty() && FAILED(m_openCatalogues->Add(name.text)))
            repeated << QString::fromStdU16String(name.text);
    }
    QStringList wrong;
    if (missing > 0)
        wrong << QStringLiteral("%1 of its %2 names of open catalogues are missing").arg(missing).arg(count);
    if (broken > 0)
        wrong << QStringLiteral("%1 of the names hold a line break").arg(broken);
    for (const QString& name : repeated)
        wrong << QStringLiteral("the catalogue %1 is named more than once").arg(name);
    if (!wrong.isEmpty())
        showError(QStringLiteral("The saved state %1 could not be read in full: %2. The catalogues it names that "
                                 "could be read are open.")
                      .arg(m_stateFile.isEmpty() ? QStringLiteral("of the catalogue control")
                                                 : QStringLiteral("in %1").arg(m_stateFile),
                           wrong.join(QStringLiteral("; "))));
    return S_OK;
}

} // namespace td::objshelf
