#include "config/ConfigPage.h"

#include "link/Communicator.h"
#include "link/FirmwareVersion.h"
#include "link/bind/CellGroupTable.h"
#include "update/canConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegExpValidator>

namespace {

const int kOutputPins[] = {0x0807, 0x0809, 0x080A, 0x080B, 0x080C, 0x080E};

bool isOutputPin(int identifier)
{
    for (int pin : kOutputPins) {
        if (pin == identifier)
            return true;
    }
    return false;
}

int findByPrefix(const QComboBox* combo, const QString& prefix)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(prefix, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace

// Combo box items found by prefix, shared with the firmware rewrites.
namespace configitems {

void removeItem(QComboBox* combo, const QString& prefix)
{
    const int at = findByPrefix(combo, prefix);
    if (at >= 0)
        combo->removeItem(at);
}

void insertBeforeLast(QComboBox* combo, const QString& prefix, const QString& text, int data)
{
    if (findByPrefix(combo, prefix) >= 0)
        return;
    combo->insertItem(std::max(0, combo->count() - 1), text, data);
}

void append(QComboBox* combo, const QString& prefix, const QString& text, int data)
{
    if (findByPrefix(combo, prefix) < 0)
        combo->addItem(text, data);
}

} // namespace configitems

void ConfigPage::runValueReactions(ConfigParam* param)
{
    const ParamGroup* g = param->group;
    const int id = g->identifier;
    const uint32_t value = g->rawValue;

    if (id == 0x0013 || id == 0x0100)
        updateCellTopology();
    if (id == 0x0010 || id == 0x0111)
        emit sigConfigParamUpdate(id, value);
    if (id == 0x1800) {
        adjustChargerSections(value);
        emit sigConfigParamUpdate(id, value);
        adjustPinItemsForCharger(value);
    }
    // While the unit charges, the first value shown after an edit warns; pin values neither
    // warn nor use the warning up.
    if (chargingBits != 0 && parametersLoaded && !chargingWarningShown && (id < 0x0800 || id > 0x080F)) {
        chargingWarningShown = true;
        showChargingWarning();
    }
    if (id == 0x1600) {
        emit sigConfigParamUpdate(id, value);
        applyFlagTabRules();
        adjustIdentifierLimits(value);
    }
    // The unit's report of the CAN speed ends the announcement of the last change: the next
    // change the user makes is announced again, even to the same code.
    if (id == 0x0C02)
        announcedCanSpeed = -1;
    if (id == 0x1C05)
        showSectionWidgets(1, static_cast<int>(2 * value));
    if (id == 0x1E00)
        emit sigConfigParamUpdate(id, value);
    if ((id == 0x1007 || id == 0x1008) && parametersLoaded)
        sendCurrentSensorSetting();
}

void ConfigPage::updateCellTopology()
{
    const ParamGroup* strings = group(0x0013);
    const ParamGroup* cells = group(0x0100);
    // The pack is known once the unit has reported both: with only the string count the
    // table would hold strings of no cells, and every per-cell sentence until the second
    // value arrives would miss it.
    if (!strings || !cells || !strings->received || !cells->received)
        return;
    uint32_t stringCount = strings->rawValue;
    if (stringCount == 0)
        stringCount = 1;
    // A cell count beyond the parameter's range is a damaged value: every cell graph would
    // hold that many cells and go through all of them for each value it is given, and
    // millions of them freeze the window. The strings then hold no cells until the unit
    // reports a count that fits.
    bool fits = true;
    for (const ConfigParam* p : cells->params)
        fits = fits && (static_cast<double>(cells->rawValue & p->mask) + p->offset) * p->step <= p->maximum;
    const uint32_t perString = fits ? cells->rawValue / stringCount : 0;
    cellgroups::setStringCount(stringCount);
    for (uint32_t i = 0; i < stringCount && i < uint32_t(cellgroups::kMaxStrings); ++i)
        cellgroups::setCellsInString(static_cast<int>(i), static_cast<int>(perString));
}

void ConfigPage::adjustChargerSections(uint32_t chargerType)
{
    Communicator* t = currentTransport();
    const QString sentence = t ? t->versionSentence : QString();
    if (sentence.split(QLatin1Char(',')).size() <= 3)
        return;
    const QString firmware = firmwareText();
    if (isVersionUnsupported(QStringLiteral("2.0.21.0"), QString(), firmware)) {
        setSectionVisible(0, chargerType == 3);
        setSectionVisible(7, chargerType == 9 || chargerType == 3);
        setSectionVisible(2, chargerType == 6);
        setSectionVisible(9, chargerType == 4);
    } else {
        setSectionVisible(0, firmware.contains(QLatin1String("Eltek_Valere_EV")));
        setSectionVisible(2, firmware.contains(QLatin1String("Margen")));
        setSectionVisible(9, firmware.contains(QLatin1String("Analog")));
    }
}

void ConfigPage::adjustPinItemsForCharger(uint32_t chargerType)
{
    using namespace configitems;
    const QString firmware = firmwareText();
    const bool equalizationFirmware = !isVersionUnsupported(QStringLiteral("2.1.2_RC3"), QString(), firmware);
    for (ConfigParam* p : qAsConst(paramList)) {
        if (p->widgetKind != kComboBox || !p->widget || !isOutputPin(p->group->identifier))
            continue;
        auto* combo = static_cast<QComboBox*>(p->widget);
        if (p->group->identifier == 0x080E) {
            if (!firmware.contains(QLatin1String("Analog_signal_controlled_charger")))
                removeItem(combo, QStringLiteral("PF18"));
            else
                insertBeforeLast(combo, QStringLiteral("PF18"), tr("PF18 Analog Charger Control Output"), 18);
        }
        if (chargerType == 5) {
            insertBeforeLast(combo, QStringLiteral("PF19"), tr("PF19 ZVU Boost Charge Output"), 19);
            insertBeforeLast(combo, QStringLiteral("PF20"), tr("PF20 ZVU Slow Charge Output"), 20);
            insertBeforeLast(combo, QStringLiteral("PF21"), tr("PF21 ZVU Buffer Mode Output"), 21);
        } else {
            removeItem(combo, QStringLiteral("PF19"));
            removeItem(combo, QStringLiteral("PF20"));
            removeItem(combo, QStringLiteral("PF21"));
        }
        if (chargerType == 6 || equalizationFirmware)
            insertBeforeLast(combo, QStringLiteral("PF23"), tr("PF23 Equalization Enable Output"), 23);
        else
            removeItem(combo, QStringLiteral("PF23"));
        if (chargerType == 6)
            insertBeforeLast(combo, QStringLiteral("PF22"), tr("PF22 BMS Failure Output"), 22);
        else
            removeItem(combo, QStringLiteral("PF22"));
        if (chargerType == 8)
            insertBeforeLast(combo, QStringLiteral("PF25"), tr("PF25 Eltek SmartPack Recitfier Limit"), 25);
        else
            removeItem(combo, QStringLiteral("PF25"));
    }
}

// New limits for the CAN identifier fields. The fields of received groups are shown again at
// once: commands read the CAN base from the widget text, which must not depend on whether
// the flag word or the identifier arrived first. A field with a value not yet written (the
// user's, or one a consistency rule corrected) keeps it for the next commit.
void ConfigPage::adjustIdentifierLimits(uint32_t flags)
{
    const bool extendedCan = flags & 0x800u;
    for (int id : {0x0D00, 0x0D03}) {
        const ParamGroup* g = group(id);
        if (!g)
            continue;
        for (ConfigParam* p : g->params) {
            p->maximum = extendedCan ? 8191 : 2047;
            if (auto* edit = qobject_cast<QLineEdit*>(p->widget))
                edit->setValidator(extendedCan ? hexValidators[2] : hexValidators[3]);
            if (g->received && p->widget && p->editState != 2)
                showValueInWidget(p, p->widget->isEnabled());
        }
    }
    if (!hardwareKnown || hardwareFamily != 2)
        return;
    const bool extendedKeepAlive = flags & 0x1000000u;
    for (int id : {0x1E00, 0x1EA6, 0x1EAA}) {
        const ParamGroup* g = group(id);
        if (!g)
            continue;
        for (ConfigParam* p : g->params) {
            p->maximum = extendedKeepAlive ? 536870911 : 2047;
            if (auto* edit = qobject_cast<QLineEdit*>(p->widget))
                edit->setValidator(extendedKeepAlive ? hexValidators[0] : hexValidators[1]);
            if (g->received && p->widget && p->editState != 2)
                showValueInWidget(p, p->widget->isEnabled());
        }
    }
}

void ConfigPage::sendCurrentSensorSetting()
{
    const ParamGroup* flags = group(0x1600);
    if (flags && (flags->rawValue & 0x20000u))
        return;
    canConfig* engine = canConfig::instance();
    if (!engine)
        return;
    auto valueOf = [this](int id) -> uint32_t {
        const ParamGroup* g = group(id);
        return g && !g->params.isEmpty() ? g->rawValue : 0;
    };
    const bool extended = extendedCanIdsWidget && extendedCanIdsWidget->isChecked();
    engine->sendSensorSetting(valueOf(0x0D03) & 0xFFFFu, extended, uint8_t(valueOf(0x1008) & 0xFF),
                              uint8_t(valueOf(0x1007) & 0xFF), 1000);
}
