#pragma once

// "-m" on the command line: the manufacturing functions (serial numbers, customer id) are
// shown. Set once at start-up, before any page is built; every page may read it.
extern bool gManufacturingMode;
