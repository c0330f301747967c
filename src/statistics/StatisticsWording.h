#pragma once

#include <QString>

class MyEventsView;
class StatisticsView;

// Adapts both views to the connected unit: renames rows and event texts and hides the rows
// the unit does not keep, by hardware family (1 or 2) and firmware version text.
void applyStatisticsWording(StatisticsView& statistics, MyEventsView& events, int family, const QString& firmware);
