/*
 * Runs the simulated control unit and its live pack, and passes bytes to and from it through the
 * unit's own pseudo-terminal. The constructor does all the setup and leaves m_fd at -1 on failure,
 * which isReady() reports and which turns receive() and takeOutput() into no-ops. The factory
 * turns that state into a null pointer.
 */
#include "ControlUnitBehindModule.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

ControlUnitBehindModule::ControlUnitBehindModule(const BmsSimConfig& config)
    : m_unit(config), m_pack(LivePack::Options())
{
    m_pack.installPack(m_unit);
    m_pack.installPerCell(m_unit);
    if (!m_unit.start())
        return;
    m_pack.startBroadcast(m_unit);
    // Non-blocking, so takeOutput() returns at once when the unit is quiet. O_NOCTTY keeps this
    // terminal from becoming the process's controlling terminal.
    m_fd = ::open(m_unit.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return;
    termios tio{};
    if (tcgetattr(m_fd, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(m_fd, TCSANOW, &tio);
    }
}

ControlUnitBehindModule::~ControlUnitBehindModule()
{
    // The pack is stopped before the unit it was installed on. Member order gives the same
    // sequence on destruction: m_pack is declared after m_unit, so it goes first.
    if (m_fd >= 0)
        ::close(m_fd);
    m_pack.stop();
    m_unit.stop();
}

void ControlUnitBehindModule::receive(const uint8_t* data, int length)
{
    int done = 0;
    // Counted over the whole call: at most 99 waits of up to 10 ms, so a unit that stops reading
    // holds the caller for about a second before the remaining bytes are dropped.
    int stalls = 0;
    while (m_fd >= 0 && done < length) {
        const ssize_t n = ::write(m_fd, data + done, static_cast<size_t>(length - done));
        if (n > 0) {
            done += static_cast<int>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR) && ++stalls < 100) {
            pollfd pfd{m_fd, POLLOUT, 0};
            ::poll(&pfd, 1, 10);
        } else {
            return; // the unit's terminal is gone; the module drops the bytes
        }
    }
}

std::vector<uint8_t> ControlUnitBehindModule::takeOutput()
{
    std::vector<uint8_t> out;
    uint8_t buffer[512];
    // The cap of 64 reads of 512 bytes limits one call to 32768 bytes, so a unit that keeps
    // talking cannot hold the caller here. What is left stays in the terminal for the next call.
    for (int rounds = 0; m_fd >= 0 && rounds < 64; ++rounds) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        out.insert(out.end(), buffer, buffer + n);
    }
    return out;
}

std::unique_ptr<SimSentenceUnit> makeControlUnitBehindModule(const BmsSimConfig& config)
{
    auto unit = std::make_unique<ControlUnitBehindModule>(config);
    if (!unit->isReady())
        return nullptr;
    return unit;
}
