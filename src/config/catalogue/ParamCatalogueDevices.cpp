// The hidden module list that the "CAN Devices" and "Toshiba SCiB" tabs both define, and the
// "Master/Slave" tab. Their numbered rows are expanded here once; a row's seq is the number
// a "%u" in its caption or tip stands for.

#include "config/catalogue/CatalogueTables.h"

#include <QByteArray>

#include <deque>

namespace {

// Builds two parameter tables at run time and hands them out by const reference. The fixed
// master/slave rows stand in kMasterSlaveFixed, written with small helpers that place each kind of
// row in its box; the numbered rows come from loops over 32 modules or devices. moduleListRows and
// masterSlaveRows keep the built vectors in function-local statics, so the work is done on the
// first call and later calls return the same object. Both builders share the name store inside
// keepName, whose strings must outlive the rows that point to them.
constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Formatted names; a deque never moves its elements, so the rows may point into them.
const char* keepName(const char* format, int number)
{
    // Set up on the first call, which happens inside a builder, so it is complete before the
    // vector being built. Statics are destroyed in reverse order of completion, so at exit the
    // rows go first and their name pointers do not dangle.
    static std::deque<QByteArray> names;
    // A copy of the format is edited: "Module %u Serial" with 5 becomes "Module 5 Serial". Each
    // call adds an entry, even for a name already stored, so call this from code that runs once
    // and not on each lookup.
    names.push_back(QByteArray(format).replace("%u", QByteArray::number(number)));
    return names.back().constData();
}

// Works on a copy and returns it, so it can wrap a finished chain of setters. The callers pass a
// number counted from 1.
ParamDef numbered(ParamDef d, int seq)
{
    d.seq = seq;
    return d;
}

// Yields 97 rows: the module count, then serial, string and cell count together for each of 32
// modules. Module i, from zero, takes indexes 1 + 3 * i to 3 + 3 * i, so "Module 5" (i = 4) is at
// 13, 14 and 15.
std::vector<ParamDef> buildModuleList()
{
    std::vector<ParamDef> rows;
    rows.push_back(paramRow(0x0C05, "Number of cells CAN modules", KindInstantLineEdit, TypeNumber, 0, 32, 0, 1)
                       .fw("2.0.0")
                       .unregistered());
    for (int i = 0; i < 32; ++i) {
        // Serial ids step by 2, since a value up to 65535 takes two bytes: i = 4 gives 0x0D27 + 8
        // = 0x0D2F and i = 31 gives 0x0D65. The two rows below step by 1, as 32 and 255 fit one
        // byte.
        rows.push_back(numbered(paramRow(quint16(0x0D27 + 2 * i), keepName("Module %u Serial", i + 1),
                                         KindInstantLineEdit, TypeNumber, 0, 65535, 0, 1)
                                    .fw("2.0.0")
                                    .unregistered(),
                                i + 1));
        rows.push_back(numbered(paramRow(quint16(0x0C67 + i), keepName("Module %u String", i + 1), KindInstantLineEdit,
                                         TypeNumber, 0, 32, 0, 1)
                                    .fw("2.0.0")
                                    .unregistered(),
                                i + 1));
        // Runs from 0x0C07 to 0x0C26, below the string ids that start at 0x0C67. Raising the loop
        // bound past 96 would make the two blocks meet.
        rows.push_back(numbered(paramRow(quint16(0x0C07 + i), keepName("Module %u Cell Count", i + 1),
                                         KindInstantLineEdit, TypeNumber, 0, 255, 0, 1)
                                    .fw("2.0.0")
                                    .unregistered(),
                                i + 1));
    }
    return rows;
}

// The macro marks the text for lupdate and yields the plain literal, so the translation has to be
// looked up at run time under the ConfigPage context.
constexpr const char* kActDelay = QT_TRANSLATE_NOOP("ConfigPage", "Act. delay:");
constexpr const char* kDeactDelay = QT_TRANSLATE_NOOP("ConfigPage", "Deact. delay:");

// "Master/Slave Configuration": label, field, unit; registered so the firmware only hides.
constexpr ParamDef configRow(ParamDef d, int row, const char* caption, int section)
{
    // The width depends on the kind already set in the incoming row: a check box gets a fixed 25
    // pixels, other kinds the standard width with 0 for the pixels. The callers fill grid rows 2
    // to 6, with section 3 for the bypass contactor and section 4 for the equalization rows.
    return d.at(MasterSlaveBox::Configuration, row, 1)
        .align(kLeft)
        .capAt(0, 1, kLeft)
        .unitAt(2, kLeft)
        .cap(caption)
        .sc()
        .sect(section)
        .w(d.kind == KindCheckBox ? WidthFixedPx : WidthStandard, d.kind == KindCheckBox ? 25 : 0);
}
// "Protections and Reductions": flag in row r, its delays in row r + 1.
constexpr ParamDef protFlag(quint16 word, const char* name, quint32 mask, int r, const char* caption, const char* tip)
{
    // Column 7 lies right of columns 0 to 5, which the two delays fill on the next row. Callers
    // pass r in steps of 3 (0, 3, 6, 9, 12), which leaves r + 2 free between protections. The flag
    // applies from an earlier firmware than its delays, 2.1.1_RC6 against 2.1.2_RC3, so it can
    // appear without them.
    return flagRow(word, name, mask)
        .fw("2.1.1_RC6")
        .at(MasterSlaveBox::Protections, r, 7)
        .align(kLeft)
        .capAt(0, 6, kLeft)
        .unitAt(-1)
        .cap(caption)
        .tipAt(tip);
}
// With act true, caption, field and unit take columns 0, 1 and 2, otherwise 3, 4 and 5. Pass the
// same r as to the matching protFlag, since the + 1 is added here: for r = 6 the flag is on row 6
// and both delays on row 7.
constexpr ParamDef protDelay(quint16 id, const char* name, double min, double max, double step, int r, bool act)
{
    // The callers' ranges reach 255 steps at most: 25.5 in steps of 0.1 for activation, 255 in
    // steps of 1 for deactivation. The delay ids lie one apart, 0x003D to 0x0046, which leaves one
    // byte for each.
    return editRow(id, name, TypeNumber, min, max, 0, step)
        .fw("2.1.2_RC3")
        .at(MasterSlaveBox::Protections, r + 1, act ? 1 : 4)
        .align(kLeft)
        .capAt(act ? 0 : 3, 1, kLeft)
        .unitAt(act ? 2 : 5, kLeft)
        .cap(act ? kActDelay : kDeactDelay)
        .u("s")
        .w(WidthStandard);
}

constexpr const char* kBmsCountTip = QT_TRANSLATE_NOOP("ConfigPage", "Set number of BMS used in configuration.");

// Holds 24 rows. For the BF names used here, the mask is bit (number - 1) modulo 32, with numbers
// up to 32 in word 0x1600 and higher ones in 0x1604: BF29 is bit 28, 0x10000000, and BF35 is bit 2
// of the second word, 0x4. The General tab has flags in the same words, so a new row must claim a
// bit that is free in both tables.
const ParamDef kMasterSlaveFixed[] = {
    configRow(flagRow(0x1600, "BF26_MS2_USING_BYPASS_CONTACTOR", 0x2000000).fw("2.1.0_Test1"), 2,
              QT_TRANSLATE_NOOP("ConfigPage", "Bypass contactor:"), 3)
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage", "Check if bypass contactor is used.")),
    configRow(flagRow(0x1600, "BF29_ENABLE_STRING_VOLTAGE_EQUALIZATION", 0x10000000).fw("2.1.2_RC3"), 3,
              QT_TRANSLATE_NOOP("ConfigPage", "Enable String Voltage Equalization:"), 4)
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "If enabled, string voltage will be equalized with the rest of the strings<br>before "
                                 "closing string contactor. Equalization is performed by connecting<br>the string with "
                                 "equalization resistor in series using the Equalization<br>Enable Output pin. Do not "
                                 "use this feature if equalization circuitry between<br>string does not exist.")),
    configRow(editRow(0x0120, "Equalization Voltage", TypeDecimal, 1.00, 100.00, 0, 0.01).fw("2.1.2_RC3"), 4,
              QT_TRANSLATE_NOOP("ConfigPage", "Equalization Voltage:"), 4)
        .u(QT_TRANSLATE_NOOP("ConfigPage", "V"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Minimum voltage difference between string and the rest of the battery,<br>above "
                                 "which equalization is performed if enabled, before closing the<br>contactor")),
    // Two bytes wide; its maximum goes past the width, the page's write clamp keeps the wire within it.
    configRow(editRow(0x1DF8, "Equalization Cancellation Current", TypeDecimal, 0.0, 10000.0, 0, 0.1).fw("2.1.2_RC6"),
              5, QT_TRANSLATE_NOOP("ConfigPage", "Equalization Cancellation Current:"), 4)
        .u(QT_TRANSLATE_NOOP("ConfigPage", "A"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Current value, that when reached on any string that is already connected<br>while "
                                 "others are equalizing, will cancel the equalization process to avoid<br>even deeper "
                                 "string voltage imbalance. This functionality can be turned off<br>by setting this "
                                 "parameter to 0.0.")),
    configRow(editRow(0x0047, "Equalization Max Duration", TypeDecimal, 1, 255, 0, 1).fw("2.1.2_RC3"), 6,
              QT_TRANSLATE_NOOP("ConfigPage", "Equalization Max Duration:"), 4)
        .u(QT_TRANSLATE_NOOP("ConfigPage", "min"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Maximum string voltage equalization duration. Contactor is closed regardless of the "
                                 "voltage difference between strings<br>if this duration is exceeded.")),
    // "Current Deviation": the whole box is section 5.
    editRow(0x1DF4, "MS2_MAX_CURRENT_DEVIATION", TypeNumber, 0.0, 1024.0, 0, 0.1)
        .fw("2.1.0_Test13")
        .at(MasterSlaveBox::CurrentDeviation, 0, 1)
        .align(kLeft)
        .capAt(0, 1, kLeft)
        .unitAt(2, kLeft)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Max Current Deviation:"))
        .u(QT_TRANSLATE_NOOP("ConfigPage", "A"))
        .w(WidthStandard)
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "The difference between maximum and minimum currents in parallel strings,<br>that "
                                 "sets the current deviation flag, if the difference persists longer<br>longer than "
                                 "Max Current Deviation Time. The current deviation flag status<br>is sent out to the "
                                 "external application in system status messages over CAN,<br>but has no direct "
                                 "effect on the system")),
    editRow(0x1DF6, "MS2_MAX_CURRENT_DEVIATION_TIME", TypeNumber, 0, 512, 0, 1)
        .fw("2.1.0_Test13")
        .at(MasterSlaveBox::CurrentDeviation, 1, 1)
        .align(kLeft)
        .capAt(0, 1, kLeft)
        .unitAt(2, kLeft)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Max Current Deviation Time:"))
        .u("s")
        .w(WidthStandard)
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "The duration of time, required for the difference between maximum and "
                                 "minimum<br>currents in parallel strings to be higher than Max Current Deviation, to "
                                 "set<br>the current deviation flag.")),
    protFlag(0x1600, "BF32_MS2_CONFIG_ERROR_CUTOFF", 0x80000000, 0,
             QT_TRANSLATE_NOOP("ConfigPage", "Master/Slave Configuration Error Cutoff:"),
             QT_TRANSLATE_NOOP("ConfigPage",
                               "If enabled, a protection will become active in case<br>Master/Slave topology is "
                               "incorrectly specified, not all<br>devices specified in the Master/Slave configuration "
                               "are<br>detected (applies to series topology without bypass contactor), or<br>an "
                               "unspecified device is detected")),
    protDelay(0x003D, "Master/Slave Configuration Error protection activation delay", 0.0, 25.5, 0.1, 0, true),
    protDelay(0x003E, "Master/Slave Configuration Error protection deactivation delay", 5, 255, 1, 0, false),
    protFlag(0x1604, "BF35_MS2_CONFIG_MISMATCH_REDUCTION", 0x4, 3,
             QT_TRANSLATE_NOOP("ConfigPage", "Master/Slave Configuration Mismatch Reduction:"),
             QT_TRANSLATE_NOOP("ConfigPage",
                               "If enabled, power reduction output pin PF16 (if assigned<br>will be activated in case "
                               "not all devices specified in the<br>Master/Slave configuration are detected (applies "
                               "to parallel<br>topology or series topology with bypass contactor)")),
    protDelay(0x0043, "Master/Slave Configuration Mismatch reduction activation delay", 0.0, 25.5, 0.1, 3, true),
    protDelay(0x0044, "Master/Slave Configuration Mismatch reduction deactivation delay", 0, 255, 1, 3, false),
    protFlag(0x1604, "BF34_MS2_COM_CAN_FAIL_CUTOFF", 0x2, 6,
             QT_TRANSLATE_NOOP("ConfigPage", "Master/Slave Common Bus Failure Cutoff:"),
             QT_TRANSLATE_NOOP("ConfigPage",
                               "If enabled, a protection will become active in case<br>a fault is detected on the "
                               "common CAN bus (one or more<br>CAN splitters are not transpitting/responding). "
                               "Applies<br>to parallel topology and series topology with bypass<br>contactors only if "
                               "the number of remaining active devices<br>is less than half of the number of specified "
                               "devices, or if<br>the number of active devices is equal to half of the number<br>of "
                               "specified devices, but the initial master device is not in<br>the active "
                               "configuration (to achieve redundancy).")),
    protDelay(0x0041, "Master/Slave Common Bus failure protection activation delay", 0.0, 25.5, 0.1, 6, true),
    protDelay(0x0042, "Master/Slave Common Bus failure protection deactivation delay", 0, 255, 1, 6, false),
    protFlag(0x1604, "BF36_MS2_COM_CAN_MALFUNCTION_REDUCTION", 0x8, 9,
             QT_TRANSLATE_NOOP("ConfigPage", "Master/Slave Common Bus Malfunction Reduction:"),
             QT_TRANSLATE_NOOP("ConfigPage",
                               "If enabled, power reduction output pin PF16 (if assigned<br>will be activated in case "
                               "a fault is detected on the common CAN bus (one or more<br>CAN splitters are not "
                               "transpitting/responding). Applies<br>only to parallel topology and series topology "
                               "with bypass<br>contactors, and only if the number of remaining active devices<br>is "
                               "more than half of the number of specified devices, or if<br>the number of active "
                               "devices is equal to half of the number<br>of specified devices, but the initial master "
                               "device is in the<br>active configuration.")),
    protDelay(0x0045, "Master/Slave Common Bus malfunction reduction activation delay", 0.0, 25.5, 0.1, 9, true),
    protDelay(0x0046, "Master/Slave Common Bus malfunction reduction deactivation delay", 0, 255, 1, 9, false),
    protFlag(0x1604, "BF33_MS2_INT_CAN_FAIL_CUTOFF", 0x1, 12,
             QT_TRANSLATE_NOOP("ConfigPage", "Master/Slave Internal Bus Failure Cutoff:"),
             QT_TRANSLATE_NOOP("ConfigPage",
                               "If enabled, a protection will become active in case<br>connection with CAN splitter "
                               "on the internal CAN bus<br>is lost.")),
    protDelay(0x003F, "Master/Slave Internal Bus failure protection activation delay", 0.0, 25.5, 0.1, 12, true),
    protDelay(0x0040, "Master/Slave Internal Bus failure protection deactivation delay", 0, 255, 1, 12, false),
    // "BMS List": two spin boxes of one parameter in one place, told apart by firmware.
    paramRow(0x1C05, "Number of CU in Master/Slave configuration", KindSpinBox, TypeNumber, 0, 32, 0, 1)
        .fw("2.1.0_Test1_SpecialCase5")
        .at(MasterSlaveBox::BmsList, 0, 1)
        .align(kLeft)
        .capAt(0, 1, kLeft)
        .unitAt(-1)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Number of BMS:"))
        .tipAt(kBmsCountTip),
    paramRow(0x1C05, "Number of CU in Master/Slave configuration", KindSpinBox, TypeNumber, 0, 13, 0, 1)
        .fw("2.1.0_Test1_SpecialCase6")
        .at(MasterSlaveBox::BmsList, 0, 1)
        .align(kLeft)
        .capAt(0, 1, kLeft)
        .unitAt(-1)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Number of BMS:"))
        .tipAt(kBmsCountTip),
};

// Copies the fixed rows and appends a serial and a string number for each of 32 devices, 88 rows
// in all. BMS n, counted from 1, has them at indexes 22 + 2 * n and 23 + 2 * n.
std::vector<ParamDef> buildMasterSlave()
{
    std::vector<ParamDef> rows(std::begin(kMasterSlaveFixed), std::end(kMasterSlaveFixed));
    for (int u = 0; u < 32; ++u) {
        // The first 13 devices carry the plain version and the other 19 the SpecialCase5 one,
        // which is also the version of the count spin box that goes up to 32. The spin box for
        // SpecialCase6 stops at 13 to match.
        const char* from = u < 13 ? "2.1.0_Test1" : "2.1.0_Test1_SpecialCase5";
        const int col = u < 16 ? 1 : 4;
        // For u = 20 the id is 0x1E06 + 80 = 0x1E56, the name ends in DEV20, the field is in
        // column 4 on row 1 + 20 % 16 = 5, and seq 21 makes the caption "BMS 21 Serial:". Row 0 is
        // left to the BMS count. Ids step by 4 for a four-byte serial, whose limit is written as a
        // double because it does not fit a signed 32-bit int. The caption keeps its %u so that 32
        // rows need one translation.
        rows.push_back(numbered(paramRow(quint16(0x1E06 + 4 * u), keepName("MS2_DEVICE_SERIAL_DEV%u", u), KindLineEdit,
                                         TypeNumber, 0, 4294967295.0, 0, 1)
                                    .fw(from)
                                    .sect(1)
                                    .at(MasterSlaveBox::BmsList, 1 + u % 16, col)
                                    .align(kLeft)
                                    .capAt(col - 1, 1, kLeft)
                                    .unitAt(-1)
                                    .cap(QT_TRANSLATE_NOOP("ConfigPage", "BMS %u Serial:"))
                                    .tipAt(QT_TRANSLATE_NOOP("ConfigPage", "BMS %u Serial Number")),
                                u + 1));
        // Set by the topology buttons only: neither laid out nor registered.
        rows.push_back(numbered(paramRow(quint16(0x1C86 + u), keepName("MS2_DEVICE_STRING_NR_DEV%u", u),
                                         KindInstantLineEdit, TypeNumber, 0, 32, 0, 1)
                                    .fw(from)
                                    .unregistered(),
                                u + 1));
    }
    return rows;
}

} // namespace

// Users of the list share one vector, expanded on the first call; C++ makes other threads wait
// while that runs. The reference, and pointers to its rows, stay valid until statics are destroyed
// at exit.
const std::vector<ParamDef>& moduleListRows()
{
    static const std::vector<ParamDef> rows = buildModuleList();
    return rows;
}

const std::vector<ParamDef>& masterSlaveRows()
{
    static const std::vector<ParamDef> rows = buildMasterSlave();
    return rows;
}
