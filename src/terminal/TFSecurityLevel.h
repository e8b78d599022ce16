#pragma once
// The rule a terminal applies to security-level fields: levels 0 to 8. Created by the
// models that have operator levels; owned by their Terminal.

#include <cstdint>

namespace td {

class DDataField;
class Terminal;

class TField {
public:
    TField() = default;
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;
    virtual ~TField() = default;

    // A validation code for the field's value: 0 accepted.
    virtual int32_t Check(const DDataField& field) const = 0;
};

class TFSecurityLevel : public TField {
public:
    explicit TFSecurityLevel(Terminal& terminal) : m_terminal(terminal) {}

    // 1035 for a value below 0 or above 8, else 0.
    int32_t Check(const DDataField& field) const override;
    // Accepts any value: 0. Nothing asks it yet.
    int32_t AcceptAny(int32_t) const { return 0; }
    Terminal& GetTerminal() const { return m_terminal; }

private:
    Terminal& m_terminal;
};

} // namespace td
