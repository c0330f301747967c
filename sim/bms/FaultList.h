#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A comma-separated list of faults ("silent,delay=200"), each read by Fault::parse. The
// first fault that does not parse ends the reading with its error.
template <typename Fault>
bool parseFaultList(const QString& text, QList<Fault>* faults, QString* error)
{
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        Fault fault;
        if (!Fault::parse(part, &fault, error))
            return false;
        faults->append(fault);
    }
    return true;
}
