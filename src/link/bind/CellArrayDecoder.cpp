#include "link/bind/CellArrayDecoder.h"

#include "link/bind/CellGroupTable.h"
#include "link/bind/FieldNumbers.h"

#include <QWidget>

#include <climits>

namespace cellarray {

namespace {

bool nameHas(const QString& name, const char* part)
{
    return name.contains(QLatin1String(part));
}

// The field list holds the name at 0, so field k is element k + 1; a short sentence simply
// lacks the later fields.
QString fieldOf(const QStringList& list, int k)
{
    return list.value(k + 1);
}

// Cell numbers computed from unit data may fall outside int; such a cell is outside every graph.
int toCellIndex(qint64 cell)
{
    return cell < INT_MIN || cell > INT_MAX ? -1 : int(cell);
}

} // namespace

Decoded decode(Target target, const QString& name, const QStringList& list, int offset, double scale,
               const QVector<int>& cellsPerString)
{
    Decoded out;
    const bool bars = nameHas(name, "BV2") || nameHas(name, "BT2") || nameHas(name, "BB2");
    const bool grouped = nameHas(name, "BV4") || nameHas(name, "BT4") || nameHas(name, "BB4");
    if (!bars && !grouped)
        return out;
    out.handled = true;

    uint32_t check = 0;
    if (!parseUnsignedField(fieldOf(list, 2), 16, check)) {
        out.clearAll = true;
        return out;
    }

    uint32_t stringField = 0;
    uint32_t firstField = 0;
    const bool stringValid = parseUnsignedField(fieldOf(list, 0), 16, stringField);
    const bool firstValid = parseUnsignedField(fieldOf(list, 1), 16, firstField);
    // The string number comes from the unit: the cells before it are summed over the table's
    // entries only, so a number like FFFFFFFF can neither overrun the table nor loop for ages.
    const qint64 string = stringValid ? qint64(stringField) : 0;
    const qint64 first = firstValid ? qint64(firstField) : 0;
    const qint64 cellInString = first - cellgroups::firstCellOfString(cellsPerString, string);
    const int stringIndex = string > INT_MAX ? INT_MAX : int(string);

    const QString pairs = fieldOf(list, 3);
    const int count = pairs.size() / 2;
    const bool balancing2 = nameHas(name, "BB2");
    const bool temperature = nameHas(name, "BT4") || nameHas(name, "BT2");
    int set = 0;
    if (nameHas(name, "BT2") || nameHas(name, "BB2"))
        set = 0;
    else if (nameHas(name, "BT4") || nameHas(name, "BB4"))
        set = 1;

    out.cells.reserve(count);
    for (int k = 0; k < count; ++k) {
        uint32_t raw = 0xFF;
        const bool pairValid = parseUnsignedField(pairs.mid(2 * k, 2), 16, raw);
        if (!pairValid)
            raw = 0xFF;
        CellChange change;
        change.string = stringIndex;
        change.cell = toCellIndex(cellInString + k);
        change.value = (double(raw) + offset) * scale;
        if (target == Target::Bars) {
            // FF is a real balancing byte; for voltages and temperatures it means "no reading".
            change.valid = stringValid && firstValid && (balancing2 ? pairValid : raw != 0xFF);
        } else {
            // Grouped graphs take temperatures only; 00 and FF are the sensor's "no reading".
            change.set = set;
            change.valid = temperature && pairValid && stringValid && firstValid && raw >= 1 && raw <= 254;
        }
        out.cells.append(change);
    }
    return out;
}

void deliver(QWidget* widget, Target target, const QString& name, const QStringList& list, int offset, double scale)
{
    auto* graph = dynamic_cast<CellGraphSink*>(widget);
    if (!graph || (target == Target::Grouped && !graph->takesValueSets()))
        return;
    const Decoded d = decode(target, name, list, offset, scale, cellgroups::cellTable());
    if (!d.handled)
        return;
    if (target == Target::Grouped) {
        if (d.clearAll)
            graph->clearValueSets();
        for (const CellChange& c : d.cells) {
            if (c.valid)
                graph->setValueSetCell(c.string, c.cell, c.set, c.value);
            else
                graph->clearValueSetCell(c.string, c.cell, c.set);
        }
    } else {
        if (d.clearAll)
            graph->clearBars();
        for (const CellChange& c : d.cells) {
            if (c.valid)
                graph->setBarCell(c.string, c.cell, c.value);
            else
                graph->clearBarCell(c.string, c.cell);
        }
    }
    widget->update();
}

} // namespace cellarray
