/*
 * Links the tables of the single tabs to the code that joins them: some tabs arrive as ready
 * ParamCatalogueTab values, others as plain rows.
 */
#pragma once

// The pieces the catalogue is assembled from; only the catalogue's own files include this.

#include "config/catalogue/CatalogueBoxes.h"
#include "config/catalogue/ParamCatalogue.h"

#include <Qt>
#include <QtGlobal>

#include <vector>

ParamCatalogueTab socCatalogue();
ParamCatalogueTab generalCatalogue();
ParamCatalogueTab chargingCatalogue();

// The arrays have no bound here, so each needs its count beside it.
extern const ParamDef kBatteryPackLeftRows[];
extern const int kBatteryPackLeftCount;
extern const ParamDef kProtectionRows[];
extern const int kProtectionCount;
extern const ParamDef kReductionRows[];
extern const int kReductionCount;
extern const ParamDef kCellGridRows[];
extern const int kCellGridCount;
extern const ParamDef kPinMappingRows[];
extern const int kPinMappingCount;

const std::vector<ParamDef>& moduleListRows();
const std::vector<ParamDef>& masterSlaveRows();
