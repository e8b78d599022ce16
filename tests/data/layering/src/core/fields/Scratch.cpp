// A field that reaches up into the project, and down and sideways as it may.
#include "core/DBase.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"
