// The Energy tab: the current measurement front end ("CV1"), the battery charge and state of
// charge ("BC1") and the energy counters ("DT1"), as plain read-only labels.

#include "link/bind/Param.h"
#include "status/StatusPage.h"
#include "status/StatusRows.h"
#include "widgets/SignalWindowTab.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Columns: grid row, caption, binding name, sentence, field, value type, offset, scale,
// decimals, unit, value texts, bit names, text when no bit is set, shown from, shown below,
// flags, display mode, tip.
const StatusRow kEnergyRows[] = {
    {0, QT_TRANSLATE_NOOP("StatusPage", "Voltage:"), "Voltage", "CV1", 0, 7, 0, 0.01, 2, " V", nullptr, nullptr,
     nullptr, "2.0.0", nullptr, 0, -1, nullptr},
    {1, QT_TRANSLATE_NOOP("StatusPage", "Current:"), "Current", "CV1", 1, 6, 0, 0.1, 1, " A", nullptr, nullptr, nullptr,
     "2.0.0", nullptr, 0, -1, nullptr},
    {2, "ADC0:", "ADC0", "CV1", 2, 7, 0, 1, 0, " ADC", nullptr, nullptr, nullptr, "2.0.0", nullptr, RowCaptionAsIs, -1,
     nullptr},
    {3, "ADC1:", "ADC1", "CV1", 3, 7, 0, 1, 0, " ADC", nullptr, nullptr, nullptr, "2.0.0", nullptr, RowCaptionAsIs, -1,
     nullptr},
    {4, "ADC2:", "ADC2", "CV1", 4, 7, 0, 1, 0, " ADC", nullptr, nullptr, nullptr, "2.0.0", nullptr, RowCaptionAsIs, -1,
     nullptr},
    {5, "ADC3:", "ADC3", "CV1", 5, 7, 0, 1, 0, " ADC", nullptr, nullptr, nullptr, "2.0.0", nullptr, RowCaptionAsIs, -1,
     nullptr},
    {6, "Coef L:", "CoefL", "CV1", 6, 7, 0, 1, 0, " ", nullptr, nullptr, nullptr, "2.0.0", nullptr, RowCaptionAsIs, -1,
     nullptr},
    {7, "Coef H:", "CoefH", "CV1", 7, 7, 0, 1, 0, " ", nullptr, nullptr, nullptr, "2.0.0", nullptr, RowCaptionAsIs, -1,
     nullptr},
    {8, "Reference H:", "Reference H", "CV1", 8, 7, 0, 1, 0, " ADC", nullptr, nullptr, nullptr, "2.0.0", nullptr,
     RowCaptionAsIs, -1, nullptr},
    {9, "Current H:", "Current H", "CV1", 9, 6, 0, 0.1, 1, " A", nullptr, nullptr, nullptr, "2.0.0", nullptr,
     RowCaptionAsIs, -1, nullptr},
    {10, "Battery Charge:", "Battery Charge", "BC1", 0, 6, 0, 1, 0, " C", nullptr, nullptr, nullptr, "2.0.0", nullptr,
     RowCaptionAsIs, -1, nullptr},
    {11, "Capacity:", "Capacity", "BC1", 1, 7, 0, 1, 0, " C", nullptr, nullptr, nullptr, "2.0.0", nullptr,
     RowCaptionAsIs, -1, nullptr},
    {12, "SoC:", "SoC", "BC1", 2, 7, 0, 0.01, 2, " %", nullptr, nullptr, nullptr, "2.0.0", nullptr, RowCaptionAsIs, -1,
     nullptr},
    {13, "SoH:", "SoH", "BC1", 3, 7, 0, 0.01, 2, " %", nullptr, nullptr, nullptr, "2.1.2_RC15", nullptr, RowCaptionAsIs,
     -1, nullptr},
    {14, "Last Charge Energy:", "Last Charge", "DT1", 4, 7, 0, 1, 0, " Wh", nullptr, nullptr, nullptr, "2.0.0", nullptr,
     RowCaptionAsIs, -1, nullptr},
    {15, "Last Discharge Energy:", "Last Discharge", "DT1", 5, 7, 0, 1, 0, " Wh", nullptr, nullptr, nullptr, "2.0.0",
     nullptr, RowCaptionAsIs, -1, nullptr},
    {16, "Average Discharge Energy:", "Average Discharge", "DT1", 8, 7, 0, 1, 0, " Wh", nullptr, nullptr, nullptr,
     "2.0.20_RC1", nullptr, RowCaptionAsIs, -1, nullptr},
    {17, "Max Discharge Energy:", "Max Discharge", "DT1", 9, 7, 0, 1, 0, " Wh", nullptr, nullptr, nullptr, "2.0.20_RC1",
     nullptr, RowCaptionAsIs, -1, nullptr},
};

} // namespace

// Turns each table row into a caption and a bound label, both gated by the row's firmware version.
// The columns for value texts, bit names, upper version, mode and tip are not read here, so
// filling one in the table has no effect until this loop handles it.
SignalWindowTab* StatusPage::buildEnergyTab()
{
    auto* tab = new SignalWindowTab(nullptr);
    auto* box = new QHBoxLayout;
    auto* grid = new QGridLayout;

    // The rows are gated one by one; the group needs no section of its own to show or hide.
    beginVersionGroup(nullptr, false);
    // The grid rows in the table run from 0 to 17, so this count of 18 is also the index of the
    // first free row, used for the filler below. That holds as long as grid rows are numbered
    // without gaps or repeats.
    const int rows = int(sizeof(kEnergyRows) / sizeof(kEnergyRows[0]));
    for (const StatusRow& row : kEnergyRows) {
        Param* param = nullptr;
        // The offset is a literal 0, in agreement with the offset column of every row in the
        // table. Scale and decimals do come from the row: a raw 5000 with scale 0.01 and 2
        // decimals reads 50.00.
        QWidget* value = createParamWidget(QString::fromLatin1(row.tag), QString::fromLatin1(row.sentence), row.field,
                                           row.valueType, 0, row.scale, row.decimals, Param::LabelKind, &param);
        // The unit texts carry their own leading space, so none is added here.
        param->unitText = QString::fromUtf8(row.unit);
        // The bitwise test binds tighter than the conditional operator, so no parentheses are
        // needed. Only the first two rows lack the flag and go through the translator; the others
        // show their table text in every language.
        auto* caption = new QLabel(row.flags & RowCaptionAsIs ? QString::fromLatin1(row.caption)
                                                              : QCoreApplication::translate("StatusPage", row.caption));
        // Caption and value are gated separately but with the same bounds, so neither is left
        // standing without the other. The empty QString leaves the upper end open.
        addVersionedWidget(caption, QString::fromLatin1(row.minVersion), QString(), false);
        addVersionedWidget(value, QString::fromLatin1(row.minVersion), QString(), false);
        grid->addWidget(caption, row.gridRow, 0);
        grid->addWidget(value, row.gridRow, 1);
    }
    // An empty label in the row after the last one takes all the spare height through its stretch,
    // which keeps the data rows packed at the top.
    grid->addWidget(new QLabel, rows, 0, 1, 2);
    grid->setRowStretch(rows, 1);

    // With stretch 0 for the grid and 1 for the spacer, extra width goes to the right of the table
    // instead of between captions and values.
    box->addLayout(grid, 0);
    box->addStretch(1);
    tab->setLayout(box);
    return tab;
}
