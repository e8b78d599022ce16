#pragma once
// Some legacy controller drivers (the legacy table's models 36 and 37 in their first
// variant) address the controller in a notation the terminal's firmware does not take.
// For the length of a transfer their project runs on a substitute: the same table entry in
// its second variant, with the IO converted to it, and converted back on every way out.

#include <memory>
#include <string>

namespace td {

class CPLCDriver;
class DProject;

class SubstituteDriverScope {
public:
    // Installs the substitute as driver 1 when the project's driver 1 needs one; with
    // onlyWithoutLoadableDrivers a terminal with loadable drivers keeps its driver.
    SubstituteDriverScope(DProject& project, bool onlyWithoutLoadableDrivers);
    // Puts the original driver back as driver 1 and converts the IO back from the
    // driver 1 the project holds then (a transfer may have replaced the substitute).
    ~SubstituteDriverScope();
    SubstituteDriverScope(const SubstituteDriverScope&) = delete;
    SubstituteDriverScope& operator=(const SubstituteDriverScope&) = delete;

    bool IsInstalled() const { return m_original != nullptr; }

private:
    DProject& m_project;
    std::unique_ptr<CPLCDriver> m_original;
    CPLCDriver* m_previousDriver = nullptr;
    // Controller 1's name file, which a substitute without an IO naming lets go; the
    // original driver takes it again.
    std::string m_nameFile;
};

} // namespace td
