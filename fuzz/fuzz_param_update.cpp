// libFuzzer target: a received sentence through the shared sentence map into one binding, of
// any value type and any widget kind the pages use, with the pages' own cell graphs and
// record views behind it. The first four bytes describe the binding (value type, widget kind,
// field index and cell table, bit number or offset); the rest is the sentence text.
#include "FuzzApplication.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/CellGroupTable.h"
#include "link/bind/Param.h"
#include "statistics/MyEventsView.h"
#include "statistics/StatisticsView.h"
#include "status/CCellsGraph.h"
#include "status/GroupedCellsGraph.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// What the cell-array decoder promises a graph: a string number from 0 up and a finite
// value. The cell number is any int: a cell outside the pack (one before its string, or
// beyond int) comes as it is, or as -1, and the graph must leave it alone.
void checkDelivered(int string, int set, double value)
{
    if (string < 0 || set < 0 || !std::isfinite(value))
        __builtin_trap();
}

class CheckedBarGraph : public CCellsGraph
{
public:
    void setBarCell(int string, int cell, double value) override
    {
        checkDelivered(string, 0, value);
        CCellsGraph::setBarCell(string, cell, value);
    }
    void clearBarCell(int string, int cell) override
    {
        checkDelivered(string, 0, 0);
        CCellsGraph::clearBarCell(string, cell);
    }
};

class CheckedGroupedGraph : public GroupedCellsGraph
{
public:
    CheckedGroupedGraph()
    {
        // As the Cells tab sets up its temperature graph: an internal and an external value.
        setValuesPerCell(2);
        valueLabels = QStringList{QStringLiteral("Internal "), QStringLiteral("External ")};
        valueFactors = {1.0f, 1.0f};
    }
    void setBarCell(int string, int cell, double value) override
    {
        checkDelivered(string, 0, value);
        GroupedCellsGraph::setBarCell(string, cell, value);
    }
    void clearBarCell(int string, int cell) override
    {
        checkDelivered(string, 0, 0);
        GroupedCellsGraph::clearBarCell(string, cell);
    }
    void setValueSetCell(int string, int cell, int set, double value) override
    {
        checkDelivered(string, set, value);
        GroupedCellsGraph::setValueSetCell(string, cell, set, value);
    }
    void clearValueSetCell(int string, int cell, int set) override
    {
        checkDelivered(string, set, 0);
        GroupedCellsGraph::clearValueSetCell(string, cell, set);
    }
};

QWidget* widgetOfKind(int kind)
{
    static QWidget* widgets[10] = {};
    if (!widgets[kind]) {
        switch (kind) {
        case Param::LabelKind:
            widgets[kind] = new QLabel;
            break;
        case Param::LineEditKind:
            widgets[kind] = new QLineEdit;
            break;
        case Param::SpinBoxKind:
            widgets[kind] = new QSpinBox;
            break;
        case Param::ComboBoxKind: {
            auto* box = new QComboBox;
            box->addItems({QStringLiteral("off"), QStringLiteral("on"), QStringLiteral("auto")});
            widgets[kind] = box;
            break;
        }
        case Param::CheckBoxKind:
            widgets[kind] = new QCheckBox;
            break;
        case Param::CellsGraphKind:
            widgets[kind] = new CheckedBarGraph;
            break;
        case Param::GroupedCellsGraphKind:
            widgets[kind] = new CheckedGroupedGraph;
            break;
        case Param::TextEditKind:
            widgets[kind] = new QTextEdit;
            break;
        case Param::EventsViewKind:
            widgets[kind] = new MyEventsView;
            break;
        default:
            widgets[kind] = new StatisticsView;
            break;
        }
        widgets[kind]->resize(400, 200);
    }
    return widgets[kind];
}

// Every input starts from empty widgets: a finding then replays alone.
void emptyWidget(QWidget* widget, int kind)
{
    switch (kind) {
    case Param::TextEditKind:
        static_cast<QTextEdit*>(widget)->clear();
        break;
    case Param::CellsGraphKind:
    case Param::GroupedCellsGraphKind:
        static_cast<CCellsGraph*>(widget)->clearValues();
        static_cast<GroupedCellsGraph*>(widgetOfKind(Param::GroupedCellsGraphKind))->clearValues();
        break;
    case Param::EventsViewKind:
        static_cast<MyEventsView*>(widget)->clear();
        break;
    case Param::StatisticsViewKind:
        static_cast<StatisticsView*>(widget)->clearValues();
        break;
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    ensureFuzzApplication();

    Param param;
    param.valueType = data[0] % 15; // one past the last type: unknown codes show nothing
    param.widgetKind = data[1] % 10;
    param.widget = widgetOfKind(param.widgetKind);
    emptyWidget(param.widget, param.widgetKind);
    param.fieldIndex = data[2] % 10 - 1; // -1: the whole sentence
    param.offset = static_cast<int8_t>(data[3]);
    param.scale = (data[3] & 1) ? 0.001 : 10.0;
    param.decimals = data[3] % 4;
    param.unitText = QStringLiteral(" [DU]");
    param.noneText = QStringLiteral("none");
    param.addValueText(0, QStringLiteral("off"));
    param.addValueText(1, QStringLiteral("on"));
    if (data[3] & 2) {
        param.bitNames.insert(0, QStringLiteral("first"));
        param.bitNames.insert(31, QStringLiteral("last"));
    }
    // The pack the cell sentences are read against, as the configuration fills the table
    // from the unit: none, or up to four strings of 12 cells, the last one maybe shorter.
    cellgroups::reset();
    const int strings = (data[2] / 10) % 5;
    cellgroups::setStringCount(unsigned(strings));
    for (int i = 0; i < strings; ++i)
        cellgroups::setCellsInString(i, i + 1 < strings ? 12 : 12 - 3 * (data[2] / 50));

    const QString sentence = QString::fromLatin1(reinterpret_cast<const char*>(data + 4), static_cast<int>(size - 4));
    const QString name = sentence.section(QLatin1Char(','), 0, 0);
    param.sentenceName = name;
    CSntcMap map;
    map.addParam(name, param.fieldIndex, &param);
    map.dispatch(sentence);
    map.removeParam(name, param.fieldIndex, &param);

    // The graphs draw what they were given, as the Cells tab shows it.
    if (param.widgetKind == Param::CellsGraphKind || param.widgetKind == Param::GroupedCellsGraphKind) {
        static QImage canvas(400, 200, QImage::Format_ARGB32_Premultiplied);
        param.widget->render(&canvas);
    }
    return 0;
}
