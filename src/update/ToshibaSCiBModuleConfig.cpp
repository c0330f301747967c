#include "update/ToshibaSCiBModuleConfig.h"

ToshibaSCiBModuleConfig* ToshibaSCiBModuleConfig::engine = nullptr;

ToshibaSCiBModuleConfig::ToshibaSCiBModuleConfig()
{
    engine = this;
}

ToshibaSCiBModuleConfig::~ToshibaSCiBModuleConfig()
{
    if (engine == this)
        engine = nullptr;
}

void ToshibaSCiBModuleConfig::processSentence(QString) {}

void ToshibaSCiBModuleConfig::slotCanProcess() {}
