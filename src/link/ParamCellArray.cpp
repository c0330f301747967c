#include "link/Param.h"

// The cell-array branch of update() for the cell bar graph and the grouped cell graph.
// It is filled in together with the graphs; until then such bindings show nothing.
void Param::updateCellArray(const QString& name, const QStringList& list)
{
    Q_UNUSED(name);
    Q_UNUSED(list);
}
