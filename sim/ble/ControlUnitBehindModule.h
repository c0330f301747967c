#pragma once

#include "SimSentenceUnit.h"

#include <memory>

// The simulated control unit that the simulated module carries the sentence stream to.
std::unique_ptr<SimSentenceUnit> makeControlUnitBehindModule();
