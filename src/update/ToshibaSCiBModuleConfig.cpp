/*
 * Scans the CAN bus for SCiB modules with a small state machine that moves one step per
 * slotCanProcess call. startDiscovery enters configuration mode and arms it; step then queries one
 * module number at a time and waits some turns. Answers arrive separately through processSentence,
 * which fills m_modules. finish sorts the list, leaves configuration mode and signals the end. The
 * configured and unassigned lists are plain storage that the scan does not touch.
 */
#include "update/ToshibaSCiBModuleConfig.h"

#include "link/CanFrameCodec.h"
#include "update/CanTransport.h"
#include "update/canConfig.h"

#include <algorithm>

ToshibaSCiBModuleConfig* gToshibaSCiBModuleConfig = nullptr;

namespace {
constexpr int kSendPauseMs = 20;
enum { Started = 0, Finished = 1 };
} // namespace

ToshibaSCiBModuleConfig::ToshibaSCiBModuleConfig()
{
    gToshibaSCiBModuleConfig = this;
}

ToshibaSCiBModuleConfig::~ToshibaSCiBModuleConfig()
{
    if (gToshibaSCiBModuleConfig == this)
        gToshibaSCiBModuleConfig = nullptr;
}

ToshibaSCiBModuleConfig* ToshibaSCiBModuleConfig::instance()
{
    return gToshibaSCiBModuleConfig;
}

void ToshibaSCiBModuleConfig::setTransport(CanTransport* transport)
{
    m_transport = transport;
}

CanTransport* ToshibaSCiBModuleConfig::transport() const
{
    return m_transport ? m_transport : CanTransport::defaultTransport();
}

// A mode switch counts as busy too, since events can run during it and m_busy is false at that
// time.
bool ToshibaSCiBModuleConfig::isBusy() const
{
    return m_busy || m_switchingMode;
}

// Inverse of queryIdentifier: 0x514 gives 0x51, so module 1, and 0x704 gives 0x70, so module 32.
// Bit 3 is not compared, so 0x51C also maps to module 1. Identifiers outside the range return 0,
// which is no valid module number.
uint32_t ToshibaSCiBModuleConfig::moduleOf(uint32_t identifier)
{
    const uint32_t x = (identifier >> 4) & 0xFF;
    if (x < 0x51 || x > 0x70 || (identifier & 7) != 4)
        return 0;
    return x - 0x50;
}

bool ToshibaSCiBModuleConfig::startDiscovery()
{
    if (isBusy() || (gCanConfig && gCanConfig->isBusy()) || transport()->transferActive())
        return false;
    // Events run while the unit answers: no second start meanwhile.
    m_switchingMode = true;
    const bool entered = transport()->enterConfigMode();
    m_switchingMode = false;
    if (!entered)
        return false;
    // Cleared only after the mode switch succeeded, so a refused start keeps the previous results.
    m_modules.clear();
    m_state = 0;
    m_busy = true;
    emit sigToshibSCiBModuleOperationStatus(Started, 0);
    return true;
}

int ToshibaSCiBModuleConfig::moduleCount() const
{
    return m_modules.size();
}

bool ToshibaSCiBModuleConfig::getModule(uint32_t& module, uint8_t& cellCount, uint8_t index) const
{
    if (index >= m_modules.size())
        return false;
    module = m_modules.at(index).number;
    cellCount = m_modules.at(index).cellCount;
    return true;
}

void ToshibaSCiBModuleConfig::clearConfiguration()
{
    m_configured.clear();
    m_unassigned.clear();
}

void ToshibaSCiBModuleConfig::addConfigurationEntry(uint32_t module, uint8_t cellCount)
{
    // The 0 is the entry's kind, which getConfiguredModule hands back unchanged.
    m_configured.append({module, 0, cellCount});
}

void ToshibaSCiBModuleConfig::addStringEntry(uint32_t module)
{
    m_unassigned.append(module);
}

int ToshibaSCiBModuleConfig::configuredModuleCount() const
{
    return m_configured.size();
}

bool ToshibaSCiBModuleConfig::getConfiguredModule(uint8_t index, uint8_t& kind, uint32_t& module,
                                                  uint8_t& cellCount) const
{
    if (index >= m_configured.size())
        return false;
    const ConfiguredModule& m = m_configured.at(index);
    kind = m.kind;
    module = m.number;
    cellCount = m.cellCount;
    return true;
}

// A module's answer carries data; an empty frame on a module's identifier is a query (ours,
// echoed back by a unit that repeats what it forwards) and names no module.
void ToshibaSCiBModuleConfig::processSentence(QString sentence)
{
    CanFrameCodec::Frame frame;
    if (!CanFrameCodec::parseSentence(sentence, &frame) || frame.length == 0)
        return;
    const uint32_t module = moduleOf(frame.identifier);
    if (module == 0)
        return;
    // The first answer of a module wins; repeats neither add an entry nor change its cell count.
    // The answer need not come from the module now being asked, so a late reply still counts.
    for (const Module& m : qAsConst(m_modules)) {
        if (m.number == module)
            return;
    }
    // Bytes 2 to 7 all equal to 0xAA mean 9 cells; a single different byte among them makes it 12.
    bool allAA = true;
    for (int i = 2; i < 8; ++i)
        allAA = allAA && frame.byte(i) == 0xAA;
    m_modules.append({module, uint8_t(allAA ? 9 : 12)});
}

void ToshibaSCiBModuleConfig::slotCanProcess()
{
    if (m_busy)
        step();
}

void ToshibaSCiBModuleConfig::step()
{
    switch (m_state) {
    case 0:
        m_modules.clear();
        m_module = kFirstModule;
        m_turns = 0;
        m_state = 1;
        break;
    case 1: {
        CanTransport* t = transport();
        // With the link down or a control-unit update running the query is skipped, but the wait
        // still follows, so the scan always moves on to its end.
        if (t->isConnected() && !t->controlUnitUpdateRunning()) {
            // Module 1 is asked with "00000514,0,0,0,".
            t->sendSentence(QStringLiteral("CN1,"), QString::asprintf("%08X,0,0,0,", queryIdentifier(m_module)),
                            kSendPauseMs);
        }
        m_turns = 0;
        m_state = 2;
        break;
    }
    case 2:
        // Counts before comparing, so with kAnswerWait at 17 the 18th waiting turn moves on. With
        // its sending turn a module takes 19 turns, and all 32 take 608.
        if (++m_turns > kAnswerWait) {
            if (m_module < kLastModule) {
                ++m_module;
                m_state = 1;
            } else {
                m_state = 3;
            }
        }
        break;
    case 3:
        finish(true);
        break;
    default:
        finish(false);
        break;
    }
}

void ToshibaSCiBModuleConfig::finish(bool sort)
{
    if (sort) {
        // Late replies can put modules out of order, so they are sorted by number for getModule's
        // index.
        std::stable_sort(m_modules.begin(), m_modules.end(),
                         [](const Module& a, const Module& b) { return a.number < b.number; });
    }
    // Cleared before the mode switch, so a slotCanProcess call arriving during it does not step
    // the machine again; m_switchingMode keeps isBusy true meanwhile.
    m_busy = false;
    m_state = 0;
    m_switchingMode = true;
    transport()->leaveConfigMode();
    m_switchingMode = false;
    // Sent last and whatever leaveConfigMode returned, once both busy flags are down.
    emit sigToshibSCiBModuleOperationStatus(Finished, 0);
}
