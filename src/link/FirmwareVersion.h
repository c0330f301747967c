#pragma once

#include <QString>
#include <cstdint>

// Firmware version texts as the control unit reports them ("2.0.19_RC9", "2.0.21.2",
// "2.1.0_Test12") and as the page builders write their gates.

// major * 1000000 + minor * 10000 + patch * 100 + fourth part; 0 for an empty text or one
// with fewer than three dotted fields. Parts that are not decimal numbers count as 0.
uint32_t versionToNumber(const QString& version);

// The one availability test of the program: true when an item offered from minVersion on
// and below maxVersion (either may be empty: no bound) is not available on the firmware
// currentVersion. Test builds and customer builds are mapped onto the release line here.
bool isVersionUnsupported(const QString& minVersion, const QString& maxVersion, const QString& currentVersion);

// The number of a "2.1.0_TestN" build: the piece between the first and the second
// lower-case 't', 0 when that is not a decimal number.
uint32_t versionTestNumber(const QString& version);
