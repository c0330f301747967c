#include "link/bind/Param.h"

#include "link/bind/CellArrayDecoder.h"

// The cell-array branch of update() for the cell bar graph and the grouped cell graph: the
// sentence is decoded cell by cell and handed to the graph, which is then repainted.
void Param::updateCellArray(const QString& name, const QStringList& list)
{
    const auto target = widgetKind == GroupedCellsGraphKind ? cellarray::Target::Grouped : cellarray::Target::Bars;
    cellarray::deliver(widget, target, name, list, offset, scale);
}
