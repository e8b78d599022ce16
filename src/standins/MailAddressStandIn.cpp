/*
 * Serves address numbers from a global list that a scope replaces and later restores.
 */
#include "standins/MailAddressStandIn.h"

#include <utility>

namespace td {

namespace {

std::vector<int32_t> g_numbers;

} // namespace

MailAddressesScope::MailAddressesScope(std::vector<int32_t> numbers)
    : m_previous(std::exchange(g_numbers, std::move(numbers)))
{
}

MailAddressesScope::~MailAddressesScope()
{
    g_numbers = std::move(m_previous);
}

// Returns a copy, which stays valid after the scope ends.
std::vector<int32_t> GetSmtpClientAddressNumbers() { return g_numbers; }

} // namespace td
