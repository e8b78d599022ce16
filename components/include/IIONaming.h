#pragma once
// The IO naming module's interface: the names and comments of a PLC programming tool's name
// file, looked up by address or by name and walked in address or name order. Texts are 8-bit
// (a character code 0 to 255 a byte). The designer loads the module and makes one object a
// controller with IONamingCreate.
//
// Every lookup sets its found flag and clears its output texts before asking the name file,
// so without a file, or without a hit, it gives 0 and empty texts.

#include <string>

namespace td {

class IIONaming {
public:
    virtual ~IIONaming() = default;

    // The path last given to PutFileName, empty before.
    virtual std::string GetFileName() = 0;
    // Opens the name file; true when a valid reader is in place. On failure the module has
    // shown why through its message callback; a missing or inaccessible file leaves the
    // file opened before in place.
    virtual bool PutFileName(const std::string& path) = 0;
    // Non-zero while a name file can answer.
    virtual long GetValid() = 0;
    virtual void NameToIO(const std::string& name, std::string& io, long& found) = 0;
    virtual void IOToName(const std::string& io, std::string& name, long& found) = 0;
    virtual void IOToComment(const std::string& io, std::string& comment, long& found) = 0;
    // Data types are not known: sets nothing.
    virtual void NameGetDataType(const std::string& name, long& dataType) = 0;
    // Address order: the first entry at or after the key, and the walk.
    virtual void IOFindGE(const std::string& key, std::string& io, std::string& name, long& found) = 0;
    virtual void IOFindFirst(std::string& io, std::string& name, long& found) = 0;
    virtual void IOFindNext(std::string& io, std::string& name, long& found) = 0;
    virtual void IOFindPrev(std::string& io, std::string& name, long& found) = 0;
    virtual void IOFindLast(std::string& io, std::string& name, long& found) = 0;
    virtual void IOFindCurr(std::string& io, std::string& name, long& found) = 0;
    // Name order, likewise.
    virtual void NameFindGE(const std::string& key, std::string& io, std::string& name, long& found) = 0;
    virtual void NameFindFirst(std::string& io, std::string& name, long& found) = 0;
    virtual void NameFindNext(std::string& io, std::string& name, long& found) = 0;
    virtual void NameFindPrev(std::string& io, std::string& name, long& found) = 0;
    virtual void NameFindLast(std::string& io, std::string& name, long& found) = 0;
    virtual void NameFindCurr(std::string& io, std::string& name, long& found) = 0;
    // The controller's protocol name: "MEWTOCOL-COM..." chooses the MEWTOCOL rules, any
    // other the MELSEC rules; empty while unset.
    virtual std::string GetStrProtocol() = 0;
    virtual void PutStrProtocol(const std::string& protocol) = 0;
    // The PLC model: kept and given back only.
    virtual std::string GetStrPLCModel() = 0;
    virtual void PutStrPLCModel(const std::string& model) = 0;
};

// Shows a message of the module to the user: a warning with an OK button.
using IONamingMessage = void (*)(void* context, const char* caption, const char* text);

// The module's one export: a new object, owned by the caller, whose messages go to message
// (null: not shown).
using IONamingCreateFunction = IIONaming* (*)(IONamingMessage message, void* context);
inline constexpr const char* kIONamingCreateName = "IONamingCreate";

} // namespace td
