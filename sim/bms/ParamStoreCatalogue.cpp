#include "ParamStore.h"

#include "config/catalogue/ParamCatalogue.h"

// Every definition of every configuration tab, as the program builds its page from them:
// the unit offers exactly what the catalogue's firmware ranges say.
void defineCatalogueParameters(ParamStore& store)
{
    for (const ParamCatalogueTab& tab : paramCatalogue()) {
        for (int i = 0; i < tab.count; ++i) {
            const ParamDef& row = tab.rows[i];
            ParamStore::Definition d;
            d.identifier = row.id;
            d.minimum = row.min;
            d.maximum = row.max;
            d.offset = row.offset;
            d.step = row.step;
            d.mask = row.mask;
            d.minFirmware = QString::fromLatin1(row.minFw ? row.minFw : "");
            d.maxFirmware = QString::fromLatin1(row.maxFw ? row.maxFw : "");
            store.define(d);
        }
    }
}
