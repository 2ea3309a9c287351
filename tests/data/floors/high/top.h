#pragma once

#include "low/base.h"
#include "made_by_the_build.h"
