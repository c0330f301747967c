#pragma once

#include <cstdint>

// The configuration backup taken before a control-unit firmware update, as far as the link
// sees it: keys beginning "Serial Number" in the program's settings store whose value is the
// serial number of the unit the backup belongs to. While one matches a connecting unit, the
// handshake factory-resets the unit and has the configuration page load the backup back.
namespace ConfigBackup {

// True when the store holds a backup of the unit with this serial number.
bool isPendingFor(uint32_t serial);

// The configuration has been loaded back into the unit: the backup no longer asks for a
// restore, so the unit is not factory-reset again at its next connection. The parameter
// keys stay for the configuration page to manage.
void markRestored(uint32_t serial);

} // namespace ConfigBackup
