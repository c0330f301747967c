// Requests to cell group modules on their own identifiers: cell count read, gen2 enumeration
// and gen2 cell sorting. A request frame (sequence, kind, parameters) is followed one turn
// later by the ack request (sequence, 0xFF); the module answers on identifier + 1 with the
// sequence byte first, and a frame on identifier + 2 is a notice that the request failed.
#include "update/canConfig.h"

#include "link/CanFrameCodec.h"

#include <QSet>
#include <cstdio>

using namespace CanFrameCodec;

namespace {
void console(const char* text)
{
    std::fputs(text, stdout);
    std::fflush(stdout);
}

QByteArray bytes(std::initializer_list<uint8_t> list)
{
    QByteArray data;
    for (uint8_t b : list)
        data.append(char(b));
    return data;
}
} // namespace

void canConfig::openListener(uint32_t identifier, bool extended, uint8_t sequence, uint8_t kind)
{
    m_listenId = maskIdentifier(identifier, extended);
    m_answerId = maskIdentifier(identifier + 1, extended);
    m_noticeId = maskIdentifier(identifier + 2, extended);
    m_listenExtended = extended;
    m_listenSequence = sequence;
    m_listenKind = kind;
    m_moduleAnswered = false;
    m_moduleNotice = false;
    m_listenerOpen = true;
}

void canConfig::closeListener()
{
    m_listenerOpen = false;
}

void canConfig::sendModuleRequest(uint32_t identifier, bool extended, const QByteArray& data)
{
    sendFrame(maskIdentifier(identifier, extended), extended, data);
}

// 2 success (m_cellCountAnswer), 3 failure (50 turns without an answer, or a notice).
int canConfig::readModuleCellCount(uint32_t identifier, uint8_t sequence, bool extended)
{
    switch (m_cellCountState) {
    case 0:
        openListener(identifier, extended, sequence, 1);
        sendModuleRequest(identifier, extended, bytes({sequence, 0x01, 0xD8, 0x00}));
        m_cellCountState = 1;
        return 1;
    case 1:
        sendModuleRequest(identifier, extended, bytes({sequence, 0xFF}));
        m_moduleAnswered = false;
        m_cellCountState = 2;
        return 1;
    default:
        if (m_moduleAnswered) {
            m_cellCountAnswer = uint8_t(m_moduleAnswer.size() > 1 ? m_moduleAnswer.at(1) : 0);
            closeListener();
            m_cellCountState = 0;
            return 2;
        }
        if (++m_turns > kCellCountWait || m_moduleNotice) {
            m_moduleNotice = false;
            closeListener();
            m_cellCountAnswer = 0;
            m_cellCountState = 0;
            return 3;
        }
        return 0;
    }
}

// 2 the module reported enumeration done, 3 time-out. Every answer restarts the 300-turn wait,
// so a module that keeps reporting progress is waited for; kProgressCap turns in all end
// the wait of one that never finishes.
int canConfig::enumerateModule(uint32_t identifier, uint8_t sequence, bool extended)
{
    switch (m_enumStage) {
    case 0:
        console("enumerate: sending request\n");
        openListener(identifier, extended, sequence, 15);
        m_moduleAnswered = false;
        m_moduleNotice = false;
        sendModuleRequest(identifier, extended, bytes({sequence, 0x0F, 0x01}));
        m_enumStage = 1;
        m_enumTurns = 0;
        return 1;
    case 1:
        console("enumerate: sending request for ack\n");
        m_moduleAnswered = false;
        m_moduleNotice = false;
        sendModuleRequest(identifier, extended, bytes({sequence, 0xFF}));
        m_enumStage = 2;
        return 1;
    case 2: {
        const bool capped = ++m_enumTurns > kProgressCap;
        if (m_moduleAnswered && !capped) {
            m_moduleAnswered = false;
            m_turns = 0;
            Frame f;
            f.data = m_moduleAnswer;
            if (f.byte(1) != 1) {
                console("cmg2 enumerate error: wrong command param\n");
                return 0;
            }
            std::printf("enumerate status update: %u %u\n", unsigned(f.byte(3)), unsigned(f.byte(4)));
            std::fflush(stdout);
            if (f.byte(3) == 2) {
                console("enumerate: ok\n");
                closeListener();
                m_enumStage = 0;
                return 2;
            }
            return 0;
        }
        if (++m_turns > kModuleWait || capped) {
            console("cgm2 enumerate timeout\n");
            closeListener();
            m_enumStage = 0;
            return 3;
        }
        return 0;
    }
    default:
        std::printf("enumerate: unknown stage %u\n", unsigned(m_enumStage));
        std::fflush(stdout);
        closeListener();
        m_enumStage = 0;
        return 0;
    }
}

void canConfig::startSortingListener()
{
    m_sortModuleIndex = 0;
    m_sortDone = QVector<bool>(m_gen2Modules.size(), false);
    m_sortStatuses.clear();
    m_sortNotices = 0;
    m_sortTurns = 0;
    m_sortListening = true;
}

// Returns 0 nothing to report, 1 a frame was sent, 2 a module reported progress, 3 a sorting
// notice, 4 all modules done, 5 no sorting (nothing to sort, declined, given up), 6 timed out
// and the retry question asked. The questions are emitted after the state has moved on: the
// page answers from a modal box while turns keep arriving.
int canConfig::sortModuleCells()
{
    switch (m_sortState) {
    case 0: {
        if (m_gen2Modules.isEmpty())
            return 5;
        QSet<uint32_t> seen;
        QVector<uint32_t> distinct;
        for (uint32_t m : qAsConst(m_gen2Modules)) {
            if (!seen.contains(m)) {
                seen.insert(m);
                distinct.append(m);
            }
        }
        m_gen2Modules = distinct;
        m_sortAnswerArrived[0] = m_sortAnswerArrived[1] = false;
        m_sortProgress = 0;
        m_sortState = 1;
        emit sigCanDeviceSortingRequest(0);
        return 0;
    }
    case 1:
        if (!m_sortAnswerArrived[0])
            return 0;
        if (!m_sortAnswer[0]) {
            m_sortListening = false;
            return 5;
        }
        startSortingListener();
        m_sortState = 2;
        return 0;
    case 2:
        if (m_sortModuleIndex < m_gen2Modules.size()) {
            sendModuleRequest(m_gen2Modules.at(m_sortModuleIndex), m_gen2Extended, bytes({0, 0x0F, 0x02}));
            m_sortState = 3;
            return 1;
        }
        m_sortState = 4;
        return 0;
    case 3:
        sendModuleRequest(m_gen2Modules.at(m_sortModuleIndex), m_gen2Extended, bytes({0, 0xFF}));
        ++m_sortModuleIndex;
        m_sortState = 2;
        return 1;
    case 4: {
        const bool capped = ++m_sortTurns > kProgressCap;
        if (!m_sortStatuses.isEmpty() && !capped) {
            const SortStatus answer = m_sortStatuses.takeFirst();
            m_turns = 0;
            if (answer.status != 4) {
                ++m_sortProgress;
                return 2;
            }
            if (answer.module < m_sortDone.size())
                m_sortDone[answer.module] = true;
            if (m_sortDone.contains(false))
                return 0;
            m_sortListening = false;
            m_sortState = 0;
            return 4;
        }
        if (m_sortNotices > 0 && !capped) {
            --m_sortNotices;
            return 3;
        }
        if (++m_turns > kModuleWait || capped) {
            m_turns = 0;
            m_sortListening = false;
            m_sortAnswerArrived[1] = false;
            m_sortState = 5;
            emit sigCanDeviceSortingRequest(1);
            return 6;
        }
        return 0;
    }
    case 5:
        if (!m_sortAnswerArrived[1])
            return 0;
        if (m_sortAnswer[1]) {
            startSortingListener();
            m_sortState = 2;
            return 0;
        }
        m_gen2Modules.clear();
        m_sortListening = false;
        m_sortState = 0;
        return 5;
    default:
        m_sortState = 0;
        return 0;
    }
}
