/*
 * Ties the type number of each text object class, and of the end-of-block mark, to a function that
 * creates an empty object of that class, so that the type registry can make one from the number
 * alone.
 */
#include "objects/text/TextTypes.h"

#include "core/TypeRegistry.h"
#include "objects/text/DTxAnaBar.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxDateTime.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxEndOfBlock.h"
#include "objects/text/DTxJump.h"
#include "objects/text/DTxLibText.h"
#include "objects/text/DTxMultipleChoice.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "objects/text/DTxText.h"

namespace td {

namespace {

// The class needs a kTypeId and a default constructor. The cast gives every lambda the same DBase
// pointer as its return type.
template <class Object>
void registerFactory()
{
    TypeRegistry::SetFactory(Object::kTypeId, [] { return static_cast<DBase*>(new Object); });
}

} // namespace

void RegisterTextTypes()
{
    registerFactory<DTxEndOfBlock>();
    registerFactory<DTxStaticChar>();
    registerFactory<DTxStaticString>();
    registerFactory<DTxAnaNumeric>();
    registerFactory<DTxAnaBar>();
    registerFactory<DTxDateTime>();
    registerFactory<DTxDigText>();
    registerFactory<DTxJump>();
    registerFactory<DTxMultipleChoice>();
    registerFactory<DTxText>();
    registerFactory<DTxLibText>();
}

} // namespace td
