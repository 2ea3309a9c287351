#pragma once

#include "base.h"
#include "high/top.h"
