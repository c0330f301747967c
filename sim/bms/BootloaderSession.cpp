/*
 * Splits the panel's byte stream into length-prefixed records and CR-terminated sentences, however
 * the bytes are cut up on arrival. A complete record is judged against the fault list: if accepted
 * it joins the image, and its answer goes out unless a fault drops it. Sentence bytes go back to
 * the caller, and incomplete input stays buffered for the next call. Once the silent fault
 * strikes, further input is discarded until reset().
 */
#include "BootloaderSession.h"

void BootloaderSession::reset()
{
    *this = BootloaderSession();
}

char BootloaderSession::judge(const QList<BmsFault>& faults, bool* drop, bool* silent)
{
    // Counts from 0 and includes refused records, so a resent record gets a new index; DropAck
    // with value 2 hits the third record received.
    const int index = m_received++;
    for (const BmsFault& fault : faults) {
        switch (fault.kind) {
        case BmsFault::SilentRecords:
            if (index >= fault.value) {
                m_silent = true;
                *silent = true;
                return 0;
            }
            break;
        case BmsFault::DropAck:
            if (index == fault.value)
                *drop = true;
            break;
        case BmsFault::RefuseRecord:
            // The second record is refused this many times in a row before it is taken.
            if (m_accepted == 1 && m_refusedInARow < fault.value)
                return kRefuse;
            break;
        default:
            break;
        }
    }
    return kAccept;
}

QByteArray BootloaderSession::feed(const QByteArray& bytes, const QList<BmsFault>& faults, QByteArray* replies,
                                   bool* silent)
{
    QByteArray sentences;
    if (m_silent) {
        *silent = true;
        return sentences;
    }
    m_buffer += bytes;
    for (;;) {
        if (m_buffer.isEmpty())
            break;
        const char first = m_buffer.at(0);
        if (first == '#') {
            // The answer to the prompt; the unit's line reader notes it when the next
            // sentence follows it directly, so it goes along with that sentence.
            if (m_buffer.size() < 2)
                break;
            if (m_buffer.at(1) != 'V') {
                m_buffer.remove(0, 1);
                continue;
            }
        }
        // The first byte decides, so a record's high length byte must not be one of these four;
        // lengths below 0x0A00 (2560) never collide.
        if (first == '#' || first == 'V' || first == '\r' || first == '\n') {
            // A sentence between records: up to and including its CR.
            const int end = m_buffer.indexOf('\r');
            if (end < 0)
                break;
            sentences += m_buffer.left(end + 1);
            m_buffer.remove(0, end + 1);
            continue;
        }
        if (m_buffer.size() < 2)
            break;
        // The casts keep bytes above 0x7F from turning negative. 0x01 0x00 gives 256, so the
        // record is complete at 258 buffered bytes.
        const int length = (static_cast<uint8_t>(m_buffer.at(0)) << 8) | static_cast<uint8_t>(m_buffer.at(1));
        if (m_buffer.size() < length + 2)
            break;
        const QByteArray payload = m_buffer.mid(2, length);
        const QByteArray record = m_buffer.left(length + 2);
        m_buffer.remove(0, length + 2);
        bool drop = false;
        const char answer = judge(faults, &drop, silent);
        if (m_silent) {
            m_buffer.clear();
            break;
        }
        // A record whose answer is dropped is still stored and counted below; only this flag tells
        // the difference.
        m_lastAcknowledged = answer == kAccept && !drop;
        if (answer == kAccept) {
            m_image += payload;
            m_records += record;
            ++m_accepted;
            m_refusedInARow = 0;
        } else {
            ++m_refused;
            ++m_refusedInARow;
        }
        if (!drop)
            replies->append(answer);
    }
    return sentences;
}
