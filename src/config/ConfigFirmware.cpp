/*
 * Fits the page to the connected unit by comparing its firmware text with version limits and
 * searching it for product names. adjustForFirmware runs first and sets cell voltage scaling,
 * device tabs and one section; adjustGroupForFirmware then runs for each group and edits the combo
 * boxes of output pins and, on older firmware, of the charger type. The changes work in both
 * directions, so a page that has served one unit can be refitted to the next. The exception is a
 * "Margen" build, for which charger items are added and none removed.
 */
#include "config/ConfigPage.h"

#include "link/FirmwareVersion.h"
#include "widgets/RangeRegExp.h"
#include "widgets/SignalWindowTab.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegExpValidator>

// Combo box items by prefix (ConfigReactions.cpp).
namespace configitems {
void removeItem(QComboBox* combo, const QString& prefix);
void insertBeforeLast(QComboBox* combo, const QString& prefix, const QString& text, int data);
void append(QComboBox* combo, const QString& prefix, const QString& text, int data);
} // namespace configitems

namespace {

// Passes the version as the lower limit of the parameter support test, so firmware text is
// compared here by the same rule as for parameters.
bool olderThan(const QString& firmware, const char* version)
{
    return isVersionUnsupported(QString::fromLatin1(version), QString(), firmware);
}

// In the interim pin table these are CHARGER, HEATER, LOW VOLTAGE, BUZZER, CHG IND and SOC. The
// item lists of other pins are left as they are.
bool isOutputPinGroup(int identifier)
{
    switch (identifier) {
    case 0x0807:
    case 0x0809:
    case 0x080A:
    case 0x080B:
    case 0x080C:
    case 0x080E:
        return true;
    default:
        return false;
    }
}

} // namespace

// Once per read, before the first query.
void ConfigPage::adjustForFirmware(const QString& firmware)
{
    // The ranges come first because values read afterwards are shown with the offsets set here.
    adjustCellVoltageRanges(firmware);
    adjustDeviceTabs(firmware);
    setSectionVisible(10, !firmware.contains(QLatin1String("SCiB")));
}

// The same raw byte means 2.00 to 4.55 V, or 1.00 to 3.55 V on Toshiba SCiB firmware.
void ConfigPage::adjustCellVoltageRanges(const QString& firmware)
{
    const bool scib = firmware.contains(QLatin1String("SCiB"));
    // A cell voltage parameter is known by its exact minimum, maximum and offset, not by its
    // identifier. Each branch writes the very triple the other one looks for, so switching between
    // units works both ways; changing one number in one place only would break the return.
    // Example: raw 100 reads (100 + 200) / 100 = 3.00 V normally and (100 + 100) / 100 = 2.00 V on
    // SCiB.
    for (ConfigParam* p : qAsConst(paramList)) {
        bool changed = false;
        if (!scib && p->minimum == 1.0 && p->maximum == 3.55 && p->offset == 100) {
            p->minimum = 2.0;
            p->maximum = 4.55;
            p->offset = 200;
            changed = true;
        } else if (scib && p->minimum == 2.0 && p->maximum == 4.55 && p->offset == 200) {
            p->minimum = 1.0;
            p->maximum = 3.55;
            p->offset = 100;
            changed = true;
        }
        if (!changed)
            continue;
        // The validator was built from the old limits and would refuse input that is now valid.
        if (auto* edit = qobject_cast<QLineEdit*>(p->widget)) {
            edit->setValidator(
                new QRegExpValidator(QRegExp(buildRangeRegExp(p->minimum, p->maximum, p->decimals)), edit));
        }
        // The raw value is unchanged but its meaning has moved, so the shown text must be made
        // again.
        showParamValue(p);
    }
}

void ConfigPage::adjustDeviceTabs(const QString& firmware)
{
    // The two pages exclude each other: one is taken out before the other goes in.
    if (!firmware.contains(QLatin1String("SCiB"))) {
        undockTab(scibTabPage);
        dockTab(canDevicesTabPage, tr("CAN Devices"));
    } else {
        undockTab(canDevicesTabPage);
        dockTab(scibTabPage, tr("Toshiba SCiB"));
    }
}

// Once per group during the read, whether or not the group is queried.
void ConfigPage::adjustGroupForFirmware(ParamGroup* g, const QString& firmware)
{
    // Every combo box of the group: a pin or the charger type has one, and a record the page
    // keeps for the status page may stand beside it.
    const bool older = olderThan(firmware, "2.0.21.0");
    for (ConfigParam* p : qAsConst(g->params)) {
        // The kind test is what makes the static_casts below valid.
        if (p->widgetKind != kComboBox || !p->widget)
            continue;
        if (isOutputPinGroup(g->identifier))
            adjustPinItemsForFirmware(static_cast<QComboBox*>(p->widget), firmware);
        if (older && g->identifier == 0x1800)
            adjustChargerList(static_cast<QComboBox*>(p->widget), firmware);
    }
    if (!older) {
        static const char* const names[] = {"Elcon", "Eltek", "Zivan", "Powerfinn", "TSM"};
        bool named = false;
        for (const char* name : names)
            named = named || firmware.contains(QLatin1String(name));
        setSectionVisible(8, named);
    }
}

void ConfigPage::adjustPinItemsForFirmware(QComboBox* combo, const QString& firmware)
{
    using namespace configitems;
    // Each function is either removed or inserted, so items left from an earlier unit don't stay.
    // PF24 and PF26 depend on the version, PF27 on the SCiB name alone.
    if (olderThan(firmware, "2.0.18_RC1"))
        removeItem(combo, QStringLiteral("PF24"));
    else
        insertBeforeLast(combo, QStringLiteral("PF24"), tr("PF24 DC/DC Control Output"), 24);
    if (olderThan(firmware, "2.0.19_RC3"))
        removeItem(combo, QStringLiteral("PF26"));
    else
        insertBeforeLast(combo, QStringLiteral("PF26"), tr("PF26 Contactor Pre-charge Output"), 26);
    if (!firmware.contains(QLatin1String("SCiB")))
        removeItem(combo, QStringLiteral("PF27"));
    else
        insertBeforeLast(combo, QStringLiteral("PF27"), tr("PF27 Toshiba SCiB Module ICGT Control Output"), 27);
}

// The charger items are known by their value, the number the unit stores: their texts are
// translated, and a translation need not begin with the charger's English name.
namespace {

void removeCharger(QComboBox* combo, int value)
{
    // findData() gives -1 for a value not in the list, so removing an absent charger does nothing.
    const int at = combo->findData(value);
    if (at >= 0)
        combo->removeItem(at);
}

void appendCharger(QComboBox* combo, const QString& text, int value)
{
    // A value already listed keeps its present text and place, so repeated calls make no
    // duplicates even where two texts for one value differ in spelling.
    if (combo->findData(value) < 0)
        combo->addItem(text, value);
}

} // namespace

// The charger types the connected build names; a "Margen" build offers every one.
void ConfigPage::adjustChargerList(QComboBox* combo, const QString& firmware)
{
    // A case-sensitive search for a part of the text: "Non" also matches inside a longer word.
    auto has = [&firmware](const char* word) { return firmware.contains(QLatin1String(word)); };

    if (has("Margen")) {
        struct Row
        {
            const char* text;
            int value;
        };
        static const Row rows[] = {
            {QT_TR_NOOP("Non-CAN charger"), 0},
            {QT_TR_NOOP("Elcon charger with CAN"), 1},
            {QT_TR_NOOP("Eltek Valere EV Charger"), 3},
            {QT_TR_NOOP("Eltek SmartPack Charger"), 8},
            {QT_TR_NOOP("Eltek Flatpack2 Recitifier"), 9},
            {QT_TR_NOOP("Analog Signal controlled charger"), 4},
            {QT_TR_NOOP("ZVU"), 5},
            {QT_TR_NOOP("Margen Inverter"), 6},
            {QT_TR_NOOP("EDN charger"), 7},
            {QT_TR_NOOP("Sunny Island Inverter"), 11},
            {QT_TR_NOOP("Zivan Q9 charger"), 12},
            {QT_TR_NOOP("Zivan RE charger"), 10},
            {QT_TR_NOOP("Powerfinn Charger"), 13},
            {QT_TR_NOOP("G-POWER EV33 Charger"), 14},
        };
        // The table holds untranslated texts marked for translation; tr() looks them up here, in
        // the language then in use.
        for (const Row& row : rows)
            appendCharger(combo, tr(row.text), row.value);
        return;
    }

    if (has("Non") || olderThan(firmware, "2.0.10"))
        appendCharger(combo, tr("Non-CAN charger"), 0);
    else
        removeCharger(combo, 0);

    // From 2.0.10 on the Elcon item stays for "Test" or "SMART" builds, or when "Elcon" appears
    // without "Analog". A 2.0.15 text with both "Elcon" and "Analog" therefore loses value 1 and
    // gets value 4 below.
    if (!olderThan(firmware, "2.0.10") && !has("Test") && !has("SMART") && !(has("Elcon") && !has("Analog")))
        removeCharger(combo, 1);
    else
        appendCharger(combo, tr("Elcon charger with CAN"), 1);

    // At most one of the three Eltek items remains. "SmartPack" is tested before "Flatpack2" and
    // wins if both appear; "Eltek" with neither means the Valere charger.
    if (!has("Eltek")) {
        removeCharger(combo, 3);
        removeCharger(combo, 8);
        removeCharger(combo, 9);
    } else if (has("SmartPack")) {
        removeCharger(combo, 3);
        removeCharger(combo, 9);
        appendCharger(combo, tr("Eltek SmartPack Charger"), 8);
    } else if (has("Flatpack2")) {
        removeCharger(combo, 3);
        removeCharger(combo, 8);
        appendCharger(combo, tr("Eltek Flatpack2 Recifier"), 9);
    } else {
        removeCharger(combo, 8);
        removeCharger(combo, 9);
        appendCharger(combo, tr("Eltek Valere EV Charger"), 3);
    }

    // Adds or removes one item by a single word. The texts are marked at the calls because the
    // translation tools need literals.
    auto follow = [&](const char* word, const char* text, int value) {
        if (has(word))
            appendCharger(combo, tr(text), value);
        else
            removeCharger(combo, value);
    };
    follow("Analog", QT_TR_NOOP("Analog Signal controlled charger"), 4);
    follow("ZVU", QT_TR_NOOP("ZVU"), 5);
    // Margen builds returned above, so the inverter never belongs in the list here.
    removeCharger(combo, 6);
    follow("EDN", QT_TR_NOOP("EDN Charger"), 7);
    follow("Sunny", QT_TR_NOOP("Sunny Island Inverter"), 11);
    follow("Powerfinn", QT_TR_NOOP("Powerfinn Charger"), 13);
    follow("G-POWER", QT_TR_NOOP("G-POWER EV33 Charger"), 14);

    // As with Eltek, one Zivan item at most: value 12 for "Q9", otherwise 10.
    if (!has("Zivan")) {
        removeCharger(combo, 10);
        removeCharger(combo, 12);
    } else if (has("Q9")) {
        removeCharger(combo, 10);
        appendCharger(combo, tr("Zivan Q9 Charger"), 12);
    } else {
        removeCharger(combo, 12);
        appendCharger(combo, tr("Zivan RE Charger"), 10);
    }
}
