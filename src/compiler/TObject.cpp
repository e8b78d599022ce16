#include "compiler/TObject.h"

#include "terminal/OwnedObjectsSeam.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace td {

namespace {

// "Entry is not valid": what a check answers while the family cannot check anything yet.
constexpr int32_t kEntryNotValid = 1005;

} // namespace

TObject::TObject(Terminal* terminal)
    : m_terminal(terminal)
{
}

TObject::~TObject() = default;

std::string TObject::GetClassName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    constexpr std::string_view scope = "td::";
    if (name.starts_with(scope))
        name.erase(0, scope.size());
    return name;
}

int32_t TObject::Put(TransferMessage&, DBase&) { return 0; }
int32_t TObject::Get(TransferMessage&, DBase&) { return 0; }
int32_t TObject::CheckField(DDataField&) { return kEntryNotValid; }
int32_t TObject::CheckIO(DIOValue&) { return kEntryNotValid; }
bool TObject::IsFieldSupported(DDataField&) { return false; }

void FreeOwnedConverter(TObject* converter)
{
    delete converter;
}

} // namespace td
