#include "display/DisplayUnitSim.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {
// Pause between the bytes of a reply sent one at a time, long enough for the reader on the
// other side to see them as separate chunks.
constexpr int kDripIntervalMs = 2;
} // namespace

DisplayUnitSim::DisplayUnitSim(QObject* parent) : QObject(parent)
{
    m_dripTimer.setInterval(kDripIntervalMs);
    connect(&m_dripTimer, &QTimer::timeout, this, &DisplayUnitSim::dripOneByte);
}

DisplayUnitSim::~DisplayUnitSim()
{
    unplug();
}

bool DisplayUnitSim::start()
{
    unplug();
    char name[256] = {};
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct termios raw;
    if (::tcgetattr(slave, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(slave, TCSANOW, &raw);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    m_master = master;
    m_slave = slave;
    m_path = QString::fromLocal8Bit(name);
    m_reader.clear();
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &DisplayUnitSim::onReadable);
    return true;
}

void DisplayUnitSim::unplug()
{
    m_dripTimer.stop();
    m_drip.clear();
    if (m_notifier) {
        // May run from inside the notifier's own signal, so it goes later.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
}

void DisplayUnitSim::sendRaw(const QByteArray& bytes)
{
    send(DisplayUnitModel::Output{bytes, false});
}

void DisplayUnitSim::sendDebugText(const QByteArray& text)
{
    sendRaw(displaypacket::encodeFrame(displaypacket::DebugText, text + '\0'));
}

void DisplayUnitSim::onReadable()
{
    char buffer[4096];
    const ssize_t count = ::read(m_master, buffer, sizeof buffer);
    if (count <= 0) {
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        // Cannot happen while this side holds the slave open; stop listening rather than spin.
        if (m_notifier)
            m_notifier->setEnabled(false);
        return;
    }
    m_reader.append(QByteArray(buffer, int(count)));
    for (;;) {
        displaypacket::Frame frame;
        const auto step = m_reader.next(&frame);
        if (step == displaypacket::FrameReader::Step::NeedMore)
            break;
        if (step == displaypacket::FrameReader::Step::Dropped)
            continue;
        for (const DisplayUnitModel::Output& output : m_unit.handle(frame))
            send(output);
        emit frameReceived(frame.type);
        if (m_master < 0) // unplugged by a slot of frameReceived
            return;
    }
}

void DisplayUnitSim::send(const DisplayUnitModel::Output& output)
{
    if (m_master < 0)
        return;
    if (output.oneByteAtATime || !m_drip.isEmpty()) {
        m_drip += output.bytes; // keeps order behind bytes still dripping
        if (!m_dripTimer.isActive())
            m_dripTimer.start();
        return;
    }
    writeNow(output.bytes);
}

void DisplayUnitSim::writeNow(const QByteArray& bytes)
{
    // The master does not block; bytes the pty cannot take are lost, as on a real line
    // with nobody listening.
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_master, data, size_t(left));
        if (written <= 0) {
            if (written < 0 && errno == EINTR)
                continue;
            return;
        }
        data += written;
        left -= written;
    }
}

void DisplayUnitSim::dripOneByte()
{
    if (m_drip.isEmpty() || m_master < 0) {
        m_dripTimer.stop();
        return;
    }
    writeNow(m_drip.left(1));
    m_drip.remove(0, 1);
    if (m_drip.isEmpty())
        m_dripTimer.stop();
}
