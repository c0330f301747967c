#pragma once

// The groups and grids of each tab, as the catalogue rows name them in their box column.
// The tab builders keep the matching table of titles, styles and places.

namespace SocBox {
enum : int { Soc, SocTable, CurrentSensor, SocOut, Soh, Degradation, TempThresholds, Count };
}

namespace GeneralBox {
enum : int { Display, CellComm, CommType, CanBus, Distance, CanGroupModule, MasterSlave, Splitter, Count };
}

namespace ChargingBox {
enum : int { Cell, Charger, Margen, Stages, Count };
}

namespace BatteryBox {
enum : int {
    Pack,
    Heater,
    Climate,
    BrenqClimate,
    Contactor,
    DcDc,
    Protection,
    // One grid per protection, in the group's order.
    ProtCellUnder,
    ProtCellOver,
    ProtDischargeCurrent,
    ProtChargeCurrent,
    ProtModuleHeat,
    ProtNoCellComm,
    ProtInsulation,
    ProtCellHeat,
    ProtNoCurrentSensor,
    ProtCharger,
    ProtPackUnder,
    Reduction,
    RedLowVoltage,
    RedDischargeCurrent,
    RedModuleTemp,
    RedCellTemp,
    Cell,
    Count
};
}

namespace PinBox {
enum : int { Pins, Count };
}

namespace MasterSlaveBox {
enum : int { Configuration, CurrentDeviation, Splitter, Protections, BmsList, Count };
}
