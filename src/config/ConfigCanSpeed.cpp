#include "config/ConfigPage.h"

// The CAN speed change belongs to the CAN device tabs, which warn that configuration mode is
// needed and then move every device to the new speed. Until they take it over, a new speed
// only reaches the unit as the parameter itself.
void ConfigPage::announceCanSpeedChange(int) {}
