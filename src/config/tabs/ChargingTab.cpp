// The "Charging" tab: cell charging thresholds and the charge curve, charge currents, the
// charger and its sections, and the longest allowed charging stages.

#include "config/ConfigPage.h"
#include "config/catalogue/CatalogueBoxes.h"
#include "config/tabs/ChargeCurves.h"
#include "config/tabs/ParamTabBuilder.h"
#include "widgets/SignalWindowTab.h"

#include <QGridLayout>
#include <QLabel>

namespace {

void cellGrid(QGridLayout* grid)
{
    grid->setVerticalSpacing(0);
    for (int row = 0; row <= 8; ++row)
        grid->setRowMinimumHeight(row, 26 - row / 4);
}

void chargerGrid(QGridLayout* grid)
{
    grid->setColumnStretch(5, 2);
}

void margenGrid(QGridLayout* grid)
{
    grid->setColumnStretch(3, 1);
}

const BoxDef kBoxes[] = {
    // title, style, parent, row, col, rowSpan, colSpan, versionGroup, section, gate, gateSc, tune, fixed title
    {QT_TRANSLATE_NOOP("ConfigPage", "Cell Charging Parameters"), BoxStyle::Fold, -1, 0, 0, 1, 2, 0, -1, nullptr, 0,
     cellGrid, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "Charger Parameters"), BoxStyle::Fold, -1, 1, 0, 1, 1, 0, -1, nullptr, 0,
     chargerGrid, false},
    // Also an entry of the charger fold's group, so showing section 2 brings that fold back
    // where the version pass hid it (firmware from 2.0.21.0 naming only "Margen").
    {QT_TRANSLATE_NOOP("ConfigPage", "Margen Inverter Specific Parameters"), BoxStyle::Fold, ChargingBox::Charger, 3, 0,
     1, 3, 1, 2, "2.1.0_Test15", 1, margenGrid, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "Charging Stage Duration Parameters"), BoxStyle::Fold, -1, 2, 0, 1, 1, 0, -1,
     nullptr, 0, chargerGrid, false},
};
static_assert(sizeof(kBoxes) / sizeof(kBoxes[0]) == ChargingBox::Count, "one box per number");

struct Curve
{
    const char* path;
    const char* from;
    const char* to;
};
const Curve kCurves[] = {
    {":/images/chargeCurve1.png", "2.0.0", "2.0.19_RC7"},
    {":/images/chargeCurve2.png", "2.0.19_RC7", "2.0.21.0"},
    {":/images/chargeCurve3.png", "2.0.21.0", ""},
};

} // namespace

SignalWindowTab* ConfigPage::buildChargingTab(QWidget* parent)
{
    SignalWindowTab* tab = new SignalWindowTab(parent);
    QGridLayout* layout = new QGridLayout(tab);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    ParamTabBuilder b(this, tab, kBoxes, ChargingBox::Count, [layout](QWidget* box, const BoxDef& def) {
        layout->addWidget(box, def.row, def.col, def.rowSpan, def.colSpan);
    });

    QGridLayout* cell = b.grid(ChargingBox::Cell);
    for (const Curve& curve : kCurves) {
        QLabel* picture = new QLabel;
        picture->setPixmap(chargecurves::load(curve.path));
        cell->addWidget(b.gate(picture, curve.from, curve.to, false), 1, 3, 10, 1);
    }
    cell->addWidget(new QLabel, 0, 0);
    cell->addWidget(new QLabel, 1, 0);

    const ParamCatalogueTab rows = paramCatalogueTab("Charging");
    int i = 0;
    for (; i < rows.count && rows.rows[i].box == ChargingBox::Cell; ++i)
        b.addRow(rows.rows[i]);
    for (int row = 11; row <= 13; ++row)
        cell->addWidget(new QLabel, row, 0);

    for (; i < rows.count && rows.rows[i].box != ChargingBox::Stages; ++i)
        b.addRow(rows.rows[i]);
    // The PWM rows and the Margen group wait for a charger that needs them.
    setSectionVisible(9, false);
    setSectionVisible(2, false);

    for (; i < rows.count; ++i)
        b.addRow(rows.rows[i]);
    return tab;
}
