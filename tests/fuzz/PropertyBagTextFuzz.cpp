// Fuzz target: arbitrary bytes as property bag text, read by JQSatchel of libSatchel.so
// through ReadFromStream. Every input is read or refused with E_FAIL, and a tree that was
// read writes out again.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "ISatchel.h"
#include "platform/DynamicLibrary.h"

using namespace td;

namespace {

ComPtr<IJQSatchel> newBag()
{
    static DynamicLibrary module(std::string(TD_COMPONENT_DIR) + "/libSatchel.so");
    const auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(module.Symbol(kDllGetClassObjectName));
    fuzz::Require(getClassObject != nullptr);
    ComPtr<IClassFactory> factory;
    fuzz::Require(getClassObject(CLSID_JQSatchel, IID_IClassFactory, factory.PutVoid()) == S_OK);
    ComPtr<IJQSatchel> bag;
    fuzz::Require(factory->CreateInstance(nullptr, IID_IJQSatchel, bag.PutVoid()) == S_OK);
    return bag;
}

// A bag node's memory stream holding the bytes, at its start.
ComPtr<IStream> textStream(const uint8_t* data, size_t size)
{
    ComPtr<IStream> stream;
    newBag()->QueryInterface(IID_IStream, stream.PutVoid());
    stream->Write(data, static_cast<uint32_t>(size), nullptr);
    stream->Seek(0, STREAM_SEEK_SET, nullptr);
    return stream;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    for (const int32_t topLevelOnly : {0, 1}) {
        ComPtr<IJQSatchel> bag = newBag();
        bag->put_ReadTopLevelOnly(topLevelOnly);
        const HRESULT hr = bag->ReadFromStream(textStream(data, size).Get());
        fuzz::Require(hr == S_OK || hr == E_FAIL);
        if (hr == S_OK)
            fuzz::Require(bag->WriteToStream(textStream(nullptr, 0).Get()) == S_OK);
    }
    return 0;
}
