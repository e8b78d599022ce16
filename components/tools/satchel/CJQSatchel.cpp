// JQSatchel: the members of IJQSatchel, files and the node's lifetime.

#include "CJQSatchel.h"

#include "SatchelTypeInfo.h"
#include "platform/CodePage.h"

#include <unistd.h>

#include <filesystem>

namespace td::satchel {

namespace fs = std::filesystem;

namespace {

// The backup of a saved file: "~" after the first "." of the file name (at its start
// when the name has none), in the same folder.
fs::path backupName(const fs::path& file)
{
    // "plan.v2.txt" becomes "plan.~v2.txt", and "plan" becomes "~plan".
    std::string name = file.filename().string();
    const size_t dot = name.find('.');
    name.insert(dot == std::string::npos ? 0 : dot + 1, "~");
    return file.parent_path() / name;
}

// A file beside target that no other file has, for writing the new text.
std::u16string temporaryBeside(const fs::path& target)
{
    // The process id keeps two running programs apart, the counter two saves within one. Being in
    // the target's folder, the file can be renamed onto it without crossing file systems.
    static unsigned counter = 0;
    const fs::path name = target.parent_path() / ("." + target.filename().string() + "." +
                                                  std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp");
    return Utf8ToWide(name.string());
}

} // namespace

CJQSatchel::~CJQSatchel() = default;

HRESULT CJQSatchel::QueryInterface(const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    // The node has several bases derived from IUnknown; IUnknown queries go through IJQSatchel so
    // that the object keeps one identity.
    if (iid == IID_IUnknown || iid == IID_IJQSatchel || iid == IID_IDispatch)
        *object = static_cast<IJQSatchel*>(this);
    else if (iid == IID_IPropertyBag2)
        *object = static_cast<IPropertyBag2*>(this);
    else if (iid == IID_IPropertyBag)
        *object = static_cast<IPropertyBag*>(this);
    else if (iid == IID_IStream)
        *object = static_cast<IStream*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

uint32_t CJQSatchel::Release()
{
    const uint32_t count = m_refs.Drop();
    // A pooled node belongs to its top node's pool, which alone destroys it.
    if (count == 0 && !m_pooled)
        delete this;
    return count;
}

HRESULT CJQSatchel::GetTypeInfoCount(uint32_t* count)
{
    if (!count)
        return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT CJQSatchel::GetTypeInfo(uint32_t index, const TypeInfo** info)
{
    if (!info)
        return E_POINTER;
    if (index != 0)
        return E_INVALIDARG;
    *info = &kSatchelInterfaceInfo;
    return S_OK;
}

HRESULT CJQSatchel::ReadFromStream(IUnknown* stream)
{
    if (!stream)
        return E_POINTER;
    ComPtr<IStream> text;
    if (const HRESULT hr = stream->QueryInterface(IID_IStream, text.PutVoid()); FAILED(hr))
        return hr;
    // When the reader goes at the end of this call it gives back what it read ahead, so the
    // caller's stream stands right after the text that was taken.
    CBufferedStream reader(text.Get());
    return ReadFromStreamHelper(reader, true, 0);
}

HRESULT CJQSatchel::WriteToStream(IUnknown* stream)
{
    if (!stream)
        return E_POINTER;
    ComPtr<IStream> text;
    if (const HRESULT hr = stream->QueryInterface(IID_IStream, text.PutVoid()); FAILED(hr))
        return hr;
    return WriteToStreamHelper(text.Get(), true, 0);
}

HRESULT CJQSatchel::SetObject(const std::u16string& name, IUnknown* object)
{
    if (!object)
        return E_INVALIDARG;
    // Value and name are set before the class id is asked for, so they stay in the node even when
    // that fails.
    m_value = VARIANT::Unknown(object);
    setName(name);
    const HRESULT hr = GetClassIdOf(object, &m_description.clsid);
    // The result is not looked at: an object whose class has no program id can still be stored.
    GetProgId(m_description.clsid, &m_progId);
    return hr;
}

HRESULT CJQSatchel::SaveObjectToStream(IUnknown* stream, IUnknown* object, const std::u16string& objectName)
{
    // The node serves as the working store for the save. What it held before is lost, and it is
    // empty again afterwards whether the save worked or not.
    Clear();
    HRESULT hr = SetObject(objectName, object);
    if (FAILED(hr) || !object)
        return hr;
    ComPtr<IPersistPropertyBag2> bag2;
    ComPtr<IPersistPropertyBag> bag;
    ComPtr<IPersistStreamInit> streamInit;
    ComPtr<IPersistStream> persistStream;
    // The first interface the object offers decides how it is saved, from property bag 2 down to
    // the plain stream. A Save that fails is not tried again through the next one.
    if (SUCCEEDED(object->QueryInterface(IID_IPersistPropertyBag2, bag2.PutVoid())))
        hr = bag2->Save(this, true, true);
    else if (SUCCEEDED(object->QueryInterface(IID_IPersistPropertyBag, bag.PutVoid())))
        hr = bag->Save(this, true, true);
    else if (SUCCEEDED(object->QueryInterface(IID_IPersistStreamInit, streamInit.PutVoid())))
        hr = streamInit->Save(this, true);
    else if (SUCCEEDED(object->QueryInterface(IID_IPersistStream, persistStream.PutVoid())))
        hr = persistStream->Save(this, true);
    else
        hr = E_NOINTERFACE;
    // The object has written into this node so far. The stream gets the text only once that is
    // complete, so a failed object save writes nothing to it.
    if (SUCCEEDED(hr))
        hr = WriteToStream(stream);
    Clear();
    return hr;
}

HRESULT CJQSatchel::LoadObjectFromStream(IUnknown* stream, IUnknown* existingObject)
{
    Clear();
    HRESULT hr = ReadFromStream(stream);
    ComPtr<IUnknown> object(existingObject);
    // An object passed in is loaded as it is; otherwise one is created, which has to wait until
    // the text has been read.
    if (SUCCEEDED(hr) && !object)
        hr = CreateObject(object);
    // This step comes before the load, and a failure here means that the object is not loaded.
    if (SUCCEEDED(hr))
        hr = SetClientSiteFirst(object.Get(), m_clientSite.Get());
    if (SUCCEEDED(hr))
        hr = loadFrom(object.Get(), nullptr, false);
    Clear();
    return hr;
}

// Empties the contents but keeps the settings: client site, creation flag, run-only and top-level
// flags, notification object and encoding. m_streamFile stays too, and must, because the file
// methods set it before calling the object methods that start with Clear.
HRESULT CJQSatchel::Clear()
{
    m_hasStreamData = false;
    m_streamData.clear();
    // The list holds plain pointers to nodes that the pool owns, so it is emptied before the pool
    // is.
    m_children.clear();
    m_lastFound = -1;
    m_pool.clear();
    // Counts the current block as used up, since the emptied pool has no block left to take nodes
    // from.
    m_takenInBlock = kPoolBlock;
    m_description = PROPBAG2();
    m_name.clear();
    m_cookie = 0;
    m_progId.clear();
    m_value = VARIANT();
    m_position = 0;
    m_blobKind = 0;
    m_openString = false;
    return S_OK;
}

HRESULT CJQSatchel::SetClientSite(IUnknown* clientSite)
{
    ComPtr<IOleClientSite> site;
    if (clientSite) {
        // An object that is no IOleClientSite is refused before anything changes. A null site is
        // accepted and removes the present one.
        if (const HRESULT hr = clientSite->QueryInterface(IID_IOleClientSite, site.PutVoid()); FAILED(hr))
            return hr;
    }
    m_clientSite = site;
    // Each child passes the site on to its own children, so it reaches the whole tree below this
    // node.
    for (CJQSatchel* child : m_children)
        child->SetClientSite(clientSite);
    return S_OK;
}

HRESULT CJQSatchel::get_CreationFlag(JQFileCreationFlag* flag)
{
    if (!flag)
        return E_POINTER;
    *flag = m_creationFlag;
    return S_OK;
}

HRESULT CJQSatchel::put_CreationFlag(JQFileCreationFlag flag)
{
    // The range test relies on the flags being numbered in a row from jqFileCreateNew to
    // jqFileTruncateExisting.
    if (flag < jqFileCreateNew || flag > jqFileTruncateExisting)
        return E_INVALIDARG;
    m_creationFlag = flag;
    return S_OK;
}

HRESULT CJQSatchel::get_ReadTopLevelOnly(int32_t* value)
{
    if (!value)
        return E_POINTER;
    *value = m_readTopLevelOnly;
    return S_OK;
}

HRESULT CJQSatchel::put_ReadTopLevelOnly(int32_t value)
{
    // Set on this node alone, whereas put_RunOnly also passes its value down to the children.
    m_readTopLevelOnly = value;
    return S_OK;
}

HRESULT CJQSatchel::get_RunOnly(int32_t* value)
{
    if (!value)
        return E_POINTER;
    *value = m_runOnly;
    return S_OK;
}

HRESULT CJQSatchel::put_RunOnly(int32_t value)
{
    setRunOnly(value);
    return S_OK;
}

void CJQSatchel::setRunOnly(int32_t value)
{
    m_runOnly = value;
    // Reaches the nodes that exist at the time of the call, at every depth.
    for (CJQSatchel* child : m_children)
        child->setRunOnly(value);
}

HRESULT CJQSatchel::SetNotificationObject(IUnknown* notification)
{
    m_notification.Reset();
    // The old object is already dropped at this point. One that lacks the interface leaves the
    // node without a notification object, and the call still returns S_OK.
    if (notification)
        notification->QueryInterface(IID_IJQSatchelNotification, m_notification.PutVoid());
    return S_OK;
}

HRESULT CJQSatchel::get_UseEncodeDecode(int32_t* value)
{
    if (!value)
        return E_POINTER;
    *value = m_useEncodeDecode;
    return S_OK;
}

HRESULT CJQSatchel::put_UseEncodeDecode(int32_t value)
{
    // Used by WriteToFile and ReadFromFile. A file has to be read with the same setting it was
    // written with, or its characters come back shifted.
    m_useEncodeDecode = value;
    return S_OK;
}

// --- Files ------------------------------------------------------------------------------

// Writes the text into a temporary file beside the target that replaces it once complete,
// so a failed write leaves the old file as it was. The creation flag still decides whether
// the target must or must not exist. With an object, the object is saved (and the separate
// stream file of the save prepared); without one, this node is written.
HRESULT CJQSatchel::saveToFile(const std::u16string& fileName, bool shift, IUnknown* object,
                               const std::u16string& objectName)
{
    const fs::path target(WideToUtf8(fileName));
    std::error_code error;
    const bool exists = fs::exists(target, error);
    // The flag is tested here because the open below concerns only the temporary file.
    // jqFileCreateAlways and jqFileOpenAlways pass whether the target exists or not.
    if (error || (m_creationFlag == jqFileCreateNew && exists) ||
        ((m_creationFlag == jqFileOpenExisting || m_creationFlag == jqFileTruncateExisting) && !exists))
        return E_FAIL;

    const std::u16string temporary = temporaryBeside(target);
    auto file = ComPtr<CJQFileStream>::Attach(new CJQFileStream());
    file->SetShift(shift);
    // Creating it as new makes the open fail if a file of that name is already there, rather than
    // write over it.
    if (FAILED(file->Open(temporary, GENERIC_READ | GENERIC_WRITE, jqFileCreateNew)))
        return E_FAIL;
    HRESULT hr;
    if (object) {
        m_streamFile = ComPtr<CJQFileStream>::Attach(new CJQFileStream());
        // Only the name is set, "plan.txts" for "plan.txt". Whether the save opened the file shows
        // in IsOpen below.
        m_streamFile->put_Filename(fileName + u"s");
        hr = SaveObjectToStream(static_cast<IStream*>(file.Get()), object, objectName);
        // The separate stream file is written in place: it is on the disk before the text
        // that refers to it replaces the old one.
        if (SUCCEEDED(hr) && m_streamFile && m_streamFile->IsOpen())
            hr = m_streamFile->Commit(0);
        m_streamFile.Reset();
    } else {
        hr = WriteToStream(static_cast<IStream*>(file.Get()));
    }
    // The text must be on the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    if (SUCCEEDED(hr))
        hr = file->Commit(0);
    file->Close();
    const fs::path written(WideToUtf8(temporary));
    if (SUCCEEDED(hr)) {
        // The new file keeps the access rights of the one it replaces.
        if (exists)
            fs::permissions(written, fs::status(target, error).permissions(), error);
        // Rename puts the new file in the target's place in one step, so a reader finds either the
        // old text or the new one.
        fs::rename(written, target, error);
        if (error)
            hr = E_FAIL;
    }
    // Also reached when the rename failed. The outcome of the removal does not change the result.
    if (FAILED(hr))
        fs::remove(written, error);
    return hr;
}

HRESULT CJQSatchel::WriteToFile(const std::u16string& fileName)
{
    // The null object makes saveToFile write this node as it stands, without clearing it.
    return saveToFile(fileName, m_useEncodeDecode != 0, nullptr, {});
}

HRESULT CJQSatchel::ReadFromFile(const std::u16string& fileName)
{
    auto file = ComPtr<CJQFileStream>::Attach(new CJQFileStream());
    file->SetShift(m_useEncodeDecode != 0);
    if (FAILED(file->Open(fileName, GENERIC_READ, jqFileOpenExisting)))
        return E_FAIL;
    return ReadFromStream(static_cast<IStream*>(file.Get()));
}

HRESULT CJQSatchel::SaveObjectToFile(const std::u16string& fileName, IUnknown* object,
                                     const std::u16string& objectName)
{
    // The file as it was goes to the backup first; a new backup replaces the old one.
    const fs::path target(WideToUtf8(fileName));
    std::error_code error;
    if (fs::exists(target, error)) {
        // A backup that cannot be made ends the save before the target is touched.
        fs::copy_file(target, backupName(target), fs::copy_options::overwrite_existing, error);
        if (error)
            return E_FAIL;
    }
    // Object files are written without the shift whatever UseEncodeDecode says; LoadObjectFromFile
    // likewise reads them without it.
    return saveToFile(fileName, false, object, objectName);
}

HRESULT CJQSatchel::LoadObjectFromFile(const std::u16string& fileName, IUnknown* existingObject)
{
    auto file = ComPtr<CJQFileStream>::Attach(new CJQFileStream());
    if (FAILED(file->Open(fileName, GENERIC_READ, jqFileOpenExisting)))
        return E_FAIL;
    std::error_code error;
    // The separate stream file is optional. If it is missing or cannot be opened, m_streamFile is
    // not set and the load goes on with the text alone.
    if (fs::exists(fs::path(WideToUtf8(fileName + u"s")), error)) {
        m_streamFile = ComPtr<CJQFileStream>::Attach(new CJQFileStream());
        if (FAILED(m_streamFile->Open(fileName + u"s", GENERIC_READ, jqFileOpenExisting)))
            m_streamFile.Reset();
    }
    const HRESULT hr = LoadObjectFromStream(static_cast<IStream*>(file.Get()), existingObject);
    // Dropped after success and failure alike, so that a later load from a bare stream does not
    // find this file's data.
    m_streamFile.Reset();
    return hr;
}

} // namespace td::satchel
