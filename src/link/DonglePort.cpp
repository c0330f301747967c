/*
 * Opens the dongle's serial port, moves bytes through it and closes it, over one of two backends.
 * A path libserialport can look up is driven through its port and event set; any other path is
 * opened as a plain terminal descriptor. At most one backend is active, and a non-negative m_fd is
 * what sends read, write and waitReadable down the terminal path. The lock is taken before either
 * backend is tried and given back on each later failure and in close.
 */
#include "link/DonglePort.h"

#include <cerrno>
#include <fcntl.h>
#include <libserialport.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

int openPlainTerminal(const QString& path)
{
    // O_NONBLOCK makes a read or write that cannot proceed fail with EAGAIN, which read and write
    // below rely on; O_NOCTTY keeps the terminal from becoming the process's controlling one.
    return ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
}

// 57600 baud, 8 data bits, no parity, 1 stop bit, no flow control, raw: every byte passes
// unchanged, none is taken as XON/XOFF, line end or signal.
bool setDongleLine(int fd)
{
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        return false;
    cfmakeraw(&tio);
    cfsetispeed(&tio, B57600);
    cfsetospeed(&tio, B57600);
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    // cfmakeraw clears IXON but not IXOFF or IXANY.
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

} // namespace

DonglePort::~DonglePort()
{
    close();
}

bool DonglePort::open(const QString& path)
{
    close();
    m_lastOpenBusy = false;
    if (!m_lock.tryLock(path)) {
        m_lastOpenBusy = true;
        return false;
    }
    sp_port* port = nullptr;
    if (sp_get_port_by_name(path.toLocal8Bit().constData(), &port) != SP_OK) {
        m_fd = openPlainTerminal(path);
        if (m_fd < 0)
            m_lastOpenBusy = errno == EBUSY;
        // isatty turns away a path that opens but is no terminal, such as a regular file.
        if (m_fd < 0 || !isatty(m_fd) || !setDongleLine(m_fd)) {
            if (m_fd >= 0)
                ::close(m_fd);
            m_fd = -1;
            m_lock.unlock();
            return false;
        }
        m_name = path;
        return true;
    }
    if (sp_open(port, SP_MODE_READ_WRITE) != SP_OK) {
        m_lastOpenBusy = sp_last_error_code() == EBUSY;
        sp_free_port(port);
        m_lock.unlock();
        return false;
    }
    int fd = -1;
    // The descriptor still belongs to the libserialport port, so it stays out of m_fd and sp_close
    // is what closes it.
    if (sp_get_port_handle(port, &fd) != SP_OK || !setDongleLine(fd)) {
        sp_close(port);
        sp_free_port(port);
        m_lock.unlock();
        return false;
    }
    // The set may exist even when adding the port's events failed, hence the check before freeing
    // it.
    if (sp_new_event_set(&m_events) != SP_OK || sp_add_port_events(m_events, port, SP_EVENT_RX_READY) != SP_OK) {
        if (m_events)
            sp_free_event_set(m_events);
        m_events = nullptr;
        sp_close(port);
        sp_free_port(port);
        m_lock.unlock();
        return false;
    }
    m_port = port;
    m_name = path;
    return true;
}

void DonglePort::close()
{
    if (m_events) {
        sp_free_event_set(m_events);
        m_events = nullptr;
    }
    if (m_port) {
        sp_close(m_port);
        sp_free_port(m_port);
        m_port = nullptr;
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_lock.unlock();
    m_name.clear();
}

int DonglePort::read(uint8_t* data, int maxSize)
{
    if (!data || maxSize <= 0)
        return -1;
    if (m_fd >= 0) {
        const ssize_t n = ::read(m_fd, data, static_cast<size_t>(maxSize));
        if (n < 0)
            return (errno == EAGAIN || errno == EINTR) ? 0 : -1;
        return static_cast<int>(n);
    }
    if (!m_port)
        return -1;
    const int n = sp_nonblocking_read(m_port, data, static_cast<size_t>(maxSize));
    return n < 0 ? -1 : n;
}

int DonglePort::write(const uint8_t* data, int size, int timeoutMs)
{
    if (size < 0)
        return -1;
    if (size == 0)
        return 0;
    if (m_fd >= 0) {
        int written = 0;
        int waited = 0;
        while (written < size) {
            const ssize_t n = ::write(m_fd, data + written, static_cast<size_t>(size - written));
            if (n > 0) {
                written += static_cast<int>(n);
            } else if (n < 0 && (errno == EAGAIN || errno == EINTR) && waited < timeoutMs) {
                // Waits in steps of 10 ms: with timeoutMs 20 it polls twice, then gives up and
                // returns the bytes written so far, or -1 if there were none.
                pollfd pfd{m_fd, POLLOUT, 0};
                ::poll(&pfd, 1, 10);
                waited += 10;
            } else {
                return written > 0 ? written : -1;
            }
        }
        return written;
    }
    if (!m_port)
        return -1;
    const int n = sp_blocking_write(m_port, data, static_cast<size_t>(size), static_cast<unsigned>(timeoutMs));
    return n < 0 ? -1 : n;
}

bool DonglePort::waitReadable(int ms)
{
    if (m_fd >= 0) {
        pollfd pfd{m_fd, POLLIN, 0};
        // poll also returns above 0 for a hang-up or error alone, so POLLIN is tested.
        return ::poll(&pfd, 1, ms) > 0 && (pfd.revents & POLLIN);
    }
    if (!m_port || !m_events)
        return false;
    if (sp_input_waiting(m_port) > 0)
        return true;
    sp_wait(m_events, static_cast<unsigned>(ms));
    // sp_wait reports success on a timeout too, so the input count decides.
    return sp_input_waiting(m_port) > 0;
}
