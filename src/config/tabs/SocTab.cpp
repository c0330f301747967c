// The "SOC" tab: state of charge, current sensor, SoC output and state of health.

#include "config/ConfigPage.h"
#include "config/catalogue/CatalogueBoxes.h"
#include "config/tabs/ParamTabBuilder.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/Tip.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

namespace {

// A row's position in this table is its SocBox number, which the parent column and the builder's
// grid calls also use, so a new box needs its row and its number in the same place. Boxes with
// parent -1 sit on the tab's own grid. For a nested box, row and column count inside the parent:
// the voltage table takes row 7 of the SoC fold.
const BoxDef kBoxes[] = {
    // title, style, parent, row, col, rowSpan, colSpan, versionGroup, section, gate, gateSc, tune, fixed title
    {QT_TRANSLATE_NOOP("ConfigPage", "State of Charge (SoC) parameters"), BoxStyle::Fold, -1, 0, 0, 1, 1, 0, -1,
     nullptr, 0, nullptr, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "Cell Voltage/SOC Table"), BoxStyle::NotBold, SocBox::Soc, 7, 0, 1, 3, 0, -1,
     nullptr, 0, nullptr, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "Current Sensor"), BoxStyle::Fold, -1, 1, 0, 1, 1, 0, -1, nullptr, 0, nullptr,
     false},
    // Its rows are not registered: the fold always shows.
    {QT_TRANSLATE_NOOP("ConfigPage", "SOC OUT Signal Parameters"), BoxStyle::Fold, -1, 2, 0, 1, 1, -1, -1, nullptr, 0,
     nullptr, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "State of Health (SoH) parameters"), BoxStyle::Fold, -1, 0, 1, 2, 1, 0, -1,
     nullptr, 0, nullptr, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "Degradation Coeficients"), BoxStyle::NotBold, SocBox::Soh, 0, 0, 1, 3, 0, -1,
     nullptr, 0, nullptr, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "Temperature Thresholds"), BoxStyle::NotBold, SocBox::Soh, 1, 0, 1, 3, 0, -1,
     nullptr, 0, nullptr, false},
};
// Catches a missing or surplus row, but not two rows in the wrong order.
static_assert(sizeof(kBoxes) / sizeof(kBoxes[0]) == SocBox::Count, "one box per number");

} // namespace

SignalWindowTab* ConfigPage::buildSocTab(QWidget* parent)
{
    SignalWindowTab* tab = new SignalWindowTab(parent);
    QGridLayout* layout = new QGridLayout(tab);
    // Column 2 and row 3 hold no box (the boxes end at column 1 and row 2), so they take the spare
    // room and the boxes stay together at the top left.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(3, 1);
    ParamTabBuilder b(this, tab, kBoxes, SocBox::Count, [layout](QWidget* box, const BoxDef& def) {
        layout->addWidget(box, def.row, def.col, def.rowSpan, def.colSpan);
    });
    const ParamCatalogueTab rows = paramCatalogueTab("SOC");

    setSocButton = b.button(QT_TRANSLATE_NOOP("ConfigPage", "Set State of Charge..."),
                            QT_TRANSLATE_NOOP("ConfigPage", "Sets the initial State of Charge of the pack."), Tip::Top);
    b.grid(SocBox::Soc)->addWidget(b.gate(setSocButton, "2.0.0", "", false), 0, 0, 1, 4);
    connect(setSocButton, SIGNAL(clicked()), this, SLOT(slotSetSOCPressed()));

    QPushButton* zeroButton = nullptr;
    // Relies on the catalogue listing the current sensor's rows before the first SocOut row: that
    // row triggers the zero button, and the pointer, null until then, keeps the button from being
    // made twice.
    for (int i = 0; i < rows.count; ++i) {
        const ParamDef& row = rows.rows[i];
        // The current sensor's button closes its fold, after the last sensor row.
        if (!zeroButton && row.box == SocBox::SocOut) {
            zeroButton = b.button(QT_TRANSLATE_NOOP("ConfigPage", "Reset Current to 0"),
                                  QT_TRANSLATE_NOOP("ConfigPage", "Resets current sensor to zero which compensates "
                                                                  "for surrounding magnetic fields"),
                                  Tip::Top);
            b.grid(SocBox::CurrentSensor)->addWidget(b.gate(zeroButton, "2.0.0", "", false), 6, 0, 1, 3);
            connect(zeroButton, SIGNAL(clicked()), this, SLOT(slotResetZeroCurrentPressed()));
        }
        QWidget* widget = b.addRow(row);
        // Id and mask must both match to pick this row. The cast leaves the member null if the
        // builder made something other than a check box.
        if (row.id == 0x1600 && row.mask == 0x20000)
            analogCurrentSensorWidget = qobject_cast<QCheckBox*>(widget);
    }
    // Stays null when the loop met no SocOut row.
    resetCurrentButton = zeroButton;
    return tab;
}
