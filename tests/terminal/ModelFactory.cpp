// Creates a terminal of any model class by its class name, also the classes that the
// catalogue keeps hidden or never creates.

#include "ModelFactory.h"

#include "terminal/models/Taviro10.h"
#include "terminal/models/Taviro12.h"
#include "terminal/models/Taviro20.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro5.h"
#include "terminal/models/Taviro60.h"
#include "terminal/models/Taviro67.h"
#include "terminal/models/Taviro69.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro71.h"
#include "terminal/models/Taviro90.h"
#include "terminal/models/Taviro91.h"
#include "terminal/models/ZevModels.h"

#include <map>

namespace td::test {

namespace {

// Builds a terminal from the name of its class, by way of a map from names to functions that each
// construct one class. The create template supplies these functions and returns every model as a
// Terminal, so they share one signature and fit into one map. CreateModel looks a name up and
// calls its function; GetModelClassNames lists the keys, and a test can feed them back into
// CreateModel to walk through the classes. The map is built at first use and holds no terminals,
// so each call of CreateModel gives the caller a new object to own.
template <class Model>
std::unique_ptr<Terminal> create()
{
    return std::make_unique<Model>();
}

using Factories = std::map<std::string, std::unique_ptr<Terminal> (*)()>;

// Hands out a reference to the one shared map, so that both public functions work on the same
// entries and nothing is copied.
const Factories& factories()
{
    // Built once, at the first call, and kept until the program ends. Taking the address of
    // create<...> makes the compiler generate it, so a class that doesn't exist stops the build.
    // The name is plain text and is not compared with the class beside it, so both halves of a new
    // row must be written with care. Of two rows with the same name the map keeps the first.
    static const Factories factories = {
        {"ZEV50_230", &create<ZEV50_230>},
        {"ZEV50_300", &create<ZEV50_300>},
        {"ZEV90_100", &create<ZEV90_100>},
        {"ZEV90_110", &create<ZEV90_110>},
        {"ZEVQ700_100", &create<ZEVQ700_100>},
        {"ZEVQ700_110", &create<ZEVQ700_110>},
        {"ZEVQ700_120", &create<ZEVQ700_120>},
        {"ZEVQ300_100", &create<ZEVQ300_100>},
        {"ZEVQ200_100", &create<ZEVQ200_100>},
        {"TAVIRO20_100", &create<TAVIRO20_100>},
        {"ZEVQ200_400", &create<ZEVQ200_400>},
        {"TAVIRO20_200", &create<TAVIRO20_200>},
        {"TAVIRO20_400", &create<TAVIRO20_400>},
        {"TAVIRO20_420", &create<TAVIRO20_420>},
        {"ZEVQ100_400", &create<ZEVQ100_400>},
        {"TAVIRO10_200", &create<TAVIRO10_200>},
        {"TAVIRO10_400", &create<TAVIRO10_400>},
        {"TAVIRO12_400", &create<TAVIRO12_400>},
        {"TAVIRO12_420", &create<TAVIRO12_420>},
        {"ZEVQ50_100", &create<ZEVQ50_100>},
        {"TAVIRO5_100", &create<TAVIRO5_100>},
        {"ZEVQ300_110", &create<ZEVQ300_110>},
        {"TAVIRO30_100", &create<TAVIRO30_100>},
        {"ZEVQ300_400", &create<ZEVQ300_400>},
        {"TAVIRO30_200", &create<TAVIRO30_200>},
        {"TAVIRO30_300", &create<TAVIRO30_300>},
        {"TAVIRO30_400", &create<TAVIRO30_400>},
        {"TAVIRO30_410", &create<TAVIRO30_410>},
        {"TAVIRO30_420", &create<TAVIRO30_420>},
        {"ZEVQ600_400", &create<ZEVQ600_400>},
        {"TAVIRO60_200", &create<TAVIRO60_200>},
        {"TAVIRO60_300", &create<TAVIRO60_300>},
        {"TAVIRO60_400", &create<TAVIRO60_400>},
        {"TAVIRO60_410", &create<TAVIRO60_410>},
        {"TAVIRO60_420", &create<TAVIRO60_420>},
        {"ZEVQ700_120z", &create<ZEVQ700_120z>},
        {"ZEVQ700_121p", &create<ZEVQ700_121p>},
        {"ZEVQ700_200", &create<ZEVQ700_200>},
        {"ZEVQ700_400", &create<ZEVQ700_400>},
        {"TAVIRO70_200", &create<TAVIRO70_200>},
        {"TAVIRO70_300", &create<TAVIRO70_300>},
        {"TAVIRO70_400", &create<TAVIRO70_400>},
        {"TAVIRO70_410", &create<TAVIRO70_410>},
        {"TAVIRO70_420", &create<TAVIRO70_420>},
        {"ZEVQ710_200", &create<ZEVQ710_200>},
        {"ZEVQ710_400", &create<ZEVQ710_400>},
        {"TAVIRO71_200", &create<TAVIRO71_200>},
        {"TAVIRO71_300", &create<TAVIRO71_300>},
        {"TAVIRO71_400", &create<TAVIRO71_400>},
        {"TAVIRO71_410", &create<TAVIRO71_410>},
        {"TAVIRO71_420", &create<TAVIRO71_420>},
        {"TAVIRO67_400", &create<TAVIRO67_400>},
        {"TAVIRO67PORTRAIT_400", &create<TAVIRO67PORTRAIT_400>},
        {"TAVIRO67PORTRAIT_410", &create<TAVIRO67PORTRAIT_410>},
        {"TAVIRO67PORTRAIT_420", &create<TAVIRO67PORTRAIT_420>},
        {"TAVIRO67_410", &create<TAVIRO67_410>},
        {"TAVIRO67_420", &create<TAVIRO67_420>},
        {"TAVIRO41_420", &create<TAVIRO41_420>},
        {"TAVIRO41PORTRAIT_420", &create<TAVIRO41PORTRAIT_420>},
        {"TAVIRO69_400", &create<TAVIRO69_400>},
        {"TAVIRO69PORTRAIT_400", &create<TAVIRO69PORTRAIT_400>},
        {"TAVIRO69PORTRAIT_410", &create<TAVIRO69PORTRAIT_410>},
        {"TAVIRO69PORTRAIT_420", &create<TAVIRO69PORTRAIT_420>},
        {"TAVIRO69_410", &create<TAVIRO69_410>},
        {"TAVIRO69_420", &create<TAVIRO69_420>},
        {"ZEVQ900_100", &create<ZEVQ900_100>},
        {"ZEVQ900_400", &create<ZEVQ900_400>},
        {"TAVIRO90_200", &create<TAVIRO90_200>},
        {"TAVIRO90_300", &create<TAVIRO90_300>},
        {"TAVIRO90_400", &create<TAVIRO90_400>},
        {"TAVIRO90_410", &create<TAVIRO90_410>},
        {"TAVIRO90_420", &create<TAVIRO90_420>},
        {"ZEVQ910_400", &create<ZEVQ910_400>},
        {"TAVIRO91_200", &create<TAVIRO91_200>},
        {"TAVIRO91_300", &create<TAVIRO91_300>},
        {"TAVIRO91_400", &create<TAVIRO91_400>},
        {"TAVIRO91_410", &create<TAVIRO91_410>},
        {"TAVIRO91_420", &create<TAVIRO91_420>},
    };
    return factories;
}

} // namespace

// The name must match exactly, including case and suffix: "ZEVQ700_120" and "ZEVQ700_120z" are two
// different classes.
std::unique_ptr<Terminal> CreateModel(const std::string& className)
{
    const auto it = factories().find(className);
    // The found function is called here, so the terminal is constructed at this point and with its
    // default constructor. An unknown name ends in null without creating anything.
    return it == factories().end() ? nullptr : it->second();
}

// The order is that of the sorted map, not of the rows above: "TAVIRO10_200" comes before
// "TAVIRO5_100", because names compare character by character.
std::vector<std::string> GetModelClassNames()
{
    std::vector<std::string> names;
    // Only the key is used; no terminal is created for the list.
    for (const auto& [name, factory] : factories())
        names.push_back(name);
    return names;
}

} // namespace td::test
