#pragma once
// The verification list: the differences a comparison of two projects found (the verify
// against the terminal's project, the project compare), shown in the verify errors
// dialog. The list and the validate-all flag are process-wide and used from the
// user-interface thread only; the list exists from StartVerifyList to ClearVerifyList.
// IsValidateAll, SetValidateAll and AddVerifyPoint are declared in core (VerifySeam.h).

#include "core/VerifySeam.h"

#include <cstddef>
#include <string>
#include <vector>

namespace td {

// One difference: the type display name of the object, the message and the object (not
// owned; may be null).
struct CVerifyPoint {
    std::string typeName;
    std::string message;
    const DBase* object = nullptr;
};
using CVerifyPointArray = std::vector<CVerifyPoint>;

// At most this many differences are kept; the next one becomes a point saying that the
// verify stopped, and later ones are dropped.
inline constexpr size_t kMaxVerifyPoints = 1000;

// The verify errors dialog as the list sees it; the user interface installs it.
class VerifyErrorsDialog {
public:
    virtual ~VerifyErrorsDialog() = default;
    // Shows the points modally.
    virtual void ShowModal(const CVerifyPointArray& points) = 0;
};

// Installs the dialog (not owned; null: none); returns the previous one.
VerifyErrorsDialog* SetVerifyErrorsDialog(VerifyErrorsDialog* dialog);

// Deletes an old list and creates an empty one.
void StartVerifyList();
// Deletes the list.
void ClearVerifyList();
// Type name, message and object of the index-th point; false beyond the end and without
// a list.
bool GetVerifyPoint(size_t index, std::string& typeName, std::string& message, const DBase*& object);
// With differences and a list, the verify errors dialog over the list; otherwise a
// message box: "No differences found" without differences, "Difference found" with
// differences but no list. Answers !differences.
bool ShowVerifyResult(bool differences);

} // namespace td
