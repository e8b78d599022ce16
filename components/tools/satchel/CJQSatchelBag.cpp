// JQSatchel as a property bag: nodes and their pool, IPropertyBag2, IPropertyBag, the
// memory stream, nested objects, object creation and client sites.

#include "CJQSatchel.h"

#include "ComponentRegistry.h"
#include "platform/CodePage.h"
#include "platform/TextCompare.h"

#include <algorithm>
#include <cstring>

namespace td::satchel {

namespace {

// The 16-bit cookie of a name: its last two characters, sign-extended as the text's bytes.
uint16_t calculateStringCookie(const std::string& name)
{
    // Going through signed char gives a character above 127 a negative value on every platform, so
    // the cookie does not depend on whether plain char is signed.
    const auto at = [&](size_t i) { return static_cast<int>(static_cast<signed char>(name[i])); };
    if (name.empty())
        return 0;
    if (name.size() == 1)
        return static_cast<uint16_t>(at(0));
    // "Left" ends in "f" (102) and "t" (116), giving 102 * 256 + 116 = 26228. Different names can
    // share a cookie, so it only narrows a search, and the name itself still has to be compared.
    return static_cast<uint16_t>(at(name.size() - 2) * 256 + at(name.size() - 1));
}

} // namespace

void CJQSatchel::setName(const std::u16string& name)
{
    // The three fields change together: Read and findChild search by m_name and m_cookie, while
    // GetPropertyInfo hands out m_description.name.
    m_description.name = name;
    m_name = WideToAnsi(name);
    m_cookie = calculateStringCookie(m_name);
}

CJQSatchel* CJQSatchel::top()
{
    CJQSatchel* node = this;
    while (node->m_parent)
        node = node->m_parent;
    return node;
}

CJQSatchel* CJQSatchel::GetNewPropBag()
{
    CJQSatchel* owner = top();
    // m_takenInBlock starts at kPoolBlock, so the first request allocates a block, and so does the
    // 101st. Growing m_pool moves only the pointers to the blocks, so nodes keep their addresses
    // and the raw pointers in m_children and m_parent stay good.
    if (owner->m_takenInBlock == kPoolBlock) {
        owner->m_pool.push_back(std::make_unique<CJQSatchel[]>(kPoolBlock));
        owner->m_takenInBlock = 0;
    }
    CJQSatchel* node = &owner->m_pool.back()[owner->m_takenInBlock++];
    node->m_pooled = true;
    return node;
}

void CJQSatchel::AddSubObject(CJQSatchel* child)
{
    // The pool owns the child's memory; m_children and m_parent are plain pointers that add
    // nothing to this count.
    child->m_refs.Set(2);
    child->m_runOnly = m_runOnly;
    child->m_clientSite = m_clientSite;
    // top() climbs through this link. Before it is set, a child would take itself for the top node
    // and start a pool of its own, so a child is linked before anything is written into it.
    child->m_parent = this;
    m_children.push_back(child);
}

const CJQSatchel* CJQSatchel::findChild(const std::string& name) const
{
    // Names may repeat, as AddSubObject appends without looking; the first match wins.
    for (const CJQSatchel* child : m_children)
        if (EqualsNoCase(child->m_name, name))
            return child;
    return nullptr;
}

ComPtr<IJQSatchelNotification> CJQSatchel::GetNotificationObject()
{
    // Only this node and its direct parent are asked; the search does not climb further up the
    // tree.
    if (m_notification)
        return m_notification;
    return m_parent ? m_parent->m_notification : ComPtr<IJQSatchelNotification>();
}

// --- IPropertyBag2 ----------------------------------------------------------------------

HRESULT CJQSatchel::Write(uint32_t count, const PROPBAG2* descriptions, const VARIANT* values)
{
    if (count && (!descriptions || !values))
        return E_POINTER;
    for (uint32_t i = 0; i < count; ++i) {
        CJQSatchel* child = GetNewPropBag();
        child->m_description = descriptions[i];
        child->m_value = values[i];
        // Copying the description does not set the ANSI name or the cookie, so setName derives
        // them here.
        if (!descriptions[i].name.empty())
            child->setName(descriptions[i].name);
        AddSubObject(child);
        if (!child->m_value.IsObject())
            continue;
        IUnknown* object = child->m_value.object.Get();
        GetClassIdOf(object, &child->m_description.clsid);
        GetProgId(child->m_description.clsid, &child->m_progId);
        // A null object is kept as the 16-bit integer 0, so the text gets a plain value line for
        // it and not an object block.
        if (!object) {
            child->m_value = VARIANT::Integer(VT_I2, 0);
            continue;
        }
        // When the object has a separate run-time class, its class id and ProgID become the
        // child's first two properties, ahead of what the object saves itself. CreateObject looks
        // for them under these names when the run-only setting is on.
        CLSID runClass;
        std::u16string runProgId;
        if (SUCCEEDED(child->GetDesignerCLSIDAndProgId(&runClass, &runProgId))) {
            const VARIANT runClassText = VARIANT::Bstr(AnsiToWide(StringFromCLSID(runClass)));
            const VARIANT runProgIdText = VARIANT::Bstr(runProgId);
            child->Write(std::u16string(u"Attribute_RunCLSID"), &runClassText);
            child->Write(std::u16string(u"Attribute_RunProgID"), &runProgIdText);
        }
        saveInto(object, child);
    }
    return S_OK;
}

// A nested object saves itself into its child node; the results are not checked, as an
// object that cannot save still gets its block.
HRESULT CJQSatchel::saveInto(IUnknown* object, CJQSatchel* child)
{
    ComPtr<IPersistPropertyBag2> bag2;
    ComPtr<IPersistPropertyBag> bag;
    ComPtr<IPersistStream> persistStream;
    ComPtr<IPersistStreamInit> streamInit;
    // The first interface the object supports decides; if its Save fails, the next one is not
    // tried.
    if (SUCCEEDED(object->QueryInterface(IID_IPersistPropertyBag2, bag2.PutVoid())))
        return bag2->Save(child, true, true);
    if (SUCCEEDED(object->QueryInterface(IID_IPersistPropertyBag, bag.PutVoid())))
        return bag->Save(child, true, true);
    if (SUCCEEDED(object->QueryInterface(IID_IPersistStream, persistStream.PutVoid())))
        return persistStream->Save(child, true);
    if (SUCCEEDED(object->QueryInterface(IID_IPersistStreamInit, streamInit.PutVoid()))) {
        ComPtr<IStream> file;
        if (SUCCEEDED(GetFileStream(file))) {
            // The kind makes the writer put a Blob2 line into the block, which tells loadFrom that
            // the data is in the separate stream file. Without such a file the object saves into
            // the child's memory stream and appears as a hexadecimal blob.
            child->m_blobKind = 2;
            return streamInit->Save(file.Get(), true);
        }
        return streamInit->Save(child, true);
    }
    return E_NOINTERFACE;
}

// The object loads itself from this node, the first way it offers; S_OK when it offers
// none. A stream-init object of a Blob2 node reads the separate stream file.
HRESULT CJQSatchel::loadFrom(IUnknown* object, IErrorLog* log, bool fileStreamAllowed)
{
    ComPtr<IPersistPropertyBag2> bag2;
    ComPtr<IPersistPropertyBag> bag;
    ComPtr<IPersistStream> persistStream;
    ComPtr<IPersistStreamInit> streamInit;
    if (SUCCEEDED(object->QueryInterface(IID_IPersistPropertyBag2, bag2.PutVoid())))
        return bag2->Load(this, log);
    if (SUCCEEDED(object->QueryInterface(IID_IPersistPropertyBag, bag.PutVoid())))
        return bag->Load(this, log);
    if (SUCCEEDED(object->QueryInterface(IID_IPersistStream, persistStream.PutVoid())))
        return persistStream->Load(this);
    if (SUCCEEDED(object->QueryInterface(IID_IPersistStreamInit, streamInit.PutVoid()))) {
        ComPtr<IStream> file;
        // Read passes true for the flag and LoadObject false, so LoadObject reads the node's own
        // memory stream even for a Blob2 node.
        if (fileStreamAllowed && m_blobKind == 2 && SUCCEEDED(GetFileStream(file)))
            return streamInit->Load(file.Get());
        return streamInit->Load(this);
    }
    // With the flag false, an object that offers none of the four interfaces gives E_NOINTERFACE
    // instead.
    return fileStreamAllowed ? S_OK : E_NOINTERFACE;
}

HRESULT CJQSatchel::Read(uint32_t count, PROPBAG2* descriptions, IErrorLog* log, VARIANT* values, HRESULT* results)
{
    if (count == 0)
        return S_OK;
    if (!values || !descriptions || !results)
        return E_POINTER;
    bool someFalse = false;
    for (uint32_t i = 0; i < count; ++i) {
        HRESULT& result = results[i];
        result = S_OK;
        const std::string name = WideToAnsi(descriptions[i].name);
        const uint16_t cookie = calculateStringCookie(name);
        int found = -1;
        // The child after the last one found is tried first, without regard to case. Reading in
        // the order of writing thus takes one comparison per name, and two children both named
        // "Item" are returned one after the other.
        const int next = m_lastFound + 1;
        if (next < static_cast<int>(m_children.size()) && EqualsNoCase(m_children[size_t(next)]->m_name, name))
            found = next;
        // Out of turn, the whole list is searched from its start, and here the case must match:
        // "item" does not find "Item".
        for (size_t c = 0; found < 0 && c < m_children.size(); ++c)
            if (m_children[c]->m_cookie == cookie && m_children[c]->m_name == name)
                found = static_cast<int>(c);
        if (found < 0) {
            // A missing name is reported only in its own result; the other items are still read,
            // and m_lastFound stays where it was.
            result = E_INVALIDARG;
            continue;
        }
        m_lastFound = found;
        CJQSatchel* child = m_children[size_t(found)];
        // The child's description replaces the caller's, but the caller gets the name back in the
        // spelling it asked with.
        const std::u16string askedName = std::move(descriptions[i].name);
        descriptions[i] = child->m_description;
        descriptions[i].name = askedName;

        if (child->m_value.IsObject()) {
            ComPtr<IUnknown> object = child->m_value.object;
            // An object already held by the child comes first, then one supplied by the caller in
            // values[i], and only then a new one. It is stored in the child, so a later read finds
            // the same instance.
            if (!object && values[i].vt != VT_EMPTY && values[i].object) {
                object = values[i].object;
                child->m_value.object = object;
            } else if (!object) {
                result = child->CreateObject(object);
                if (FAILED(result))
                    continue;
                child->m_value.object = object;
            }
            ComPtr<IOleClientSite> site;
            // The site is offered before the object loads, because some objects need it by then.
            // The notification object may name a site for this property; otherwise the node's own
            // is used.
            if (const auto notification = GetNotificationObject())
                notification->OnQueryClientSite(child->m_description.name, object.Get(), site.Put());
            if (!site)
                site = m_clientSite;
            // A failure here ends the whole call, not just this item, and the results of later
            // items are left untouched.
            if (const HRESULT hr = SetClientSiteFirst(object.Get(), site.Get()); FAILED(hr))
                return hr;
            GetClassIdOf(object.Get(), &child->m_description.clsid);
            result = child->loadFrom(object.Get(), log, true);
        }
        if (SUCCEEDED(result)) {
            // The type the caller preset in values[i] is the type it asks for. The text reader
            // makes only strings, VT_I4 and VT_R8 of plain values, so this conversion is what
            // turns a stored 120 back into a VT_I2. An empty or VT_ERROR value, or a failed
            // conversion, yields the stored value as it is.
            VARIANT converted;
            if (values[i].vt != VT_EMPTY && values[i].vt != VT_ERROR &&
                SUCCEEDED(VariantChangeType(converted, child->m_value, values[i].vt)))
                values[i] = std::move(converted);
            else
                values[i] = child->m_value;
        }
        someFalse = someFalse || result == S_FALSE;
    }
    return someFalse ? S_FALSE : S_OK;
}

HRESULT CJQSatchel::CountProperties(uint32_t* count)
{
    if (!count)
        return E_POINTER;
    *count = static_cast<uint32_t>(m_children.size());
    return S_OK;
}

HRESULT CJQSatchel::GetPropertyInfo(uint32_t first, uint32_t count, PROPBAG2* descriptions, uint32_t* copied)
{
    if (!descriptions || !copied)
        return E_POINTER;
    // An empty bag ends here even for first = 0.
    if (first >= m_children.size())
        return E_INVALIDARG;
    // With 5 children, first = 3 and count = 10, 2 are available and 2 are copied.
    const uint32_t available = static_cast<uint32_t>(m_children.size()) - first;
    *copied = std::min(count, available);
    for (uint32_t i = 0; i < *copied; ++i)
        descriptions[i] = m_children[first + i]->m_description;
    return S_OK;
}

HRESULT CJQSatchel::LoadObject(const std::u16string& name, uint32_t, IUnknown* object, IErrorLog* log)
{
    if (!object)
        return E_POINTER;
    const std::string wanted = WideToAnsi(name);
    for (CJQSatchel* child : m_children)
        if (EqualsNoCase(child->m_name, wanted)) {
            // The load's result is not passed on, and an unknown name also ends in S_OK, so the
            // caller cannot tell from the result whether anything was loaded.
            child->loadFrom(object, log, false);
            break;
        }
    return S_OK;
}

// --- IPropertyBag -----------------------------------------------------------------------

HRESULT CJQSatchel::Read(const std::u16string& name, VARIANT* value, IErrorLog* log)
{
    if (!value)
        return E_POINTER;
    PROPBAG2 description;
    description.name = name;
    HRESULT result = S_OK;
    // The type already in *value serves as the wanted type. A failure of the whole call takes
    // precedence; otherwise the item's own result is returned, so a missing name gives
    // E_INVALIDARG.
    const HRESULT hr = Read(1u, &description, log, value, &result);
    return FAILED(hr) ? hr : result;
}

HRESULT CJQSatchel::Write(const std::u16string& name, const VARIANT* value)
{
    if (!value)
        return E_POINTER;
    PROPBAG2 description;
    description.name = name;
    return Write(1u, &description, value);
}

// --- IStream: the memory stream ---------------------------------------------------------

HRESULT CJQSatchel::Read(void* buffer, uint32_t count, uint32_t* read)
{
    if (!buffer)
        return E_POINTER;
    // A node that never got stream data fails, while one with an empty blob succeeds with 0 bytes.
    if (!m_hasStreamData)
        return E_FAIL;
    // The test keeps the unsigned subtraction from wrapping after a seek past the end. With 10
    // bytes and position 8, a request for 4 copies 2 and still returns S_OK; only *read shows the
    // shortfall.
    const uint64_t left = m_position < m_streamData.size() ? m_streamData.size() - m_position : 0;
    const uint32_t copied = static_cast<uint32_t>(std::min<uint64_t>(count, left));
    if (copied)
        std::memcpy(buffer, m_streamData.data() + m_position, copied);
    m_position += copied;
    if (read)
        *read = copied;
    return S_OK;
}

HRESULT CJQSatchel::Write(const void* buffer, uint32_t count, uint32_t* written)
{
    if (!buffer)
        return E_POINTER;
    // Even a write of 0 bytes marks the node, which then gets a blob block in the text.
    m_hasStreamData = true;
    if (m_streamData.size() < m_position + count)
        m_streamData.resize(m_position + count);  // a gap after a seek past the end reads as zeros
    if (count)
        std::memcpy(m_streamData.data() + m_position, buffer, count);
    m_position += count;
    if (written)
        *written = count;
    return S_OK;
}

HRESULT CJQSatchel::Seek(int64_t move, uint32_t origin, uint64_t* position)
{
    if (move < INT32_MIN || move > INT32_MAX)
        return E_NOTIMPL;
    int64_t base;
    switch (origin) {
    case STREAM_SEEK_SET: base = 0; break;
    case STREAM_SEEK_CUR: base = static_cast<int64_t>(m_position); break;
    case STREAM_SEEK_END: base = static_cast<int64_t>(m_streamData.size()); break;
    default: return E_INVALIDARG;
    }
    // A position before the start is refused and the old one kept; a position past the end is
    // allowed. With 10 bytes, moving -4 from the end gives 6.
    if (base + move < 0)
        return E_INVALIDARG;
    m_position = static_cast<uint64_t>(base + move);
    if (position)
        *position = m_position;
    return S_OK;
}

// --- Nested objects ---------------------------------------------------------------------

HRESULT CJQSatchel::CreateObject(ComPtr<IUnknown>& object)
{
    CLSID clsid = m_description.clsid;
    std::u16string progId = m_progId;
    // In run-only mode the recorded run-time class stands in for the stored one. Only the local
    // copies change, and an attribute that is missing or no string leaves its stored counterpart
    // in use.
    if (m_runOnly) {
        if (const CJQSatchel* run = findChild("Attribute_RunCLSID"); run && run->m_value.vt == VT_BSTR)
            CLSIDFromString(WideToAnsi(run->m_value.text), &clsid);
        if (const CJQSatchel* run = findChild("Attribute_RunProgID"); run && run->m_value.vt == VT_BSTR)
            progId = run->m_value.text;
    }
    const auto notification = GetNotificationObject();
    ComPtr<IUnknown> outer;
    if (notification)
        notification->OnCreateObject(m_description.name, outer.Put());
    HRESULT hr = CoCreateInstance(clsid, outer.Get(), CLSCTX_ALL, IID_IUnknown, object.PutVoid());
    // A class id that cannot be created gets a second chance through the ProgID, which may lead to
    // a different class id on this machine.
    if (FAILED(hr)) {
        CLSID found;
        hr = CLSIDFromProgID(progId, &found);
        if (FAILED(hr))
            return hr;
        hr = CoCreateInstance(found, outer.Get(), CLSCTX_ALL, IID_IUnknown, object.PutVoid());
        if (FAILED(hr))
            return hr;
        // In run-only mode the ProgID may be that of the run-time class, so the class found
        // through it does not replace the stored one.
        if (!m_runOnly)
            m_description.clsid = found;
    }
    if (notification)
        notification->OnObjectCreated(m_description.name, object.Get());
    return hr;
}

HRESULT CJQSatchel::SetClientSiteFirst(IUnknown* object, IOleClientSite* site)
{
    if (!site)
        return S_OK;
    CLSID clsid;
    HRESULT hr = GetClassIdOf(object, &clsid);
    if (FAILED(hr))
        return hr;
    ComPtr<IOleObject> embedded;
    // Without IOleObject there is no site to set; hr is still a success from the step before.
    if (FAILED(object->QueryInterface(IID_IOleObject, embedded.PutVoid())))
        return hr;
    uint32_t status = 0;
    hr = embedded->GetMiscStatus(DVASPECT_CONTENT, &status);
    // Only objects that ask for their site before loading get it here. Any earlier site is
    // detached first, and the result of setting the new one is returned.
    if (SUCCEEDED(hr) && (status & OLEMISC_SETCLIENTSITEFIRST)) {
        embedded->SetClientSite(nullptr);
        hr = embedded->SetClientSite(site);
    }
    return hr;
}

HRESULT CJQSatchel::GetClassIdOf(IUnknown* object, CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    if (!object)
        return E_FAIL;
    ComPtr<IOleObject> embedded;
    if (SUCCEEDED(object->QueryInterface(IID_IOleObject, embedded.PutVoid())) &&
        SUCCEEDED(embedded->GetUserClassID(clsid)))
        return S_OK;
    // Each of these interfaces derives from IPersist, so GetClassID can be called through any of
    // them, even on an object that does not answer to IID_IPersist itself.
    for (const IID* iid : {&IID_IPersist, &IID_IPersistPropertyBag2, &IID_IPersistPropertyBag,
                           &IID_IPersistStreamInit, &IID_IPersistStream}) {
        ComPtr<IPersist> persist;
        if (SUCCEEDED(object->QueryInterface(*iid, persist.PutVoid())) && SUCCEEDED(persist->GetClassID(clsid)))
            return S_OK;
    }
    ComPtr<IProvideClassInfo> provider;
    const TypeInfo* info = nullptr;
    if (SUCCEEDED(object->QueryInterface(IID_IProvideClassInfo, provider.PutVoid())) &&
        SUCCEEDED(provider->GetClassInfo(&info)) && info)
        *clsid = info->guid;
    return E_FAIL;
}

HRESULT CJQSatchel::GetProgId(const CLSID& clsid, std::u16string* progId)
{
    // The name without a version is preferred, so the text does not tie an object to one version
    // of its class; ProgIDFromCLSID is the fallback.
    if (const auto name = ComponentRegistry::GetValue("CLSID\\" + StringFromCLSID(clsid) + "\\VersionIndependentProgId");
        name && !name->empty()) {
        *progId = AnsiToWide(*name);
        return S_OK;
    }
    return ProgIDFromCLSID(clsid, progId);
}

HRESULT CJQSatchel::GetDesignerCLSIDAndProgId(CLSID* clsid, std::u16string* progId)
{
    if (!m_value.IsObject() || !m_value.object)
        return E_FAIL;
    ComPtr<IDesignerRuntimeClass> designer;
    bool found = false;
    // The registry is consulted only for an object without the interface, not when the interface
    // is there but its call fails.
    if (SUCCEEDED(m_value.object->QueryInterface(IID_IDesignerRuntimeClass, designer.PutVoid())))
        found = SUCCEEDED(designer->GetRuntimeClassID(clsid));
    else if (const auto instance =
                 ComponentRegistry::GetValue("CLSID\\" + StringFromCLSID(m_description.clsid) + "\\Instance CLSID"))
        found = instance->size() <= 260 && SUCCEEDED(CLSIDFromString(*instance, clsid));
    // Success needs both the class id and its ProgID, so Write records both attributes or neither.
    return found && SUCCEEDED(ProgIDFromCLSID(*clsid, progId)) ? S_OK : E_FAIL;
}

HRESULT CJQSatchel::GetFileStream(ComPtr<IStream>& stream)
{
    CJQSatchel* owner = top();
    // The failure is an expected answer: saveInto and loadFrom then turn to the memory stream.
    if (!owner->m_streamFile)
        return E_FAIL;
    // The file is opened at the first request, so a save in which no object needs it does not open
    // it here.
    if (!owner->m_streamFile->IsOpen() &&
        FAILED(owner->m_streamFile->Open({}, GENERIC_READ | GENERIC_WRITE, owner->m_creationFlag)))
        return E_FAIL;
    // Every caller gets the same stream, and nothing here moves its position. Objects saved
    // through it follow one another and have to be loaded in the same order.
    stream = static_cast<IStream*>(owner->m_streamFile.Get());
    return S_OK;
}

} // namespace td::satchel
