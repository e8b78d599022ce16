#pragma once
// One declared name of a text name file: its name, its PLC address and its comment.

#include "IONameList.h"

#include <optional>
#include <string>

namespace td::ionaming {

class IONameEntry : public IONameNode {
public:
    IONameEntry(std::string name, std::string io, std::optional<std::string> comment = std::nullopt)
        : name(std::move(name)), io(std::move(io)), comment(std::move(comment))
    {
    }

    std::string name;
    std::string io;
    // None when the declaration has no comment.
    std::optional<std::string> comment;
};

} // namespace td::ionaming
