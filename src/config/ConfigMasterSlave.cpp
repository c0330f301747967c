/*
 * Connects the Master/Slave tab to the unit's string numbers and to the CAN engine. Choosing a
 * topology fills the string fields and shows the matching sections; deriveMasterSlaveTopology goes
 * the other way and infers the topology from the fields after a read. For the splitter,
 * splitterEntries gathers identifiers and values, the update slot hands them to the engine, and
 * slotCanSplitterConfigFinish reports the outcome later. The wait cursor set by the update slot
 * spans that whole time.
 */
#include "config/ConfigPage.h"

#include "link/Communicator.h"
#include "update/canConfig.h"
#include "widgets/MessageBox.h"

#include <QLineEdit>
#include <QRadioButton>

// The Master/Slave tab's actions: the topology buttons, the topology read back from the
// unit's string numbers, and the CAN splitter configuration through the CAN engine.

namespace {

constexpr int kUnits = 32;

// Section 3 belongs to the series topology, sections 4 and 5 to the parallel one.
constexpr int kSeriesSection = 3;
constexpr int kEqualizationSection = 4;
constexpr int kDeviationSection = 5;

// The ranges include both ends: 0x1E82 belongs, 0x1E83 does not. The -1 used for a parameter
// without a group falls through to false.
bool isSplitterParameter(int id)
{
    switch (id) {
    case 0x0C02:
    case 0x0D00:
    case 0x1600:
    case 0x1604:
    case 0x1800:
    case 0x1815:
    case 0x1916:
    case 0x1C04:
    case 0x1C05:
    case 0x1DF2:
    case 0x1E00:
        return true;
    default:
        return (id >= 0x1E06 && id <= 0x1E82) || (id >= 0x1EA6 && id <= 0x1EAE) || (id >= 0x1EB2 && id <= 0x1EEE);
    }
}

// The charger the firmware was built for, by the first name its version text holds.
bool chargerCode(const QString& firmware, uint32_t* code)
{
    static const struct
    {
        const char* text;
        uint32_t code;
    } kChargers[] = {{"Non_CAN_Charger", 0},
                     {"Elcon", 1},
                     {"Eltek_Valere_EV", 3},
                     {"Analog_signal_controlled_charger", 4},
                     {"ZVU", 5},
                     {"Margen", 6},
                     {"EDN", 7}};
    // The table order decides when several names occur: a text with both "Elcon" and "EDN" gives
    // 1. If none occurs, *code is left untouched.
    for (const auto& c : kChargers) {
        if (firmware.contains(QLatin1String(c.text), Qt::CaseSensitive)) {
            *code = c.code;
            return true;
        }
    }
    return false;
}

} // namespace

void ConfigPage::slotMasterSlaveConfigurationChanged()
{
    const bool parallel = parallelRadioButton && parallelRadioButton->isChecked();
    // Parallel numbers the strings 0, 1, 2 and so on; series puts every unit on string 0.
    // deriveMasterSlaveTopology relies on this difference.
    for (int i = 0; i < unitStringWidgets.size() && i < kUnits; ++i) {
        if (QLineEdit* edit = unitStringWidgets.at(i))
            edit->setText(QString::number(parallel ? i : 0));
    }
    if (parallel) {
        setSectionVisible(kSeriesSection, false);
        setSectionVisible(kDeviationSection, true);
        setSectionVisible(kEqualizationSection, true);
    } else {
        setSectionVisible(kSeriesSection, true);
        setSectionVisible(kDeviationSection, false);
        setSectionVisible(kEqualizationSection, false);
    }
}

void ConfigPage::deriveMasterSlaveTopology()
{
    Communicator* t = currentTransport();
    // The second comma-separated field of the version sentence names the device; for BMS1 the
    // buttons and sections stay as they are.
    if (t && t->versionSentence.split(QLatin1Char(',')).value(1) == QLatin1String("BMS1"))
        return;
    if (!parallelRadioButton || !seriesRadioButton)
        return;
    const ParamGroup* count = paramGroups.value(0x1C05);
    // Limited before the conversion to int, as a huge raw value could otherwise turn negative. A
    // count not received gives 0 units and so the series topology.
    const int units = count && count->received ? int(qMin<uint32_t>(count->rawValue, kUnits)) : 0;
    uint32_t sum = 0;
    // The sum is read from the fields, so they must already show the unit's values. Four parallel
    // units give 0 + 1 + 2 + 3 = 6, hence parallel; a single unit on string 0 gives 0 and counts
    // as series. Text that is no number adds 0.
    for (int i = 0; i < units && i < unitStringWidgets.size(); ++i) {
        if (QLineEdit* edit = unitStringWidgets.at(i))
            sum += edit->text().toUInt();
    }
    // Checked by code, not clicked: nothing is written.
    const bool parallel = sum != 0;
    parallelRadioButton->setChecked(parallel);
    seriesRadioButton->setChecked(!parallel);
    setSectionVisible(kSeriesSection, !parallel);
    setSectionVisible(kDeviationSection, parallel);
    setSectionVisible(kEqualizationSection, parallel);
}

QList<QPair<uint16_t, uint32_t>> ConfigPage::splitterEntries()
{
    QList<QPair<uint16_t, uint32_t>> entries;
    const QString firmware = firmwareText();
    // This walks parameters, not groups, so a group with several parameters appears once for each,
    // with the same value.
    for (const ConfigParam* p : qAsConst(paramList)) {
        const int id = p->group ? p->group->identifier : -1;
        if (!isSplitterParameter(id))
            continue;
        uint32_t value = p->group->rawValue;
        // The charger type is taken from the firmware name instead of the stored value; without a
        // known name the entry is left out.
        if (id == 0x1800 && !chargerCode(firmware, &value))
            continue;
        entries.append({uint16_t(id), value});
    }
    return entries;
}

void ConfigPage::slotMasterSlaveUpdateSplitterConfiguration()
{
    if (!canConfig::instance() || !confirmConfigurationMode())
        return;
    // Fetched again after the confirmation instead of relying on the earlier check.
    canConfig* engine = canConfig::instance();
    if (!engine)
        return;
    setCursor(Qt::WaitCursor);
    // The engine keeps a list, so entries from an earlier run must go before new ones are added.
    engine->clearSplitterConfiguration();
    for (const auto& e : splitterEntries())
        engine->addSplitterEntry(e.first, e.second);
    // Taken before the start attempt, so that a refusal is explained by the state that preceded
    // it.
    const bool busy = canEnginesBusy();
    if (!engine->startSplitterConfiguration()) {
        // No result will come: the engine did not start.
        setCursor(Qt::ArrowCursor);
        showStartRefused(busy);
    }
}

void ConfigPage::slotCanSplitterConfigFinish(int status)
{
    QString text;
    if (status == 0)
        text = QStringLiteral("CAN Splitter configuration finished.");
    else if (status == 1)
        text = QStringLiteral("CAN Splitter not found.");
    else
        text = QStringLiteral("CAN Splitter configuration error. Retry.");
    // The cursor is restored by the callback handed to the notice, not by this slot itself.
    showDeviceNotice(QStringLiteral("splitterResult"), text, [this] { setCursor(Qt::ArrowCursor); });
}
