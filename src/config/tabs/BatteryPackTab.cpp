// The "Battery Pack" tab: pack, heater and climate, contactor and DC/DC in the left-hand
// column, protections and reductions in the right-hand one, and below both the individual
// cell grid of firmware before 2.0.19_RC3.

#include "config/ConfigPage.h"
#include "config/catalogue/CatalogueBoxes.h"
#include "config/tabs/ConditionGridColumns.h"
#include "config/tabs/ParamTabBuilder.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/Tip.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void groupSpacing(QGridLayout* grid)
{
    grid->setVerticalSpacing(7);
}

// A protection or reduction: caption, flag, label, threshold, unit, label, delay, unit.
constexpr int kConditionWidths[] = {120, 25, 75, 47, 25, 70, 47};

void conditionGrid(QGridLayout* grid)
{
    // Only a first setting: alignConditionGrids later passes the same array on as lower bounds,
    // and alignColumns sets these columns again.
    for (int c = 0; c < 7; ++c)
        grid->setColumnMinimumWidth(c, kConditionWidths[c]);
    grid->setVerticalSpacing(1);
}

// The no cell communication row puts spacers in columns 4 and 8.
void noCellCommGrid(QGridLayout* grid)
{
    grid->setColumnMinimumWidth(0, 120);
    grid->setColumnMinimumWidth(1, 25);
    grid->setColumnMinimumWidth(2, 75);
    // From here the numbering runs one ahead of the other grids because of the spacer: columns 5
    // and 6 are their columns 4 and 5, hence 25 and 70.
    grid->setColumnMinimumWidth(5, 25);
    grid->setColumnMinimumWidth(6, 70);
    grid->setColumnMinimumWidth(4, 7);
    grid->setColumnMinimumWidth(8, 7);
    grid->setVerticalSpacing(1);
}

// Held in a top-level fold's col, from which the callback in buildBatteryPackTab picks the layout.
// It does not read the row, so these folds leave that at 0.
constexpr int kLeft = 0, kRight = 1, kBelow = 2; // places of the top-level folds

// n is the row inside the Protection fold. tune is a parameter because the no cell communication
// grid numbers its columns differently.
#define PROTECTION(n, tune)                                                                                            \
    {                                                                                                                  \
        nullptr, BoxStyle::Grid, BatteryBox::Protection, n, 1, 1, 1, -1, -1, nullptr, 0, tune, false                   \
    }
#define REDUCTION(n)                                                                                                   \
    {                                                                                                                  \
        nullptr, BoxStyle::Grid, BatteryBox::Reduction, n, 0, 1, 1, -1, -1, nullptr, 0, conditionGrid, false           \
    }

// A box's position here is its BatteryBox number, so the order must follow that enumeration.
// Climate Control and Brenq Climate Control share one place: row 4, columns 1 to 3 of the heater
// fold.
const BoxDef kBoxes[] = {
    // title, style, parent, row, col, rowSpan, colSpan, versionGroup, section, gate, gateSc, tune, fixed title
    {QT_TRANSLATE_NOOP("ConfigPage", "Battery Pack"), BoxStyle::Fold, -1, 0, kLeft, 1, 1, 0, -1, nullptr, 0, nullptr,
     false},
    {QT_TRANSLATE_NOOP("ConfigPage", "Heater And Fan Control"), BoxStyle::Fold, -1, 0, kLeft, 1, 1, 0, -1, nullptr, 0,
     nullptr, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "Climate Control"), BoxStyle::NotBold, BatteryBox::Heater, 4, 1, 1, 3, 0, -1,
     nullptr, 0, nullptr, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "Brenq Climate Control"), BoxStyle::NotBold, BatteryBox::Heater, 4, 1, 1, 3, 0, -1,
     nullptr, 0, nullptr, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "Battery Contactor Control"), BoxStyle::Fold, -1, 0, kLeft, 1, 1, 0, -1, nullptr,
     0, nullptr, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "DC/DC Converter Control"), BoxStyle::Fold, -1, 0, kLeft, 1, 1, 0, -1, nullptr, 0,
     nullptr, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "Protection"), BoxStyle::Fold, -1, 0, kRight, 1, 1, 0, -1, nullptr, 0,
     groupSpacing, false},
    PROTECTION(0, conditionGrid),
    PROTECTION(1, conditionGrid),
    PROTECTION(2, conditionGrid),
    PROTECTION(3, conditionGrid),
    PROTECTION(4, conditionGrid),
    PROTECTION(5, noCellCommGrid),
    PROTECTION(6, conditionGrid),
    PROTECTION(7, conditionGrid),
    PROTECTION(8, conditionGrid),
    PROTECTION(9, conditionGrid),
    PROTECTION(10, conditionGrid),
    {QT_TRANSLATE_NOOP("ConfigPage", "Reduction"), BoxStyle::Fold, -1, 0, kRight, 1, 1, 0, -1, nullptr, 0, groupSpacing,
     false},
    REDUCTION(0),
    REDUCTION(1),
    REDUCTION(2),
    REDUCTION(3),
    {QT_TRANSLATE_NOOP("ConfigPage", "Individual Cell"), BoxStyle::Fold, -1, 0, kBelow, 1, 1, 0, -1, nullptr, 0,
     nullptr, false},
};
#undef PROTECTION
#undef REDUCTION
// Catches a missing or surplus entry only; two swapped entries would still compile and send rows
// to the wrong box.
static_assert(sizeof(kBoxes) / sizeof(kBoxes[0]) == BatteryBox::Count, "one box per number");

// Every protection and reduction grid gets the same column positions, wide enough for the
// longest caption of the language in use.
void alignConditionGrids(ParamTabBuilder& b)
{
    QList<QGridLayout*> grids;
    // The range runs across the Reduction fold, which is no condition grid itself, and the no cell
    // communication grid, which is passed separately. Of eleven protections and four reductions,
    // 14 grids end up in the list.
    for (int n = BatteryBox::ProtCellUnder; n <= BatteryBox::RedCellTemp; ++n)
        if (n != BatteryBox::ProtNoCellComm && n != BatteryBox::Reduction)
            grids.append(b.grid(n));
    QGridLayout* noCellComm = b.grid(BatteryBox::ProtNoCellComm);
    // Where a unit column comes out 25 wide, the no cell communication grid gets 7 for the spacer
    // and 18 for the unit, so the columns after it still line up.
    conditiongrids::alignColumns(grids, noCellComm, kConditionWidths);
}

} // namespace

SignalWindowTab* ConfigPage::buildBatteryPackTab(QWidget* parent)
{
    SignalWindowTab* tab = new SignalWindowTab(parent);
    QVBoxLayout* layout = new QVBoxLayout;
    QHBoxLayout* columns = new QHBoxLayout;
    QVBoxLayout* left = new QVBoxLayout;
    QVBoxLayout* right = new QVBoxLayout;
    QHBoxLayout* below = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    columns->addStretch(1);
    layout->addLayout(columns);
    layout->addLayout(below);
    // The cast gives the conditional one common type, since left and right are vertical layouts
    // and below is a horizontal one.
    ParamTabBuilder b(this, tab, kBoxes, BatteryBox::Count, [=](QWidget* box, const BoxDef& def) {
        (def.col == kLeft ? left : def.col == kRight ? right : static_cast<QBoxLayout*>(below))->addWidget(box);
    });

    const ParamCatalogueTab rows = paramCatalogueTab("Battery Pack");
    int i = 0;
    // Stops at the first row of another box and leaves i there, so the second loop carries on
    // without repeating or dropping a row.
    for (; i < rows.count && rows.rows[i].box == BatteryBox::Pack; ++i)
        b.addRow(rows.rows[i]);

    // Both calibrations talk to the cell modules, which a Toshiba SCiB pack does not have.
    QGridLayout* pack = b.grid(BatteryBox::Pack);
    calibrateCellsButton =
        b.button(QT_TRANSLATE_NOOP("ConfigPage", "Calibrate Cells Temperature ..."),
                 QT_TRANSLATE_NOOP("ConfigPage",
                                   "Sends the calibration command to cell modules to set the temperature value<br>"),
                 Tip::Left);
    // The buttons have fixed places, rows 4 and 5, which catalogue rows of this box have to leave
    // free. The grid takes what gate returns, while the member keeps the button itself.
    pack->addWidget(b.gate(calibrateCellsButton, "2.0.0", "", false, 10), 4, 1, 1, 3);
    connect(calibrateCellsButton, SIGNAL(clicked()), this, SLOT(slotCalibratePressed()));
    calibrateExternalButton =
        b.button(QT_TRANSLATE_NOOP("ConfigPage", "Calibrate External Temperature ..."),
                 QT_TRANSLATE_NOOP("ConfigPage", "Recalibrates temperature curve of external thermistor"), Tip::Bottom);
    pack->addWidget(b.gate(calibrateExternalButton, "2.0.19_RC9", "", false, 10), 5, 1, 1, 3);
    connect(calibrateExternalButton, &QPushButton::clicked, this, [this] { showThermistorWindow(); });

    for (; i < rows.count; ++i) {
        b.addRow(rows.rows[i]);
        // The left-hand column ends with the DC/DC group, the right-hand one with the reductions.
        const int next = i + 1 < rows.count ? rows.rows[i + 1].box : -1;
        // After the last row next is -1, which is no box number, so a DC/DC group that closes the
        // catalogue gets its stretch too. A box added to the column after the stretch would land
        // below it.
        if (rows.rows[i].box == BatteryBox::DcDc && next != BatteryBox::DcDc)
            left->addStretch(1);
        // Fires only where a cell row directly follows a reduction row, as in the step from box 22
        // to box 23.
        if (rows.rows[i].box >= BatteryBox::Reduction && rows.rows[i].box <= BatteryBox::RedCellTemp &&
            next == BatteryBox::Cell)
            right->addStretch(1);
    }
    // Has to wait for the rows, because the widths are measured from the widgets already in the
    // grids.
    alignConditionGrids(b);
    below->addStretch(1);
    layout->addStretch(1);
    tab->setLayout(layout);
    return tab;
}
