#pragma once
// Whether the current project shows its two-colour display reversed (the project's
// "Reverse" option); false without a project. The project defines it
// (project/ProjectAccessors.cpp).

namespace td {

bool GetProjectReverseDisplay();

} // namespace td
