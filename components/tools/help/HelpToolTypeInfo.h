#pragma once
// The compiled-in type description of docs_viewer_addin (DOCS_VIEWER_ADDINLib): the help
// tool's interface, which IDispatch hands out.

#include "IJQHelpTool.h"

namespace td::help {

inline constexpr TypeMember kHelpToolMembers[] = {
    {1, "ShowHelp", ""},
    {2, "ShowHelpForObject", "Object"},
    {3, "ShowHelpForProperty", "Object, dispid"},
    {4, "ShowHelpForEvent", "Object, dispid"},
    {5, "ShowHelpForNameInObject", "Object, strName"},
    {6, "CloseHelp", ""},
    {7, "ShowHelpFile", "bstrFileName, dwContext"},
    {8, "ShowHelpForPropertyPage", "pPage"},
    {9, "ShowHelpForScript", "bstrFileName, strKeyword"},
};

inline constexpr TypeInfo kHelpToolInterfaceInfo{IID_IJQHelpTool, "IJQHelpTool", "IJQHelpTool Interface",
                                                 kHelpToolMembers};

} // namespace td::help
