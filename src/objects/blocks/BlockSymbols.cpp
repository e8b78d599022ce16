/*
 * Carries symbols along with blocks in two steps. Before a block leaves, the names its objects use
 * are gathered and the matching library symbols are copied in as extra children of the block.
 * After a paste, those children are taken out again and offered to the library of the project that
 * is then current. Both steps match symbols by name alone, so a differing symbol of the same name
 * is not noticed.
 */
#include "objects/blocks/BlockSymbols.h"

#include "compiler/graphics/TOGrMultiSymbol.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/graphics/DGrDigSymbol.h"
#include "objects/graphics/DGrMultiSymbol.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "terminal/BuiltInSymbol.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace td {

namespace {

// The names of a multiple symbol that the model shows: the first as many as its converter
// takes (none without one). The names beyond stay in the object but travel with no copy.
std::vector<DFSymbol*> usableNames(DGrMultiSymbol& multi)
{
    std::vector<DFSymbol*> names = multi.SymbolNames();
    TOGrMultiSymbol* converter = DGrMultiSymbol::Converter();
    // A negative maximum becomes 0 before the cast, which would otherwise turn it into a huge
    // count. With 5 names and a maximum of 3 the first 3 stay; with a maximum of 8 all 5 do.
    const size_t count = converter ? static_cast<size_t>(std::max(converter->GetMaxSymbolCount(), 0)) : 0;
    names.resize(std::min(names.size(), count));
    return names;
}

// The symbol names the objects of a block use.
std::vector<std::string> usedSymbolNames(const DBlock& block)
{
    // The result may repeat a name or hold empty ones; AttachUsedSymbols filters both.
    std::vector<DBase*> objects;
    block.CollectChildren(objects);
    std::vector<std::string> names;
    auto add = [&names](const std::vector<DFSymbol*>& fields) {
        for (const DFSymbol* field : fields)
            names.push_back(field->Get());
    };
    for (DBase* object : objects) {
        if (auto* symbol = dynamic_cast<DGrStaticSymbol*>(object))
            add(symbol->SymbolNames());
        else if (auto* digital = dynamic_cast<DGrDigSymbol*>(object))
            add(digital->SymbolNames());
        else if (auto* key = dynamic_cast<DGrTouchKey*>(object))
            names.push_back(key->Symbol().Get());
        else if (auto* multi = dynamic_cast<DGrMultiSymbol*>(object))
            add(usableNames(*multi));
    }
    return names;
}

} // namespace

void AttachUsedSymbols(DBlock& copy)
{
    DSymbolContainer* library = GetSymbolContainer();
    Terminal* terminal = GetCurrentTerminal();
    if (!library)
        return;
    // Starts with the symbols already in the copy and grows with each name handled, so a symbol
    // used by several objects is attached once.
    std::set<std::string> held;
    DContainer::Position position;
    for (DBase* child = copy.GetFirst(position); child; child = copy.GetNext(position)) {
        if (auto* symbol = dynamic_cast<DSymbol*>(child))
            held.insert(symbol->name.Get());
    }
    for (const std::string& name : usedSymbolNames(copy)) {
        const BuiltInSymbol* builtIn = nullptr;
        // Without a terminal no name counts as built-in, and the library alone decides.
        if (name.empty() || held.contains(name) || (terminal && terminal->FindBuiltInSymbol(name.c_str(), builtIn)))
            continue;
        if (DSymbol* symbol = library->FindSymbol(name)) {
            auto attached = std::make_unique<DSymbol>();
            attached->Assign(*symbol);
            // The copy owns the symbol only once AddTail succeeds; otherwise the unique_ptr
            // deletes it.
            if (copy.AddTail(attached.get()))
                attached.release();
            held.insert(name);
        }
    }
}

std::vector<DSymbol*> MergePastedSymbols(DBlock& pasted)
{
    DSymbolContainer* library = GetSymbolContainer();
    std::vector<std::unique_ptr<DSymbol>> symbols;
    // Each symbol is duplicated before the test returns true, since that answer takes the child
    // out of the block.
    pasted.RemoveChildrenIf([&symbols](DBase& child) {
        if (auto* symbol = dynamic_cast<DSymbol*>(&child)) {
            auto copy = std::make_unique<DSymbol>();
            copy->Assign(*symbol);
            symbols.push_back(std::move(copy));
            return true;
        }
        return false;
    });
    std::vector<DSymbol*> added;
    // The block has lost its symbols by now even when there is no library to receive them.
    if (!library)
        return added;
    for (const std::unique_ptr<DSymbol>& symbol : symbols) {
        // Asked afresh for each symbol, so of two pasted symbols with the same name the first
        // added wins.
        if (library->FindSymbol(symbol->name.Get()))
            continue;
        if (DSymbol* symbolAdded = library->AddSymbol(*symbol))
            added.push_back(symbolAdded);
    }
    return added;
}

} // namespace td
