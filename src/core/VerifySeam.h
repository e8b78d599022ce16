#pragma once
// The verification list as the object model sees it: whether a verification records every
// difference (validate-all mode) and where differences go. The verification list of the
// project views installs itself here; without one, differences are dropped.

#include <string>

namespace td {

class DBase;

class VerifyList {
public:
    virtual ~VerifyList() = default;
    // text empty: a plain "difference found" entry for the object.
    virtual void AddVerifyPoint(const std::string& text, const std::string& typeName,
                                const DBase* object) = 0;
};

bool IsValidateAll();
void SetValidateAll(bool on);
void AddVerifyPoint(const std::string& text, const std::string& typeName, const DBase* object);
// Installs a list (not owned); null removes it. Returns the previous one.
VerifyList* SetVerifyList(VerifyList* list);

// Validate-all mode and a list for the life of a scope, restored on every way out.
class VerifyScope {
public:
    VerifyScope(VerifyList* list, bool validateAll);
    ~VerifyScope();
    VerifyScope(const VerifyScope&) = delete;
    VerifyScope& operator=(const VerifyScope&) = delete;

private:
    VerifyList* m_previousList;
    bool m_previousValidateAll;
};

} // namespace td
