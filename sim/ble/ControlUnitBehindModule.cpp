#include "ControlUnitBehindModule.h"

std::unique_ptr<SimSentenceUnit> makeControlUnitBehindModule()
{
    return nullptr;
}
