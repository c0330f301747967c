#include "BmsSimulator.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

BmsSimulator::BmsSimulator(const BmsSimConfig& config) : m_unit(config) {}

BmsSimulator::~BmsSimulator()
{
    stop();
}

bool BmsSimulator::start()
{
    if (m_thread.joinable())
        return true;
    int master = -1;
    int slave = -1;
    char name[256] = {0};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
        return false;
    termios tio{};
    if (tcgetattr(slave, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(slave, TCSANOW, &tio);
    }
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);
    m_slave = slave;
    m_slavePath = QString::fromLocal8Bit(name);
    m_master = master;
    {
        // A stop in the middle of a throttled answer left the line busy until a time that
        // no longer means anything.
        std::lock_guard<std::mutex> line(m_deliverMutex);
        m_outputFree = std::chrono::steady_clock::time_point();
    }
    m_stop = false;
    m_thread = std::thread([this] { serve(); });
    return true;
}

void BmsSimulator::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    closePort();
}

void BmsSimulator::closePort()
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    const int master = m_master.exchange(-1);
    if (master >= 0)
        ::close(master);
    if (m_slave >= 0) {
        ::close(m_slave);
        m_slave = -1;
    }
}

void BmsSimulator::serve()
{
    char chunk[512];
    using Clock = std::chrono::steady_clock;
    Clock::time_point lineFree = Clock::now(); // when the throttled line has carried all so far
    while (!m_stop) {
        const int master = m_master.load();
        if (master < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        sendHostileTraffic();
        pollfd pfd{master, POLLIN, 0};
        if (::poll(&pfd, 1, 10) > 0 && (pfd.revents & POLLIN)) {
            const int rate = m_lineRate.load();
            // Throttled, take the input in small pieces so each one "arrives" on time.
            const ssize_t n = ::read(master, chunk, rate > 0 ? 32 : sizeof chunk);
            if (n > 0) {
                if (rate > 0) {
                    lineFree = std::max(lineFree, Clock::now()) + std::chrono::microseconds(n * 1000000LL / rate);
                    std::this_thread::sleep_until(lineFree);
                }
                m_unit.receive(chunk, static_cast<int>(n));
                for (const BmsUnit::Output& out : m_unit.takeOutputs())
                    deliver(out);
            }
        }
        // Time passes for the unit too (a bootloader prompt nobody answers, a broadcast due).
        m_unit.tick();
        for (const BmsUnit::Output& out : m_unit.takeOutputs())
            deliver(out);
    }
}

void BmsSimulator::sendHostileTraffic()
{
    constexpr int kBurstEveryMs = 20;
    if (!m_hostileStarted) {
        const BmsSimConfig config = m_unit.config();
        const auto it = std::find_if(config.faults.cbegin(), config.faults.cend(),
                                     [](const BmsFault& f) { return f.kind == BmsFault::Hostile; });
        // "Connected": the panel's handshake has asked twice (the found reply and the one
        // after it).
        if (it == config.faults.cend() || m_unit.receivedCount(QStringLiteral("VR1,?")) < 2)
            return;
        m_hostile = std::make_unique<HostileTraffic>(static_cast<unsigned>(it->value));
        m_hostileStarted = true;
        m_nextHostileMs = nowMs();
    }
    if (nowMs() < m_nextHostileMs)
        return;
    m_nextHostileMs = nowMs() + kBurstEveryMs;
    // Written straight to the port: the records of sent sentences stay small.
    writeBytes(m_hostile->nextBurst());
}

bool BmsSimulator::sleepUntil(std::chrono::steady_clock::time_point until)
{
    // In short steps: at a slow line rate the replies to one query (an event log) keep the
    // line busy for many seconds, and a stopped unit must not carry them to the end.
    constexpr std::chrono::milliseconds kStep(10);
    while (!m_stop) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= until)
            return true;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(until - now, kStep));
    }
    return false;
}

void BmsSimulator::deliver(const BmsUnit::Output& out)
{
    using Clock = std::chrono::steady_clock;
    // One line: replies and unsolicited sentences go out one after the other.
    std::lock_guard<std::mutex> line(m_deliverMutex);
    if (m_stop)
        return;
    if (out.delayMs > 0 && !sleepUntil(Clock::now() + std::chrono::milliseconds(out.delayMs)))
        return;
    // A throttled line carries the reply no faster than its rate: the whole reply is there
    // once its last byte would have arrived.
    const int rate = m_lineRate.load();
    if (rate > 0) {
        const Clock::time_point done =
            std::max(Clock::now(), m_outputFree) + std::chrono::microseconds(out.bytes.size() * 1000000LL / rate);
        m_outputFree = done;
        if (!sleepUntil(done))
            return;
    }
    if (m_unit.noiseNow()) {
        // Noise on the line: the bytes went out and arrived as nothing the panel can read.
        if (out.closePort)
            closePort();
        return;
    }
    if (out.dropInput) {
        const int master = m_master.load();
        char chunk[512];
        while (master >= 0 && ::read(master, chunk, sizeof chunk) > 0) {
        }
    }
    if (out.splitBytes > 0) {
        for (int pos = 0; pos < out.bytes.size(); pos += out.splitBytes) {
            writeBytes(out.bytes.mid(pos, out.splitBytes));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    } else {
        writeBytes(out.bytes);
    }
    if (m_written && !out.sentence.isEmpty())
        m_written(nowMs(), out.sentence);
    if (out.closePort)
        closePort();
}

void BmsSimulator::sendSentence(const QString& sentence)
{
    m_unit.queueSentence(sentence);
    // Delivered at once from the caller's thread; the serving thread only takes replies.
    for (const BmsUnit::Output& out : m_unit.takeOutputs())
        deliver(out);
}

void BmsSimulator::sendRaw(const QByteArray& bytes)
{
    writeBytes(bytes);
}

void BmsSimulator::writeBytes(const QByteArray& bytes)
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    const int master = m_master.load();
    if (master < 0)
        return;
    int done = 0;
    int spins = 0;
    while (done < bytes.size() && spins < 1000 && !m_stop) {
        const ssize_t n = ::write(master, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0) {
            done += static_cast<int>(n);
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return;
        } else {
            ++spins;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}
