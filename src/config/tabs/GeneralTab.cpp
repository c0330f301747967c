// The "General" tab: display periods, cell communication, CAN bus, distance, CAN group
// modules, master/slave identifiers and the CAN splitter's common bus.

#include "config/ConfigPage.h"
#include "config/catalogue/CatalogueBoxes.h"
#include "config/tabs/ParamTabBuilder.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/Tip.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Captions take the spare width; fields keep at least 70 pixels.
void foldGrid(QGridLayout* grid)
{
    // Column 0 is the only one given a stretch factor, so the fields do not widen with the tab.
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(1, 70);
}

// The builder finds a box by its index here, so the order has to follow the GeneralBox numbers
// that the catalogue rows use. "Communication type:" is the only nested entry: it sits in the grid
// of the CellComm box, opens no version group of its own, and is registered with gate "2.0.0" in
// the group its parent has just opened.
const BoxDef kBoxes[] = {
    // title, style, parent, row, col (the column of the tab), rowSpan, colSpan, versionGroup, section, gate,
    // gateSc, tune, fixed title
    {QT_TRANSLATE_NOOP("ConfigPage", "Data Transmission to Display Period"), BoxStyle::Fold, -1, 0, 0, 1, 1, -1, -1,
     nullptr, 0, foldGrid, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "Cell Communication Parameters"), BoxStyle::Fold, -1, 0, 0, 1, 1, 1, 10, nullptr,
     0, foldGrid, false},
    {"Communication type:", BoxStyle::NotBold, GeneralBox::CellComm, 0, 0, 1, 2, -1, 10, "2.0.0", 1, nullptr, true},
    {QT_TRANSLATE_NOOP("ConfigPage", "BMS CAN Bus Parameters"), BoxStyle::Fold, -1, 0, 0, 1, 1, 0, -1, nullptr, 0,
     foldGrid, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "Distance Parameters"), BoxStyle::Fold, -1, 0, 0, 1, 1, 0, -1, nullptr, 0,
     foldGrid, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "CAN Group Module Parameters"), BoxStyle::Fold, -1, 0, 1, 1, 1, 1, 10, nullptr, 0,
     foldGrid, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "Master/Slave Parameters"), BoxStyle::Fold, -1, 0, 1, 1, 1, 0, -1, nullptr, 0,
     foldGrid, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "CAN Splitter Parameters"), BoxStyle::Fold, -1, 0, 1, 1, 1, 0, -1, nullptr, 0,
     foldGrid, false},
};
// This catches a missing or surplus entry, but not two entries that have changed places.
static_assert(sizeof(kBoxes) / sizeof(kBoxes[0]) == GeneralBox::Count, "one box per number");

} // namespace

// Boxes appear in a column in the order in which the catalogue rows first ask for them, because
// the place function merely appends to the column named by BoxDef::col. That value indexes a
// two-element array, so a top-level box must use 0 or 1.
SignalWindowTab* ConfigPage::buildGeneralTab(QWidget* parent)
{
    SignalWindowTab* tab = new SignalWindowTab(parent);
    QHBoxLayout* layout = new QHBoxLayout(tab);
    QVBoxLayout* columns[2] = {new QVBoxLayout, new QVBoxLayout};
    layout->addLayout(columns[0]);
    layout->addLayout(columns[1]);
    layout->addStretch();
    ParamTabBuilder b(this, tab, kBoxes, GeneralBox::Count,
                      [columns](QWidget* box, const BoxDef& def) { columns[def.col]->addWidget(box); });

    setDateTimeButton =
        b.button(QT_TRANSLATE_NOOP("ConfigPage", "Set Date and Time of BMS..."),
                 QT_TRANSLATE_NOOP("ConfigPage", "Sets the date and time of BMS internal clock."), Tip::Top);
    // Added before any row is created, so the button stands above the boxes of the left column.
    columns[0]->addWidget(setDateTimeButton);
    connect(setDateTimeButton, SIGNAL(clicked()), this, SLOT(slotSetDateTimePressed()));

    const ParamCatalogueTab rows = paramCatalogueTab("General");
    for (int i = 0; i < rows.count; ++i) {
        QWidget* widget = b.addRow(rows.rows[i]);
        // The id alone does not settle the match: the mask must also be 0x800, a single bit of the
        // parameter. The cast gives null if that row is not a check box.
        if (rows.rows[i].id == 0x1600 && rows.rows[i].mask == 0x800)
            extendedCanIdsWidget = qobject_cast<QCheckBox*>(widget);
    }
    // The stretches have to follow the loop, since a box appended after them would be pushed to
    // the bottom of its column.
    columns[0]->addStretch();
    columns[1]->addStretch();
    return tab;
}
