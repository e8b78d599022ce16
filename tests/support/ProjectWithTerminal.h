#pragma once
// Makes a terminal current the way the program does, through the current project: an
// application root and a project that holds the terminal and no drivers, current for the
// life of the object. Nested objects restore the outer project at their end.

#include "core/ProjectAccessors.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"

#include <memory>

namespace td::test {

class ProjectWithTerminal {
public:
    explicit ProjectWithTerminal(std::unique_ptr<Terminal> terminal)
        : m_ownsMain(installMain()),
          m_project(0, nullptr),
          m_scope(&m_project)
    {
        m_project.SetTerminal(std::move(terminal));
    }
    ~ProjectWithTerminal()
    {
        // The project's scope ends after this body and finds the root still installed
        // only when it is not ours; ours goes with this object either way.
        if (m_ownsMain)
            SetMain(nullptr);
    }
    ProjectWithTerminal(const ProjectWithTerminal&) = delete;
    ProjectWithTerminal& operator=(const ProjectWithTerminal&) = delete;

    DProject& Project() { return m_project; }
    Terminal* GetTerminal() { return m_project.GetTerminal(); }

private:
    // Installs this object's root when no root is installed yet.
    bool installMain()
    {
        if (GetMain())
            return false;
        SetMain(&m_main);
        return true;
    }

    DMain m_main;
    bool m_ownsMain;
    DProject m_project;
    CurrentProjectScope m_scope;
};

} // namespace td::test
