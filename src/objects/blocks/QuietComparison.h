#pragma once
// Validate-all mode switched off for the life of a scope, so that blocks compared to find
// out whether they are alike record none of their differences.

#include "core/VerifySeam.h"

namespace td {

class QuietComparison {
public:
    QuietComparison() : m_previous(IsValidateAll()) { SetValidateAll(false); }
    ~QuietComparison() { SetValidateAll(m_previous); }
    QuietComparison(const QuietComparison&) = delete;
    QuietComparison& operator=(const QuietComparison&) = delete;

private:
    bool m_previous;
};

} // namespace td
