#pragma once

#include "link/BasePage.h"

#include <QHash>
#include <cstdint>

class CSntcMap;
class Communicator;

// The configuration page. For now only what the link and the value bindings use of it.
class ConfigPage : public BasePage
{
    Q_OBJECT

public:
    ConfigPage(CSntcMap* map, Communicator* transport, QWidget* parent = nullptr);
    ~ConfigPage() override;

    // The configuration page of the program (there is one), or null before it is built.
    static ConfigPage* instance();

    // True when one of the pin-mapping parameters (0x800 to 0x80F) currently holds the
    // function: (raw value & 0x7F) == function.
    bool isPinFunctionAssigned(int function) const;

    // Records the raw value of a pin-mapping parameter as the page shows it.
    void setPinMappingValue(int identifier, uint32_t raw);

private:
    QHash<int, uint32_t> pinMappingValues; // identifier -> raw value, 0x800..0x80F only
};
