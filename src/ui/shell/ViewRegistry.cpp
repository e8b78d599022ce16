/*
 * Keeps two maps by view kind: the factories, which stay registered, and the pending keys, which
 * are removed when taken. Both are made on first use, so a factory can be registered even during
 * static initialisation.
 */
#include "ui/shell/ViewRegistry.h"

#include <map>

namespace td {

namespace {

std::map<int32_t, ViewFactory>& factories()
{
    static std::map<int32_t, ViewFactory> registered;
    return registered;
}

std::map<int32_t, int32_t>& pendingKeys()
{
    static std::map<int32_t, int32_t> pending;
    return pending;
}

} // namespace

void RegisterViewFactory(int32_t kind, ViewFactory factory)
{
    if (factory)
        factories()[kind] = std::move(factory);
    else
        factories().erase(kind);
}

// The pointer leads into the map: registering other kinds leaves it valid, removing this kind does
// not.
const ViewFactory* FindViewFactory(int32_t kind)
{
    const auto it = factories().find(kind);
    return it == factories().end() ? nullptr : &it->second;
}

void SetPendingOpenKey(int32_t kind, std::optional<int32_t> key)
{
    if (key)
        pendingKeys()[kind] = *key;
    else
        pendingKeys().erase(kind);
}

std::optional<int32_t> TakePendingOpenKey(int32_t kind)
{
    const auto it = pendingKeys().find(kind);
    if (it == pendingKeys().end())
        return std::nullopt;
    // Copied first, because erasing invalidates the iterator.
    const int32_t key = it->second;
    pendingKeys().erase(it);
    return key;
}

} // namespace td
