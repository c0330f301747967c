#include "BmsSimulator.h"

#include "link/SentenceCodec.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

BmsSimulator::BmsSimulator(const BmsSimConfig& config) : m_config(config)
{
    m_buffer[0] = 0;
    registerDefaultHandlers();
}

BmsSimulator::~BmsSimulator()
{
    stop();
}

qint64 BmsSimulator::nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void BmsSimulator::registerDefaultHandlers()
{
    // The version query: family, serial number and firmware text ("boot..." in the bootloader).
    m_handlers.insert(QStringLiteral("VR1"), [](BmsSimulator& unit, const QStringList& fields) {
        if (fields.value(0) != QLatin1String("?"))
            return QStringList();
        const BmsSimConfig c = unit.config();
        return QStringList{QStringLiteral("VR1,%1,%2,%3").arg(c.family, c.serial, c.firmware)};
    });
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

BmsSimConfig BmsSimulator::config() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_config;
}

void BmsSimulator::setConfig(const BmsSimConfig& config)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_config = config;
}

void BmsSimulator::setFaults(const QList<BmsFault>& faults)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_config.faults = faults;
    m_answered = 0;
    m_replies = 0;
}

void BmsSimulator::setHandler(const QString& name, Handler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers.insert(name, std::move(handler));
}

BmsSimulator::Handler BmsSimulator::handler(const QString& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_handlers.value(name);
}

QList<BmsSimulator::Record> BmsSimulator::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

QList<BmsSimulator::Record> BmsSimulator::sent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sent;
}

QStringList BmsSimulator::receivedSentences() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QStringList list;
    for (const Record& r : m_received)
        list << r.sentence;
    return list;
}

int BmsSimulator::receivedCount(const QString& sentence) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (const Record& r : m_received)
        count += r.sentence == sentence;
    return count;
}

int BmsSimulator::malformedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_malformed;
}

void BmsSimulator::clearRecords()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
    m_sent.clear();
    m_malformed = 0;
}

void BmsSimulator::serve()
{
    while (!m_stop) {
        const int master = m_master.load();
        if (master < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        pollfd pfd{master, POLLIN, 0};
        if (::poll(&pfd, 1, 10) <= 0 || !(pfd.revents & POLLIN))
            continue;
        const ssize_t n = ::read(master, m_buffer + m_length, static_cast<size_t>(kBufferSize - m_length));
        if (n <= 0)
            continue;
        m_length += static_cast<int>(n);
        m_buffer[m_length] = 0;
        const QVector<SentenceCodec::Line> lines = SentenceCodec::takeLines(m_buffer, m_length, kBufferSize);
        for (const SentenceCodec::Line& line : lines) {
            QString sentence;
            if (line.valid) {
                handleSentence(line.sentence);
            } else if (line.text.startsWith(SentenceCodec::kBootPromptAnswer) &&
                       SentenceCodec::checkLine(line.text.mid(1), &sentence)) {
                // The panel's raw "#" (the answer to the bootloader's prompt) ran into the
                // next sentence; the unit takes it as a byte of its own.
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_received.append({nowMs(), QString(QLatin1Char(SentenceCodec::kBootPromptAnswer))});
                }
                handleSentence(sentence);
            } else {
                std::lock_guard<std::mutex> lock(m_mutex);
                ++m_malformed;
            }
        }
    }
}

void BmsSimulator::handleSentence(const QString& sentence)
{
    const int comma = sentence.indexOf(QLatin1Char(','));
    const QString name = comma < 0 ? sentence : sentence.left(comma);
    QStringList fields = comma < 0 ? QStringList() : sentence.mid(comma + 1).split(QLatin1Char(','));
    // The framing's own trailing comma leaves one empty field after the last real one.
    if (!fields.isEmpty() && fields.last().isEmpty())
        fields.removeLast();

    Handler handler;
    QList<BmsFault> faults;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.append({nowMs(), sentence});
        handler = m_handlers.value(name);
        faults = m_config.faults;
    }
    if (!handler)
        return;
    const QStringList replies = handler(*this, fields);
    if (replies.isEmpty())
        return;

    int delayMs = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int answered = m_answered++;
        for (const BmsFault& fault : faults) {
            if (fault.kind == BmsFault::Silent || (fault.kind == BmsFault::SilentAfter && answered >= fault.value))
                return;
            if (fault.kind == BmsFault::Delay)
                delayMs = fault.value;
        }
    }
    if (delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    for (const QString& reply : replies)
        writeReply(reply);
}

void BmsSimulator::writeReply(const QString& sentence)
{
    QByteArray bytes = SentenceCodec::frameText(sentence);
    int split = 0;
    bool close = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int index = m_replies++;
        for (const BmsFault& fault : m_config.faults) {
            switch (fault.kind) {
            case BmsFault::DropReplies:
                if (index < fault.value)
                    return;
                break;
            case BmsFault::CorruptCrc:
                if (fault.value == 0 || index < fault.value) {
                    // Change one CRC digit so the line is still well formed but wrong.
                    char& digit = bytes.data()[bytes.size() - 2];
                    digit = digit == '0' ? '1' : '0';
                }
                break;
            case BmsFault::SplitLines:
                split = fault.value;
                break;
            case BmsFault::CrLf:
                bytes.append('\n');
                break;
            case BmsFault::CloseAfter:
                close = index + 1 >= fault.value;
                break;
            default:
                break;
            }
        }
        m_sent.append({nowMs(), sentence});
    }
    if (split > 0) {
        for (int pos = 0; pos < bytes.size(); pos += split) {
            writeBytes(bytes.mid(pos, split));
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    } else {
        writeBytes(bytes);
    }
    if (close)
        closePort();
}

void BmsSimulator::sendSentence(const QString& sentence)
{
    writeBytes(SentenceCodec::frameText(sentence));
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
    while (done < bytes.size() && spins < 1000) {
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
