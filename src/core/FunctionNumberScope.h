#pragma once
// The number of an object's attached functions, which the terminal's records carry, for the
// life of a scope: the object holds it while it is put into a message and has its own number
// again on every way out, so that a download leaves the project as the user saved it.

#include "core/DBase.h"

#include <cstdint>

namespace td {

class FunctionNumberScope {
public:
    FunctionNumberScope(DBase& object, uint32_t number)
        : m_field(object.GetObjectId()), m_kept(m_field.GetValue())
    {
        m_field.SetValue(number);
    }
    ~FunctionNumberScope() { m_field.SetValue(m_kept); }
    FunctionNumberScope(const FunctionNumberScope&) = delete;
    FunctionNumberScope& operator=(const FunctionNumberScope&) = delete;

private:
    DUnsigned& m_field;
    uint32_t m_kept;
};

} // namespace td
