// The "Master/Slave" tab: topology, string voltage equalization, current deviation, the CAN
// splitter command, the network protections and the list of units. Its actions are in
// ConfigMasterSlave.cpp.

#include "config/ConfigPage.h"
#include "config/catalogue/CatalogueBoxes.h"
#include "config/tabs/ParamTabBuilder.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/Tip.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// The topology rows are shown by the topology, the firmware only hides them. Their box opens
// a version group of its own with the keep flag: registered into whatever group was open
// before, a topology click would show that group's box on another tab.
const BoxDef kBoxes[] = {
    // title, style, parent, row, col (0 left column, 1 right column), rowSpan, colSpan, versionGroup, section,
    // gate, gateSc, tune, fixed title
    {QT_TRANSLATE_NOOP("ConfigPage", "Master/Slave Configuration"), BoxStyle::Fold, -1, 0, 0, 1, 1, 1, -1, nullptr, 0,
     nullptr, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "Current Deviation"), BoxStyle::Fold, -1, 1, 0, 1, 1, 1, 5, nullptr, 0, nullptr,
     false},
    {QT_TRANSLATE_NOOP("ConfigPage", "CAN Splitter Configuration"), BoxStyle::Fold, -1, 2, 0, 1, 1, -1, -1, nullptr, 0,
     nullptr, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "Protections and Reductions"), BoxStyle::Fold, -1, 3, 0, 1, 1, 0, -1, nullptr, 0,
     nullptr, false},
    {QT_TRANSLATE_NOOP("ConfigPage", "BMS List"), BoxStyle::Fold, -1, 0, 1, 1, 1, 0, -1, nullptr, 0, nullptr, false},
};
static_assert(sizeof(kBoxes) / sizeof(kBoxes[0]) == MasterSlaveBox::Count, "one box per number");

bool isUnitString(int id)
{
    return id >= 0x1C86 && id <= 0x1CA5;
}

} // namespace

SignalWindowTab* ConfigPage::buildMasterSlaveTab(QWidget* parent)
{
    auto* tab = new SignalWindowTab(parent);
    auto* outer = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    ParamTabBuilder b(this, tab, kBoxes, MasterSlaveBox::Count, [left, right](QWidget* box, const BoxDef& def) {
        (def.col == 0 ? left : right)->addWidget(box);
    });

    QGridLayout* config = b.grid(MasterSlaveBox::Configuration);
    parallelRadioButton = new QRadioButton;
    seriesRadioButton = new QRadioButton;
    config->addWidget(b.label(QT_TRANSLATE_NOOP("ConfigPage", "Parallel:")), 0, 0, Qt::Alignment(kLeft));
    config->addWidget(parallelRadioButton, 0, 1, Qt::Alignment(kLeft));
    config->addWidget(b.label(QT_TRANSLATE_NOOP("ConfigPage", "Series:")), 1, 0, Qt::Alignment(kLeft));
    config->addWidget(seriesRadioButton, 1, 1, Qt::Alignment(kLeft));
    connect(parallelRadioButton, SIGNAL(clicked()), this, SLOT(slotMasterSlaveConfigurationChanged()));
    connect(seriesRadioButton, SIGNAL(clicked()), this, SLOT(slotMasterSlaveConfigurationChanged()));

    unitStringWidgets.clear();
    QList<QSpinBox*> unitCounts;
    const ParamCatalogueTab rows = paramCatalogueTab("Master/Slave");
    for (int i = 0; i < rows.count; ++i) {
        const ParamDef& row = rows.rows[i];
        // The splitter's box stands between the current deviation and the protections.
        if (row.box == MasterSlaveBox::Protections && !splitterCommitButton) {
            splitterCommitButton =
                b.button(QT_TRANSLATE_NOOP("ConfigPage", "Commit configuration"),
                         QT_TRANSLATE_NOOP("ConfigPage", "Update CAN Splitter configuration."), Tip::Top);
            b.grid(MasterSlaveBox::Splitter)->addWidget(splitterCommitButton, 0, 0, 1, 2, Qt::Alignment(kLeft));
            connect(splitterCommitButton, SIGNAL(clicked()), this, SLOT(slotMasterSlaveUpdateSplitterConfiguration()));
        }
        QWidget* widget = b.addRow(row);
        if (row.id == 0x1C05) {
            if (auto* spin = qobject_cast<QSpinBox*>(widget))
                unitCounts << spin;
        } else if (isUnitString(row.id)) {
            unitStringWidgets << qobject_cast<QLineEdit*>(widget);
        } else if (row.box == MasterSlaveBox::Protections && row.col == 4) {
            // A thin gap below each flag's delays, before the next flag.
            auto* gap = new QLabel;
            gap->setMaximumHeight(1);
            b.grid(row.box)->addWidget(b.gate(gap, "2.1.2_RC3", "", false), row.row + 1, 0);
        }
    }
    // The 0..13 box is the one the page works with; both edit the same parameter.
    unitCountWidget = unitCounts.value(1, unitCounts.value(0));
    setSectionVisible(3, false);
    setSectionVisible(4, false);
    setSectionVisible(5, false);
    showSectionWidgets(1, 0);

    left->addStretch();
    right->addStretch();
    outer->addLayout(left);
    outer->addLayout(right);
    outer->addStretch();
    tab->setLayout(outer);
    masterSlaveTabPage = tab;
    return tab;
}
