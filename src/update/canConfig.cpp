#include "update/canConfig.h"

canConfig* canConfig::engine = nullptr;

canConfig::canConfig()
{
    engine = this;
}

canConfig::~canConfig()
{
    if (engine == this)
        engine = nullptr;
}

void canConfig::processSentence(QString) {}

void canConfig::slotCanProcess() {}
