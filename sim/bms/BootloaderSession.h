#pragma once

#include "BmsFault.h"

#include <QByteArray>
#include <QList>

// The unit's bootloader on the byte stream: records of a 2-byte big-endian length plus
// that many bytes, each answered with one acknowledgement byte (0x11 accepts, anything
// else refuses). Sentences ("VR1,?" and the like) may still arrive between records and
// are handed back for the unit's sentence handling; a lone "#" (the answer to the
// bootloader's prompt) is swallowed.
class BootloaderSession
{
public:
    static constexpr char kAccept = 0x11;
    static constexpr char kRefuse = 0x13;

    // Takes bytes from the panel. Returns the bytes that belong to sentences; the raw
    // replies (acknowledgements) are appended to *replies. *silent turns true once the
    // silent-records fault has struck: the unit then answers nothing at all.
    QByteArray feed(const QByteArray& bytes, const QList<BmsFault>& faults, QByteArray* replies, bool* silent);

    // The payloads accepted so far, in order (without length prefixes).
    QByteArray image() const { return m_image; }
    // The accepted records as they came, each with its 2-byte length.
    QByteArray records() const { return m_records; }
    int recordsAccepted() const { return m_accepted; }
    // The last record came through: accepted and its acknowledgement sent. A transfer that
    // ended otherwise (refused, unanswered) left the unit with an incomplete image.
    bool lastRecordAcknowledged() const { return m_lastAcknowledged; }
    int recordsRefused() const { return m_refused; }
    void reset();

private:
    char judge(const QList<BmsFault>& faults, bool* drop, bool* silent);

    QByteArray m_buffer;
    QByteArray m_image;
    QByteArray m_records;
    int m_accepted = 0;
    int m_refused = 0;
    int m_received = 0;      // records received, any outcome
    int m_refusedInARow = 0; // refusals of the current record
    bool m_silent = false;
    bool m_lastAcknowledged = false;
};
