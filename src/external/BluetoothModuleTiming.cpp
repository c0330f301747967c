/*
 * Keeps one shared timing set; the getter's reference shows whatever was last stored.
 */
#include "external/BluetoothModuleTiming.h"

namespace {
BluetoothModuleTiming g_timing;
}

const BluetoothModuleTiming& bluetoothModuleTiming()
{
    return g_timing;
}

void setBluetoothModuleTimingForTests(const BluetoothModuleTiming& timing)
{
    g_timing = timing;
}
