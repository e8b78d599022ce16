#pragma once
// The IO naming of a controller: the symbolic name and comment of an address, the address
// of a name, and the known names walked in address order or in name order, from whichever
// source answers for the controller (a name file of a PLC programming tool, the driver's
// own naming or the project's IO name list). The project's IONamingDrvInt objects
// implement it. Every lookup returns true when it found something and leaves its outputs
// untouched otherwise; every walk gives the address first and the name second.

#include <cstdint>
#include <string>

namespace td {

class IONaming {
public:
    virtual ~IONaming() = default;
    virtual std::string GetName() const = 0;
    // True when the naming belongs to a project.
    virtual bool IsAttached() const = 0;
    virtual bool IOToName(const std::string& address, std::string& name) = 0;
    // False when IOToName finds no name for any address, so that a caller can spare itself
    // the address's parsing.
    virtual bool CanNameAddresses() = 0;
    virtual bool NameToIO(const std::string& name, std::string& address) = 0;
    virtual bool IOToComment(const std::string& address, std::string& comment) = 0;
    // The comment's length in characters; 0 when the address or its comment is unknown.
    virtual int32_t GetIOCommentLength(const std::string& address) = 0;
    // Positions the address walk at the address and gives that entry.
    virtual bool IOFindGE(const std::string& key, std::string& address, std::string& name) = 0;
    virtual bool IOFindFirst(std::string& address, std::string& name) = 0;
    virtual bool IOFindNext(std::string& address, std::string& name) = 0;
    virtual bool IOFindPrev(std::string& address, std::string& name) = 0;
    virtual bool IOFindLast(std::string& address, std::string& name) = 0;
    virtual bool IOFindCurr(std::string& address, std::string& name) = 0;
    // Positions the name walk at the name and gives that entry.
    virtual bool NameFindGE(const std::string& key, std::string& address, std::string& name) = 0;
    virtual bool NameFindFirst(std::string& address, std::string& name) = 0;
    virtual bool NameFindNext(std::string& address, std::string& name) = 0;
    virtual bool NameFindPrev(std::string& address, std::string& name) = 0;
    virtual bool NameFindLast(std::string& address, std::string& name) = 0;
    virtual bool NameFindCurr(std::string& address, std::string& name) = 0;
};

// The IO naming of controller 1, 2 or 8 of the current project; null without a project
// and for any other number.
IONaming* GetControllerIONaming(int32_t controller);

} // namespace td
