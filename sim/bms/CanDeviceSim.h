#pragma once

#include "BmsFault.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <cstdint>

// A device on the unit's CAN bus as its firmware loader sees it: select, erase, data
// frames carrying framed Intel-HEX records, finish. Frames arrive as the fields of a
// "CN1" sentence; the replies are "CN1" sentences on the reply identifier.
class CanDeviceSim
{
public:
    static constexpr uint32_t kCommandId = 0x1FFFFEE5;
    static constexpr uint32_t kReplyId = 0x1FFFFEE6;

    uint16_t deviceType = 4;
    uint32_t serial = 0x12345678;

    // fields: identifier, extended, "0", length, data (after the sentence name).
    QStringList handleFrame(const QStringList& fields, const QList<BmsFault>& faults);

    bool selected() const { return m_selected; }
    bool erased() const { return m_erased; }
    bool finished() const { return m_finished; }
    int selects() const { return m_selects; }
    // The record bytes accepted so far (without framing), in order.
    QList<QByteArray> records() const { return m_records; }

private:
    QString reply(const QByteArray& data) const;
    QStringList takeData(const QByteArray& data, const QList<BmsFault>& faults);

    bool m_selected = false;
    bool m_erased = false;
    bool m_finished = false;
    int m_selects = 0;
    int m_refusedInARow = 0;
    int m_nextSequence = -1;
    QByteArray m_pending;
    QList<QByteArray> m_records;
};
