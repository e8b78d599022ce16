// A tag server component for tests: the in-memory fake behind the component's one export.

#include "support/FakeTagbridgeServer.h"

extern "C" __attribute__((visibility("default"))) td::ITagbridgeServer* TagbridgeCreate()
{
    return new td::test::FakeTagbridgeServer();
}
