// The "Cells" tab: voltages, temperatures and balancing, each as summary values above bar
// graphs with one bar per cell, plus the rules that keep its graphs current and in view.
#include "link/FirmwareVersion.h"
#include "link/bind/Param.h"
#include "status/CCellsGraph.h"
#include "status/GroupedCellsGraph.h"
#include "status/StatusPage.h"
#include "widgets/SignalWindowTab.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSettings>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The rate bindings have offset 0, so this factor alone turns a raw rate into percent: 51 becomes
// 20 and 128 becomes 50.2, which the 0 decimals of the rate rows round to a whole number.
constexpr double kRateScale = 100.0 / 255.0; // balancing rate: 255 is 100 %
// Lower firmware bound for the side-by-side temperature view. updateTemperatureView passes it with
// an empty upper bound, and below it external readings do not switch the view.
constexpr char kExternalTemperatureVersion[] = "2.0.19_RC9";
// Both the restore and the save in buildCellsTab use this key, so renaming it makes the stored
// section sizes unreachable.
constexpr char kSplitterSetting[] = "GraphSplitterSize";
// Marks a row that addSummaryRows leaves out of mode switching. It must stay different from the
// keys given to registerModeWidget.
constexpr int kNoMode = -1;

// One summary value: a row label and the label bound to one sentence field.
struct SummaryRow
{
    // Row 0 of each section grid holds the title, so summary rows start at 1.
    int row;
    int column; // of the row label; the value sits in the next column
    // Display mode that shows this row, or kNoMode. Modes are registered on the page, so these
    // keys share one number space with the General tab, which uses 0, 1 and 7.
    int modeKey;
    const char* caption;
    const char* sentence;
    int field;
    // Not unique: the BT1 and BT3 rows use the same names, and only the sentence tells them apart.
    const char* bindingName;
    int offset;
    double scale;
    int decimals;
    const char* unit;
};

// Captions sit in columns 0, 2, 4 and 6 with each value one column to the right, which fills the
// eight columns that the graph below spans.
constexpr SummaryRow kVoltageRows[] = {
    {1, 0, kNoMode, QT_TRANSLATE_NOOP("StatusPage", "Min:"), "BV1", 1, "Min Voltage", 200, 0.01, 2, " V"},
    {1, 2, kNoMode, QT_TRANSLATE_NOOP("StatusPage", "Max:"), "BV1", 2, "Max Voltage", 200, 0.01, 2, " V"},
    {1, 4, kNoMode, QT_TRANSLATE_NOOP("StatusPage", "Avg:"), "BV1", 3, "Avg Voltage", 200, 0.01, 2, " V"},
    {1, 6, kNoMode, QT_TRANSLATE_NOOP("StatusPage", "Total:"), "BV1", 4, "Total Voltage", 0, 0.01, 2, " V"},
};

// Rows 1 and 3 belong to mode 3 and row 2 to mode 2. Row 2 reads the same BT1 fields as row 1
// under shorter captions, so a change to the scaling of one has to be made in the other.
constexpr SummaryRow kTemperatureRows[] = {
    {1, 0, 3, QT_TRANSLATE_NOOP("StatusPage", "Internal Min:"), "BT1", 1, "Min Temperature", -100, 1, 0, "\u00B0C"},
    {1, 2, 3, QT_TRANSLATE_NOOP("StatusPage", "Internal Max:"), "BT1", 2, "Max Temperature", -100, 1, 0, "\u00B0C"},
    {1, 4, 3, QT_TRANSLATE_NOOP("StatusPage", "Internal Avg:"), "BT1", 3, "Avg Temperature", -100, 1, 0, "\u00B0C"},
    {2, 0, 2, QT_TRANSLATE_NOOP("StatusPage", "Min:"), "BT1", 1, "Min Temperature", -100, 1, 0, "\u00B0C"},
    {2, 2, 2, QT_TRANSLATE_NOOP("StatusPage", "Max:"), "BT1", 2, "Max Temperature", -100, 1, 0, "\u00B0C"},
    {2, 4, 2, QT_TRANSLATE_NOOP("StatusPage", "Avg:"), "BT1", 3, "Avg Temperature", -100, 1, 0, "\u00B0C"},
    {3, 0, 3, QT_TRANSLATE_NOOP("StatusPage", "External Min:"), "BT3", 1, "Min Temperature", -100, 1, 0, "\u00B0C"},
    {3, 2, 3, QT_TRANSLATE_NOOP("StatusPage", "External Max:"), "BT3", 2, "Max Temperature", -100, 1, 0, "\u00B0C"},
    {3, 4, 3, QT_TRANSLATE_NOOP("StatusPage", "External Avg:"), "BT3", 3, "Avg Temperature", -100, 1, 0, "\u00B0C"},
};

// Row 2 repeats the four labels of row 1 for the plain view.
constexpr SummaryRow kBalancingRows[] = {
    {1, 0, 5, QT_TRANSLATE_NOOP("StatusPage", "Min Rate:"), "BB1", 1, "Min Balancing", 0, kRateScale, 0, " %"},
    {1, 2, 5, QT_TRANSLATE_NOOP("StatusPage", "Max Rate:"), "BB1", 2, "Max Balancing", 0, kRateScale, 0, " %"},
    {1, 4, 5, QT_TRANSLATE_NOOP("StatusPage", "Avg Rate:"), "BB1", 3, "Avg Balancing", 0, kRateScale, 0, " %"},
    {1, 6, 5, QT_TRANSLATE_NOOP("StatusPage", "Threshold:"), "BB1", 5, "Balancing Threshold", 200, 0.01, 2, " V"},
    {2, 0, 4, QT_TRANSLATE_NOOP("StatusPage", "Min Rate:"), "BB1", 1, "Min Balancing", 0, kRateScale, 0, " %"},
    {2, 2, 4, QT_TRANSLATE_NOOP("StatusPage", "Max Rate:"), "BB1", 2, "Max Balancing", 0, kRateScale, 0, " %"},
    {2, 4, 4, QT_TRANSLATE_NOOP("StatusPage", "Avg Rate:"), "BB1", 3, "Avg Balancing", 0, kRateScale, 0, " %"},
    {2, 6, 4, QT_TRANSLATE_NOOP("StatusPage", "Threshold:"), "BB1", 5, "Balancing Threshold", 200, 0.01, 2, " V"},
    {3, 0, 5, QT_TRANSLATE_NOOP("StatusPage", "Min Current:"), "BB3", 1, "Min Balancing Current", 0, 0.01, 2, " A"},
    {3, 2, 5, QT_TRANSLATE_NOOP("StatusPage", "Avg Current:"), "BB3", 3, "Avg Balancing Current", 0, 0.01, 2, " A"},
    {3, 4, 5, QT_TRANSLATE_NOOP("StatusPage", "Max Current:"), "BB3", 2, "Max Balancing Current", 0, 0.01, 2, " A"},
};

// One per-cell binding feeding a graph (field 3 of the per-cell sentences).
struct CellBinding
{
    const char* sentence;
    const char* bindingName;
    int offset;
    double scale;
    // Precision of the binding, separate from the decimals in GraphLook: the voltage cells are
    // bound with 3 while their graph is given 2.
    int decimals;
};

constexpr CellBinding kVoltageCells{"BV2", "Cells Voltages", 200, 0.01, 3};
// Bound twice in buildCellsTab, once to the grouped graph and once to the plain one, so both
// follow BT2 whichever of them is shown.
constexpr CellBinding kInternalTemperatureCells{"BT2", "Cells Temperatures", -100, 1, 0};
constexpr CellBinding kExternalTemperatureCells{"BT4", "Cells Temperatures", -100, 1, 0};
constexpr CellBinding kBalancingRateCells{"BB2", "Cells Balancing", 0, kRateScale, 0};
constexpr CellBinding kBalancingCurrentCells{"BB4", "Cells Balancing Currents", 0, 0.01, 2};
constexpr int kCellArrayField = 3;

// The scale and look of one graph.
struct GraphLook
{
    // The looks in buildCellsTab are written as positional braces, so reordering these members
    // silently changes the meaning of every one of them.
    float scaleMin, scaleMax, minSpan, majorStep;
    int minorSteps;
    bool fixedScale;
    QList<int> decimals;
    QStringList units;
};

// The index is the argument position: entry i goes to setColors here and to setAlertColors in the
// array below, so the two arrays must keep the same order.
const QColor kTemperatureNormal[3] = {QColor(0xB9, 0x05, 0x04), QColor(0xD4, 0x81, 0x80), QColor(0x99, 0x01, 0x00)};
const QColor kTemperatureAlert[3] = {QColor(0x00, 0xB4, 0xCC), QColor(0x7F, 0xCF, 0xDA), QColor(0x00, 0x8C, 0x9E)};

void applyLook(CCellsGraph* g, const GraphLook& look)
{
    g->scaleMin = look.scaleMin;
    g->scaleMax = look.scaleMax;
    g->minSpan = look.minSpan;
    g->majorStep = look.majorStep;
    g->minorSteps = look.minorSteps;
    g->fixedScale = look.fixedScale;
    g->decimals = look.decimals;
    g->units = look.units;
    // The floor keeps a graph readable when the user drags a splitter handle to squeeze its
    // section.
    g->setMinimumHeight(60);
}

void useTemperatureColours(CCellsGraph* g)
{
    // These bounds are not on the graph's own scale, which ends at 150 or 100 in the looks used
    // here. Do not copy numbers between the two.
    g->setAlertRange(1000, 4000);
    g->setAlertEnabled(true);
    g->setAlertBlend(true);
    g->setColors(kTemperatureNormal[0], kTemperatureNormal[1], kTemperatureNormal[2]);
    g->setAlertColors(kTemperatureAlert[0], kTemperatureAlert[1], kTemperatureAlert[2]);
}

// Appends a section to the splitter and returns its grid with the title in row 0. The call order
// is the order on screen and also the order in which the saved splitter sizes are applied, so
// moving a section gives its stored size to another.
QGridLayout* newSection(QSplitter* splitter, const QString& title, bool topAligned)
{
    auto* section = new QWidget;
    auto* grid = new QGridLayout;
    grid->setContentsMargins(2, 2, 2, 2);
    section->setLayout(grid);
    splitter->addWidget(section);
    grid->addWidget(new QLabel(title), 0, 0, 1, 4, topAligned ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft);
    if (topAligned)
        grid->setRowMinimumHeight(0, 20);
    return grid;
}

} // namespace

namespace {

// The helpers here are not members of StatusPage and have no tr() of its context. The context
// string must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup falls back to the source
// text.
QString trStatus(const char* text)
{
    return QCoreApplication::translate("StatusPage", text);
}

// Creates a caption and a bound label for each table row. N is deduced from the array, so a row
// added to a table is picked up without a count to maintain.
template <size_t N> void addSummaryRows(StatusPage& page, QGridLayout* grid, const SummaryRow (&rows)[N])
{
    for (const SummaryRow& r : rows) {
        auto* caption = new QLabel(trStatus(r.caption));
        Param* param = nullptr;
        QWidget* value = page.createParamWidget(QLatin1String(r.bindingName), QLatin1String(r.sentence), r.field,
                                                Param::UnsignedHexScaledValue, r.offset, r.scale, r.decimals,
                                                Param::LabelKind, &param);
        // The degree sign takes two bytes in UTF-8, so a Latin-1 conversion would show two
        // characters instead of one.
        param->unitText = QString::fromUtf8(r.unit);
        grid->addWidget(caption, r.row, r.column, Qt::AlignRight);
        if (r.column == 0)
            grid->addWidget(value, r.row, r.column + 1);
        else
            grid->addWidget(value, r.row, r.column + 1, Qt::AlignLeft);
        // Caption and value are registered under the same key so that they appear and disappear
        // together.
        if (r.modeKey != kNoMode) {
            page.registerModeWidget(caption, r.modeKey);
            page.registerModeWidget(value, r.modeKey);
        }
    }
}

// Binds a per-cell sentence to a graph. With a null existing widget the call yields a new graph,
// which the caller casts to the class that matches kind; otherwise the binding is added to the
// given graph, which is how one grouped graph gets two value sets.
QWidget* bindCells(StatusPage& page, const CellBinding& b, int kind, QWidget* existing)
{
    return page.createParamForWidget(QLatin1String(b.bindingName), QLatin1String(b.sentence), kCellArrayField,
                                     Param::CellArrayValue, b.offset, b.scale, b.decimals, kind, nullptr, existing);
}

// Reapplies the cells timer rule when the Cells tab, as a window of its own, is shown, hidden
// or minimised: no tab change tells the page about those.
class CellsWindowWatcher : public QObject
{
public:
    // Being a child of the tab, the watcher is deleted with it and needs no other owner.
    CellsWindowWatcher(StatusPage* page, QWidget* cellsTab) : QObject(cellsTab), page(page) {}

protected:
    // The cast holds because the filter is installed on the tab widget only. Events are ignored
    // while the tab is embedded, since isWindow() is then false, and the return value false lets
    // each event go on to the tab.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (static_cast<QWidget*>(watched)->isWindow() &&
            (type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowStateChange))
            page->slotCurrentTabChanged(-1);
        return false;
    }

private:
    StatusPage* page;
};

} // namespace

// Builds the three sections in screen order. Graphs and rows must be registered before the
// showModeWidgets calls near the end, which set the starting view, and the splitter state is
// restored once all sections exist.
SignalWindowTab* StatusPage::buildCellsTab()
{
    auto* page = new SignalWindowTab(nullptr);
    cellsTab = page;
    page->installEventFilter(new CellsWindowWatcher(this, page));
    auto* pageGrid = new QGridLayout;
    pageGrid->setSpacing(0);
    page->setLayout(pageGrid);
    auto* splitter = new QSplitter(Qt::Vertical);
    pageGrid->addWidget(splitter, 1, 0);

    // Voltages.
    QGridLayout* volts = newSection(splitter, tr("Voltages"), false);
    addSummaryRows(*this, volts, kVoltageRows);
    voltageGraph = static_cast<CCellsGraph*>(bindCells(*this, kVoltageCells, Param::CellsGraphKind, nullptr));
    applyLook(voltageGraph, {2.0f, 5.0f, 0.5f, 0.05f, 2, false, {2}, {QStringLiteral(" V")}});
    // The bounds are on another scale than the 2.0 to 5.0 of the look above, so the two sets of
    // numbers cannot be compared directly.
    voltageGraph->setAlertRange(280, 365);
    voltageGraph->setAlertEnabled(true);
    voltageGraph->setAlertBlend(true);
    voltageGraph->setEnabled(true);
    volts->addWidget(voltageGraph, 2, 0, 1, 8);
    volts->setRowStretch(2, 1);

    // Temperatures: internal and external side by side, or internal only.
    QGridLayout* temps = newSection(splitter, tr("Temperatures"), true);
    addSummaryRows(*this, temps, kTemperatureRows);
    const QString degrees = QString::fromUtf8(" \u00B0C");
    // Internal cells are bound first and external ones second. The labels below and the set index
    // 1 in updateTemperatureView follow the same order, so change them together.
    temperatureGraph = static_cast<GroupedCellsGraph*>(
        bindCells(*this, kInternalTemperatureCells, Param::GroupedCellsGraphKind, nullptr));
    bindCells(*this, kExternalTemperatureCells, Param::GroupedCellsGraphKind, temperatureGraph);
    applyLook(temperatureGraph, {-40, 150, 10, 4, 4, false, {0, 0, 0}, {degrees, degrees}});
    useTemperatureColours(temperatureGraph);
    temperatureGraph->setValuesPerCell(2);
    temperatureGraph->valueLabels = QStringList{tr("Internal "), tr("External ")};
    temperatureGraph->valueFactors = {1.0f, 1.0f, 1.0f};
    plainTemperatureGraph =
        static_cast<CCellsGraph*>(bindCells(*this, kInternalTemperatureCells, Param::CellsGraphKind, nullptr));
    applyLook(plainTemperatureGraph, {-100, 100, 10, 4, 4, false, {0}, {QString::fromUtf8("\u00B0C")}});
    useTemperatureColours(plainTemperatureGraph);
    auto* tempGraphs = new QVBoxLayout;
    // Both graphs share one box layout. A hidden widget takes no room there, so the graph of the
    // current mode fills the area.
    tempGraphs->addWidget(registerModeWidget(temperatureGraph, 3));
    tempGraphs->addWidget(registerModeWidget(plainTemperatureGraph, 2));
    temps->addLayout(tempGraphs, 5, 0, 1, 8);
    temps->setRowStretch(5, 1);

    // Balancing: only the plain view is ever shown; the grouped one stays ready for units
    // with per-cell currents.
    QGridLayout* bal = newSection(splitter, tr("Balancing Currents"), true);
    addSummaryRows(*this, bal, kBalancingRows);
    groupedBalancingGraph =
        static_cast<GroupedCellsGraph*>(bindCells(*this, kBalancingRateCells, Param::GroupedCellsGraphKind, nullptr));
    bindCells(*this, kBalancingCurrentCells, Param::GroupedCellsGraphKind, groupedBalancingGraph);
    applyLook(groupedBalancingGraph, {0, 99, 20, 50, 5, true, {0, 2}, {QStringLiteral(" %"), QStringLiteral(" A")}});
    groupedBalancingGraph->setValuesPerCell(2);
    groupedBalancingGraph->valueLabels =
        QStringList{QStringLiteral("Balancing Rate "), QStringLiteral("Balancing Current ")};
    // One factor per value set, in the order of the bindings above: rate first, then current.
    groupedBalancingGraph->valueFactors = {1.0f, 100.0f};
    balancingGraph = static_cast<CCellsGraph*>(bindCells(*this, kBalancingRateCells, Param::CellsGraphKind, nullptr));
    applyLook(balancingGraph, {0, 99, 20, 50, 5, true, {0}, {QStringLiteral(" %")}});
    auto* balGraphs = new QVBoxLayout;
    balGraphs->addWidget(registerModeWidget(groupedBalancingGraph, 5));
    balGraphs->addWidget(registerModeWidget(balancingGraph, 4));
    bal->addLayout(balGraphs, 5, 0, 1, 8);
    bal->setRowStretch(5, 1);

    // On a first run nothing is stored, the byte array is empty and restoreState leaves the
    // default sizes. The sections must already be in the splitter, since sizes are applied by
    // position.
    splitter->restoreState(QSettings().value(QLatin1String(kSplitterSetting)).toByteArray());
    connect(splitter, &QSplitter::splitterMoved, this,
            [splitter] { QSettings().setValue(QLatin1String(kSplitterSetting), splitter->saveState()); });

    // The tab starts in the plain views, modes 2 and 4. Mode 3 is switched on only by
    // updateTemperatureView.
    showModeWidgets(3, false);
    showModeWidgets(2, true);
    showModeWidgets(5, false);
    showModeWidgets(4, true);

    // The direct connection runs the check inside the emit. Only the grouped graph is watched,
    // because it alone receives the external values.
    connect(temperatureGraph, &CCellsGraph::dataUpdated, this, &StatusPage::updateTemperatureView,
            Qt::DirectConnection);
    return page;
}

// Shows internal and external temperatures side by side once some cell reports an external
// one on firmware that has them; the plain internal view otherwise.
void StatusPage::updateTemperatureView()
{
    // The graph pointer is set by buildCellsTab, so a call before that has nothing to examine.
    if (!temperatureGraph)
        return;
    bool external = false;
    // Both loops stop at the first external value: one cell with a value in set 1 is enough. With
    // no strings or no such value the flag stays false and the plain view is chosen.
    for (int s = 0; s < CCellsGraph::stringCount() && !external; ++s) {
        for (int c = 0; c < CCellsGraph::cellsInString(s) && !external; ++c)
            external = temperatureGraph->hasValue(s, c, 1);
    }
    if (external && !isVersionUnsupported(QLatin1String(kExternalTemperatureVersion), QString(), firmwareText())) {
        // This runs on every data update, so the modes are touched only when the view really
        // changes.
        if (isModeShown(2)) {
            showModeWidgets(2, false);
            showModeWidgets(3, true);
        }
    } else if (isModeShown(3)) {
        showModeWidgets(2, true);
        showModeWidgets(3, false);
    }
}
