/*
 * Keeps the one registered tree factory in a function-local static, built on first use, and lends
 * it out by pointer.
 */
#include "ui/settings/PeripheralsTreeSeam.h"

namespace td {

namespace {

PeripheralsTreeFactory& factory()
{
    static PeripheralsTreeFactory registered;
    return registered;
}

} // namespace

void SetPeripheralsTreeFactory(PeripheralsTreeFactory made)
{
    factory() = std::move(made);
}

const PeripheralsTreeFactory* GetPeripheralsTreeFactory()
{
    return factory() ? &factory() : nullptr;
}

} // namespace td
