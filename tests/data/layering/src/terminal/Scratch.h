#pragma once
#include "driverhost/CPLCDriver.h"
#include "platform/Files.h"
#include "terminal/models/Taviro10.h"
#include <vector>
