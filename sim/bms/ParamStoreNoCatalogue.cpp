#include "ParamStore.h"

// Until the parameter catalogue is part of the build the store holds only the values the
// live pack and the status page need.
void defineCatalogueParameters(ParamStore&) {}
