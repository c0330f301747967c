/*
 * Lays out the widgets the device tabs have in common and creates a set of module parameters that
 * stays hidden. buildDeviceTabFrame stacks the discover row above a row holding the configuration
 * column on the left and the list on the right, then returns pointers to the controls its caller
 * has to drive. createModuleListParams works apart from that frame: it walks the catalogue rows in
 * order and files their edits into the page's module table, so the row order decides which module
 * a field belongs to.
 */
#include "config/tabs/DeviceTabFrame.h"

#include "config/ConfigPage.h"
#include "config/ConfigPageText.h"
#include "config/catalogue/ParamCatalogue.h"
#include "widgets/MyGroupBox.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/Tip.h"
#include "widgets/WidgetFold.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

DeviceTabFrame buildDeviceTabFrame(SignalWindowTab* tab, QWidget* table, QWidget* tree, const QString& commitTipText,
                                   const QString& listTitle)
{
    DeviceTabFrame f;
    auto* main = new QVBoxLayout;

    auto* discoverRow = new QHBoxLayout;
    f.discoverButton = new QPushButton(ConfigPageText::tr("Discover devices"));
    new Tip(f.discoverButton, ConfigPageText::tr("Discover devices on CAN bus."), Tip::Top, 200, 10000,
            Tip::KeepWhenHidden);
    // Both buttons start disabled, and enabling them is left to the holder of the returned
    // pointers.
    f.discoverButton->setEnabled(false);
    discoverRow->addWidget(f.discoverButton);
    discoverRow->addStretch();
    main->addLayout(discoverRow);

    auto* row = new QHBoxLayout;
    auto* column = new QVBoxLayout;
    auto* configBox = new MyGroupBox(ConfigPageText::tr("Configuration"));
    auto* grid = new QGridLayout(configBox);
    grid->addWidget(new QLabel(ConfigPageText::tr("Number of parallel strings:")), 0, 0);
    f.stringCountSpinBox = new QSpinBox;
    f.stringCountSpinBox->setMinimum(1);
    f.stringCountSpinBox->setMaximum(32);
    f.stringCountSpinBox->setValue(1);
    grid->addWidget(f.stringCountSpinBox, 0, 1);
    // The empty third column takes the spare width, which keeps caption and spin box together at
    // the left while the table below spans all three columns.
    grid->setColumnStretch(2, 1);
    grid->addWidget(table, 1, 0, 1, 3);
    column->addWidget(new WidgetFold(configBox));

    auto* commitRow = new QHBoxLayout;
    f.commitButton = new QPushButton(QStringLiteral("Commit configuration"));
    f.commitTip = new Tip(f.commitButton, commitTipText, Tip::Top, 200, 10000, Tip::KeepWhenHidden);
    f.commitButton->setEnabled(false);
    commitRow->addWidget(f.commitButton);
    commitRow->addStretch();
    column->addLayout(commitRow);
    column->addStretch();
    row->addLayout(column);

    auto* listBox = new MyGroupBox(listTitle);
    listBox->setMaximumWidth(220);
    auto* listLayout = new QHBoxLayout(listBox);
    listLayout->addWidget(tree);
    listLayout->addStretch();
    row->addWidget(new WidgetFold(listBox));
    row->addStretch();
    main->addLayout(row);

    // Installing the layout makes the tab the parent of the widgets created above without one.
    tab->setLayout(main);
    return f;
}

void createModuleListParams(ConfigPage* page, SignalWindowTab* tab)
{
    const ParamCatalogueTab rows = paramCatalogueTab("CAN Devices");
    int module = 0;
    int field = 0;
    for (int i = 0; i < rows.count; ++i) {
        const ParamDef& row = rows.rows[i];
        QWidget* widget = page->createParamWidget(QString::fromLatin1(row.name), row.kind, row.id, row.type, row.min,
                                                  row.max, row.offset, row.step, nullptr,
                                                  QString::fromLatin1(row.minFw), QString::fromLatin1(row.maxFw));
        // A row without a widget is skipped before the counters move, so it takes no place in the
        // serial, string, cells sequence.
        if (!widget)
            continue;
        widget->setParent(tab);
        widget->hide();
        auto* edit = qobject_cast<QLineEdit*>(widget);
        // The count row leaves the loop early as well and so does not shift the numbering of the
        // module fields.
        if (row.id == 0x0C05) {
            page->moduleCountWidget = edit;
            continue;
        }
        if (module >= 32)
            continue;
        // Three rows fill one entry. Counting from zero without the count row, row 4 arrives with
        // module 1 and field 1 and becomes the string edit of moduleWidgets[1].
        ConfigPage::ModuleEntryWidgets& entry = page->moduleWidgets[module];
        (field == 0 ? entry.serial : field == 1 ? entry.string : entry.cells) = edit;
        if (++field == 3) {
            field = 0;
            ++module;
        }
    }
}
