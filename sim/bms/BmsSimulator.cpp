#include "BmsSimulator.h"

#include "link/SentenceCodec.h"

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
    {
        std::lock_guard<std::mutex> arrivals(m_arrivalMutex);
        m_arrivals.clear();
    }
    m_heardLine.clear();
    m_stop = false;
    m_listener = std::thread([this] { listen(); });
    m_thread = std::thread([this] { serve(); });
    return true;
}

void BmsSimulator::stop()
{
    m_stop = true;
    m_arrivalReady.notify_all();
    if (m_listener.joinable())
        m_listener.join();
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

void BmsSimulator::listen()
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
        pollfd pfd{master, POLLIN, 0};
        if (::poll(&pfd, 1, 10) <= 0 || !(pfd.revents & POLLIN))
            continue;
        const int rate = m_lineRate.load();
        ssize_t n = 0;
        {
            // The serving thread may have closed the port meanwhile (close-after), and its
            // descriptor may already stand for another file.
            std::lock_guard<std::mutex> lock(m_writeMutex);
            // Throttled, take the input in small pieces so each one "arrives" on time.
            if (m_master.load() == master)
                n = ::read(master, chunk, rate > 0 ? 32 : sizeof chunk);
        }
        if (n <= 0)
            continue;
        const QByteArray bytes(chunk, static_cast<int>(n));
        if (rate <= 0) {
            arrive(bytes);
            continue;
        }
        // A sentence has arrived when the line has carried its CR.
        int from = 0;
        while (from < bytes.size()) {
            const int cr = bytes.indexOf('\r', from);
            const int to = cr < 0 ? bytes.size() : cr + 1;
            lineFree = std::max(lineFree, Clock::now()) + std::chrono::microseconds((to - from) * 1000000LL / rate);
            if (!sleepUntil(lineFree))
                return;
            arrive(bytes.mid(from, to - from));
            from = to;
        }
    }
}

void BmsSimulator::arrive(const QByteArray& bytes)
{
    const qint64 at = nowMs();
    if (m_arrived) {
        // Told before the unit can answer, so a reply never shows before its query.
        constexpr int kLongestLine = 1024;
        for (const char c : bytes) {
            if (c != '\r' && c != '\n') {
                if (m_heardLine.size() < kLongestLine)
                    m_heardLine.append(c);
                continue;
            }
            QString sentence;
            // The panel's "#" for the bootloader's prompt may run into the next sentence.
            const QByteArray line = m_heardLine.startsWith(SentenceCodec::kBootPromptAnswer) &&
                                            !SentenceCodec::checkLine(m_heardLine, &sentence)
                                        ? m_heardLine.mid(1)
                                        : m_heardLine;
            if (line.size() != m_heardLine.size())
                m_arrived(at, QString(QLatin1Char(SentenceCodec::kBootPromptAnswer)));
            if (SentenceCodec::checkLine(line, &sentence))
                m_arrived(at, sentence);
            m_heardLine.clear();
        }
    }
    {
        std::lock_guard<std::mutex> arrivals(m_arrivalMutex);
        m_arrivals.push_back({bytes, at});
    }
    m_arrivalReady.notify_one();
}

void BmsSimulator::serve()
{
    while (!m_stop) {
        if (m_master.load() < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        sendHostileTraffic();
        std::deque<Arrival> arrived;
        {
            std::unique_lock<std::mutex> arrivals(m_arrivalMutex);
            m_arrivalReady.wait_for(arrivals, std::chrono::milliseconds(10),
                                    [this] { return m_stop || !m_arrivals.empty(); });
            // One piece at a time: a delayed answer to the first holds up the next.
            if (!m_arrivals.empty()) {
                arrived.push_back(std::move(m_arrivals.front()));
                m_arrivals.pop_front();
            }
        }
        for (const Arrival& piece : arrived) {
            m_unit.receive(piece.bytes.constData(), piece.bytes.size(), piece.atMs);
            for (const BmsUnit::Output& out : m_unit.takeOutputs())
                deliver(out);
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
        if (m_delivered && !out.sentence.isEmpty())
            m_delivered({nowMs(), out.sentence, out.query, true});
        if (out.closePort)
            closePort();
        return;
    }
    if (out.dropInput) {
        // What came meanwhile is lost (a restarting unit).
        std::lock_guard<std::mutex> arrivals(m_arrivalMutex);
        m_arrivals.clear();
    }
    if (out.splitBytes > 0) {
        for (int pos = 0; pos < out.bytes.size(); pos += out.splitBytes) {
            writeBytes(out.bytes.mid(pos, out.splitBytes));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    } else {
        writeBytes(out.bytes);
    }
    if (!out.sentence.isEmpty()) {
        const qint64 at = nowMs();
        if (m_written)
            m_written(at, out.sentence);
        if (m_delivered)
            m_delivered({at, out.sentence, out.query, false});
    }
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
