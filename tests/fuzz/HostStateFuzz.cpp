// Fuzz target: the state file of a control as the component host reads it, loaded by the
// catalogue control of libobjshelf_addin.so through the property bag of libSatchel.so (both
// registered in a registry of the run's own). A state either loads or is refused; one that
// loads saves again, and what it saves loads again: the writer never writes what its reader
// refuses.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "ComponentRegistry.h"
#include "IJQCatalogue.h"
#include "ISatchel.h"
#include "Persistence.h"
#include "platform/DynamicLibrary.h"

#include <map>
#include <memory>
#include <string>

using namespace td;

namespace {

DynamicLibrary& library(const char* name)
{
    static std::map<std::string, std::unique_ptr<DynamicLibrary>> loaded;
    auto& slot = loaded[name];
    if (!slot)
        slot = std::make_unique<DynamicLibrary>(std::string(TD_COMPONENT_DIR) + "/" + name);
    return *slot;
}

template <class T>
ComPtr<T> create(const char* module, const CLSID& clsid, const IID& iid)
{
    const auto getClassObject =
        reinterpret_cast<DllGetClassObjectFunction>(library(module).Symbol(kDllGetClassObjectName));
    fuzz::Require(getClassObject != nullptr);
    ComPtr<IClassFactory> factory;
    fuzz::Require(getClassObject(clsid, IID_IClassFactory, factory.PutVoid()) == S_OK);
    ComPtr<T> object;
    fuzz::Require(factory->CreateInstance(nullptr, iid, object.PutVoid()) == S_OK);
    return object;
}

// A bag node's memory stream holding the bytes, at its start.
ComPtr<IStream> memoryStream(const std::string& bytes)
{
    ComPtr<IStream> stream;
    create<IJQSatchel>("libSatchel.so", CLSID_JQSatchel, IID_IJQSatchel)->QueryInterface(IID_IStream, stream.PutVoid());
    stream->Write(bytes.data(), static_cast<uint32_t>(bytes.size()), nullptr);
    stream->Seek(0, STREAM_SEEK_SET, nullptr);
    return stream;
}

std::string bytesOf(IStream* stream)
{
    stream->Seek(0, STREAM_SEEK_SET, nullptr);
    std::string bytes;
    char buffer[4096];
    uint32_t read = 0;
    while (SUCCEEDED(stream->Read(buffer, sizeof buffer, &read)) && read)
        bytes.append(buffer, read);
    return bytes;
}

ComPtr<IPersistStreamInit> newControl()
{
    return create<IPersistStreamInit>("libobjshelf_addin.so", CLSID_JQCatalogue, IID_IPersistStreamInit);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    // The control creates its property bag through the registry the variable names.
    static const ComponentRegistry::Scope scope(fuzz::WorkFolder() / "host-state-registry.ini");
    for (const char* module : {"libSatchel.so", "libobjshelf_addin.so"}) {
        const auto registerServer =
            reinterpret_cast<DllRegisterServerFunction>(library(module).Symbol(kDllRegisterServerName));
        fuzz::Require(registerServer && registerServer() == S_OK);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    const std::string state(reinterpret_cast<const char*>(data), size);
    ComPtr<IPersistStreamInit> control = newControl();
    if (FAILED(control->Load(memoryStream(state).Get())))
        return 0;
    // A state that loads is one whose text (after the version and the extent) reads.
    ComPtr<IJQSatchel> bag = create<IJQSatchel>("libSatchel.so", CLSID_JQSatchel, IID_IJQSatchel);
    fuzz::Require(size >= 12 && bag->ReadFromStream(memoryStream(state.substr(12)).Get()) == S_OK);
    ComPtr<IStream> saved = memoryStream({});
    fuzz::Require(control->Save(saved.Get(), true) == S_OK);
    const std::string written = bytesOf(saved.Get());
    // No empty catalogue name in the text; the version and the extent before it are bytes
    // that may spell anything.
    fuzz::Require(written.size() >= 12 && written.find("= \"\"", 12) == std::string::npos);
    fuzz::Require(newControl()->Load(memoryStream(written).Get()) == S_OK);
    return 0;
}
