#include "core/DBase.h"
#include "setup/Scratch.h"
