#pragma once

#include <QList>
#include <QString>

class QWidget;

// One firmware-gated widget of a page. manual: the page shows the widget itself; the
// version pass only hides it.
struct VersionedWidget
{
    QWidget* widget = nullptr;
    QString minVersion; // empty: no lower bound
    QString maxVersion; // empty: no upper bound; offered below this version only
    bool manual = false;
};

// One firmware-gated section of a page and its widgets, in registration order. manual: the
// page shows and hides the section itself.
struct VersionGroup
{
    QWidget* section = nullptr;
    QList<VersionedWidget> widgets;
    bool manual = false;
};
