#include "config/ConfigPage.h"

namespace {
ConfigPage* gConfigPage = nullptr;
constexpr int kFirstPinMapping = 0x800;
constexpr int kLastPinMapping = 0x80F;
} // namespace

ConfigPage::ConfigPage(CSntcMap* map, Communicator* transport, QWidget* parent) : BasePage(map, transport, parent)
{
    gConfigPage = this;
}

ConfigPage::~ConfigPage()
{
    if (gConfigPage == this)
        gConfigPage = nullptr;
}

ConfigPage* ConfigPage::instance()
{
    return gConfigPage;
}

bool ConfigPage::isPinFunctionAssigned(int function) const
{
    for (auto it = pinMappingValues.cbegin(); it != pinMappingValues.cend(); ++it)
        if (static_cast<int>(it.value() & 0x7Fu) == function)
            return true;
    return false;
}

void ConfigPage::setPinMappingValue(int identifier, uint32_t raw)
{
    if (identifier >= kFirstPinMapping && identifier <= kLastPinMapping)
        pinMappingValues.insert(identifier, raw);
}
