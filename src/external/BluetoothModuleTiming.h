#pragma once

// Timing of the Bluetooth module page, in one place. Production runs these values; tests
// may shorten them through setBluetoothModuleTimingForTests.
struct BluetoothModuleTiming
{
    int rowAgeingMs = 1000;      // a row goes this long after its module's last report
    int hintFlashMs = 1000;      // the dashed hint border of a connect without a chosen row
    int dongleCheckMs = 1000;    // the dongle's port is looked for this often while scanning
    int disconnectWaitMs = 2000; // longest wait for the module to disconnect when the scan goes off
};

const BluetoothModuleTiming& bluetoothModuleTiming();
void setBluetoothModuleTimingForTests(const BluetoothModuleTiming& timing);
