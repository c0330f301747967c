// The configuration page's one-shot commands as the simulated unit takes them. Each is
// recorded with the received sentences; one whose fields the unit cannot take counts as
// malformed and changes nothing. None is answered.
#include "LiveUnitModel.h"

#include "BmsUnit.h"

#include <QDate>
#include <QTime>

namespace {

// A field of exactly `digits` upper-case hexadecimal digits; -1 otherwise.
int hexField(const QString& text, int digits)
{
    if (text.size() != digits)
        return -1;
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return -1;
    }
    return text.toInt(nullptr, 16);
}

// A field of exactly `digits` decimal digits; -1 otherwise.
int decimalField(const QString& text, int digits)
{
    if (text.size() != digits)
        return -1;
    for (const QChar c : text) {
        if (!c.isDigit() || c.unicode() > 0x7F)
            return -1;
    }
    return text.toInt();
}

} // namespace

void LiveUnitModel::setChargingForced(bool forced)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_chargingForced = forced;
}

void LiveUnitModel::setChargerAbsent(bool absent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_chargerAbsent = absent;
}

QDateTime LiveUnitModel::clock() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return QDateTime::currentDateTime().addSecs(m_clockOffsetSecs);
}

void LiveUnitModel::installCommands(BmsUnit& unit)
{
    // Cell module temperature calibration: the temperature + 100 as two hex digits, 01..FE.
    unit.setHandler(QStringLiteral("TC1"), [](BmsUnit& u, const QStringList& fields) {
        const int value = hexField(fields.value(0), 2);
        if (fields.size() != 1 || value < 0x01 || value > 0xFE)
            u.countMalformed();
        return QStringList();
    });

    // State of charge in percent as two hex digits; the pack takes it.
    unit.setHandler(QStringLiteral("SC1"), [this](BmsUnit& u, const QStringList& fields) {
        const int value = hexField(fields.value(0), 2);
        if (fields.size() != 1 || value < 0 || value > 100)
            u.countMalformed();
        else
            setStateOfCharge(value / 100.0);
        return QStringList();
    });

    // Zero the current sensor: no fields.
    unit.setHandler(QStringLiteral("RC1"), [](BmsUnit& u, const QStringList& fields) {
        if (!fields.isEmpty())
            u.countMalformed();
        return QStringList();
    });

    // "TD1,?" is the clock query; with year, month, day, hour, minute and second it sets the
    // clock (local wall-clock time, no time zone).
    const BmsUnit::Handler query = unit.handler(QStringLiteral("TD1"));
    unit.setHandler(QStringLiteral("TD1"), [this, query](BmsUnit& u, const QStringList& fields) {
        if (fields.value(0) == QLatin1String("?"))
            return query ? query(u, fields) : QStringList();
        const int digits[] = {4, 2, 2, 2, 2, 2};
        int v[6] = {};
        bool ok = fields.size() == 6;
        for (int i = 0; ok && i < 6; ++i)
            ok = (v[i] = decimalField(fields.at(i), digits[i])) >= 0;
        const QDateTime wanted(QDate(v[0], v[1], v[2]), QTime(v[3], v[4], v[5]));
        if (!ok || !wanted.isValid()) {
            u.countMalformed();
            return QStringList();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_clockOffsetSecs = QDateTime::currentDateTime().secsTo(wanted);
        return QStringList();
    });

    // External thermistor calibration: module (4 hex digits), beta, gamma, delta (2 each).
    unit.setHandler(QStringLiteral("TC2"), [](BmsUnit& u, const QStringList& fields) {
        const bool ok = fields.size() == 4 && hexField(fields.at(0), 4) >= 0 && hexField(fields.at(1), 2) >= 0 &&
                        hexField(fields.at(1), 2) <= 0x96 && hexField(fields.at(2), 2) >= 0 &&
                        hexField(fields.at(2), 2) <= 0x96 && hexField(fields.at(3), 2) >= 0;
        if (!ok)
            u.countMalformed();
        return QStringList();
    });
}
