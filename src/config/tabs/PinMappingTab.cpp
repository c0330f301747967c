#include "config/ConfigPage.h"

#include "config/catalogue/ParamCatalogue.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/Tip.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

// The "Pin Mapping" tab: one row per configurable pin, a combo box of pin functions (bits 0-6
// of the pin's byte) and an inversion check box (bit 7), both on the pin's one parameter.
// The rows, their function lists and rule tags are data of the parameter catalogue.

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("ConfigPage", text);
}

} // namespace

SignalWindowTab* ConfigPage::buildPinMappingTab(QWidget* parent)
{
    auto* tab = new SignalWindowTab(parent);
    auto* grid = new QGridLayout(tab);
    grid->addWidget(new QLabel(tr("Pin Name")), 0, 0);
    grid->addWidget(new QLabel(tr("Assigned Pin Function")), 0, 1);
    grid->addWidget(new QLabel(tr("Invert")), 0, 2, 1, 2);
    grid->setColumnStretch(3, 1);

    const ParamCatalogueTab table = paramCatalogueTab("Pin Mapping");
    int lastRow = 0;
    for (int i = 0; i < table.count; ++i) {
        const ParamDef& row = table.rows[i];
        ConfigParam* param = nullptr;
        QWidget* widget =
            createParamWidget(QString::fromLatin1(row.name), row.kind, row.id, row.type, row.min, row.max, row.offset,
                              row.step, &param, QString::fromLatin1(row.minFw), QString::fromLatin1(row.maxFw));
        param->mask = row.mask;
        param->ruleTag = row.ruleTag;
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int k = 0; k < row.itemCount; ++k)
                combo->addItem(translated(row.items[k].text), row.items[k].value);
        }
        if (!widget)
            continue;
        if (row.tip)
            new Tip(widget, translated(row.tip), Tip::Position(row.tipPos), 200, 10000, Tip::KeepWhenHidden);
        if (row.caption && row.capCol >= 0)
            grid->addWidget(new QLabel(translated(row.caption)), row.row, row.capCol, 1, row.capSpan);
        if (row.isPlaced())
            grid->addWidget(widget, row.row, row.col, row.rowSpan, row.colSpan);
        lastRow = std::max(lastRow, int(row.row));
    }
    grid->addWidget(new QLabel, lastRow + 1, 0);
    grid->setRowStretch(lastRow + 1, 1);
    return tab;
}
