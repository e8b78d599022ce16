#pragma once
// A project whose controller is the internal-variables driver plug-in (installed by the
// test), current for the life of the object, on a model given after it opens. The
// driver's system bits M8192 to M8199 and words D8192 to D8199 exist without settings.

#include "core/ProjectAccessors.h"
#include "driverhost/CDriverSelection.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"

#include <memory>

namespace td::test {

inline const CDriverSelection kInternDriver{"Intern", "Intern", "Intern"};

class InternDriverProject {
public:
    // TAVIRO30_420, which the project opens with before it takes the model.
    static constexpr int32_t kOpeningModel = 129;

    explicit InternDriverProject(std::unique_ptr<Terminal> model, bool withParts = false)
        : m_project(kOpeningModel, &kInternDriver),
          m_scope(&m_project)
    {
        m_project.SetTerminal(std::move(model));
        if (withParts)
            m_project.CreateParts(0);
    }

    DProject& Project() { return m_project; }

private:
    DProject m_project;
    CurrentProjectScope m_scope;
};

} // namespace td::test
