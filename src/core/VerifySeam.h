#pragma once
// The verification list as the object model sees it: whether a comparison records every
// difference (validate-all mode) and where differences go. The verification list of the
// driver host defines these (driverhost/VerifyList.cpp); without a list, differences are
// dropped.

#include <string>

namespace td {

class DBase;

bool IsValidateAll();
void SetValidateAll(bool on);
// Records a difference: text empty for a plain "Difference found" entry for the object.
void AddVerifyPoint(const std::string& text, const std::string& typeName, const DBase* object);

} // namespace td
