/*
 * Opens a serial device or pseudo-terminal, sets its line parameters and moves bytes without
 * blocking. A successful open holds the port lock and a descriptor, from libserialport or straight
 * from the device node; whether m_sp is set then decides which calls read, write, configure and
 * close, while m_fd serves polling and the output count either way. The open device is guarded by
 * a recursive mutex, because open calls close and applySettings, and readAll calls read, with it
 * already held. A second descriptor, an event counter, lets wake end a wait that runs without that
 * mutex.
 */
#include "link/SerialPort.h"

#include "link/LinkTiming.h"

#include <QElapsedTimer>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <libserialport.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

speed_t toSpeed(BaudRateType rate)
{
    switch (rate) {
    case BAUD9600:
        return B9600;
    case BAUD19200:
        return B19200;
    case BAUD38400:
        return B38400;
    case BAUD57600:
        return B57600;
    case BAUD115200:
        return B115200;
    }
    // A value outside the enum falls back to the same rate m_baud starts with.
    return B57600;
}

} // namespace

// Non-blocking, so that when two waits see the same wake, the one that reads the counter second
// gets an error instead of hanging.
SerialPort::SerialPort() : m_wakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

SerialPort::~SerialPort()
{
    close();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

bool SerialPort::waitForInput(int ms)
{
    int fd = -1;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        fd = m_fd;
    }
    if (fd < 0)
        return false;
    // The port's lock is not held while waiting: a write or a close from another thread goes
    // ahead, and a closed device only ends the wait early.
    pollfd fds[2] = {{fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    // Without an event counter only the port is polled, and wake has no effect. A negative ms
    // becomes 0, because poll would take it as "wait for ever".
    const int ready = ::poll(fds, m_wakeFd >= 0 ? 2 : 1, std::max(0, ms));
    if (ready <= 0)
        return false;
    if (m_wakeFd >= 0 && (fds[1].revents & POLLIN)) {
        uint64_t count = 0;
        // Reading sets the counter back to zero, so several wakes before a wait count as one. Left
        // unread, it would end each later wait at once.
        if (::read(m_wakeFd, &count, sizeof count) < 0)
            count = 0; // already taken by another wait
    }
    // Hang-up and error flags count as well as input, so the caller goes on to read and learns
    // there that the port is gone. If a wake and input arrive together, the wake is used up and
    // the result is still true.
    return fds[0].revents != 0;
}

void SerialPort::wake()
{
    if (m_wakeFd < 0)
        return;
    const uint64_t one = 1;
    if (::write(m_wakeFd, &one, sizeof one) < 0)
        return; // the counter is full: a wake is pending anyway
}

bool SerialPort::open(QIODevice::OpenMode mode)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Reopening gives up the old device and its lock first, even if the new attempt then fails.
    close();
    if (m_name.isEmpty() || !m_lock.tryLock(m_name))
        return false;

    const QByteArray path = m_name.toLocal8Bit();
    sp_mode spMode = SP_MODE_READ_WRITE;
    int flags = O_RDWR;
    if ((mode & QIODevice::ReadWrite) == QIODevice::ReadOnly) {
        spMode = SP_MODE_READ;
        flags = O_RDONLY;
    } else if ((mode & QIODevice::ReadWrite) == QIODevice::WriteOnly) {
        spMode = SP_MODE_WRITE;
        flags = O_WRONLY;
    }

    sp_port* sp = nullptr;
    if (sp_get_port_by_name(path.constData(), &sp) == SP_OK) {
        if (sp_open(sp, spMode) == SP_OK && sp_get_port_handle(sp, &m_fd) == SP_OK) {
            m_sp = sp;
        } else {
            sp_free_port(sp);
            m_fd = -1;
        }
    } else {
        // Not a device libserialport knows (a pseudo-terminal): open the node itself.
        const int fd = ::open(path.constData(), flags | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        // An ordinary file or other node that is no terminal is turned away here, as line settings
        // mean nothing on it.
        if (fd >= 0 && isatty(fd)) {
            m_fd = fd;
        } else if (fd >= 0) {
            ::close(fd);
        }
    }
    if (m_fd < 0 || !applySettings()) {
        // Also gives back the port lock taken above, so a failed open does not keep other links
        // out.
        close();
        return false;
    }
    return true;
}

bool SerialPort::isOpen() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_fd >= 0;
}

void SerialPort::close()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // With m_sp set, the descriptor belongs to libserialport and sp_close closes it; closing m_fd
    // as well would close the number twice. The port lock goes last, after the device is let go.
    if (m_sp) {
        sp_close(m_sp);
        sp_free_port(m_sp);
        m_sp = nullptr;
    } else if (m_fd >= 0) {
        ::close(m_fd);
    }
    m_fd = -1;
    m_lock.unlock();
}

bool SerialPort::applySettings()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_fd < 0)
        return false;
    if (!m_sp)
        return applyTermios();
    sp_parity parity = SP_PARITY_NONE;
    if (m_parity == PAR_ODD)
        parity = SP_PARITY_ODD;
    else if (m_parity == PAR_EVEN)
        parity = SP_PARITY_EVEN;
    sp_flowcontrol flow = SP_FLOWCONTROL_NONE;
    if (m_flow == FLOW_XONXOFF)
        flow = SP_FLOWCONTROL_XONXOFF;
    else if (m_flow == FLOW_HARDWARE)
        flow = SP_FLOWCONTROL_RTSCTS;
    // Baud rate and data bits pass straight through because their enum values are the real
    // numbers; STOP_2 has the value 1 and needs translating. The chain stops at the first refusal,
    // leaving the settings before it in force.
    return sp_set_baudrate(m_sp, m_baud) == SP_OK && sp_set_bits(m_sp, m_dataBits) == SP_OK &&
           sp_set_parity(m_sp, parity) == SP_OK && sp_set_stopbits(m_sp, m_stopBits == STOP_2 ? 2 : 1) == SP_OK &&
           sp_set_flowcontrol(m_sp, flow) == SP_OK;
}

bool SerialPort::applyTermios()
{
    termios tio{};
    if (tcgetattr(m_fd, &tio) != 0)
        return false;
    // Raw mode switches off echo, line buffering and CR/LF translation, so the bytes of a sentence
    // arrive as sent. It also selects 8 data bits and no parity, which is why the stored settings
    // are put in afterwards.
    cfmakeraw(&tio);
    cfsetispeed(&tio, toSpeed(m_baud));
    cfsetospeed(&tio, toSpeed(m_baud));
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    // CLOCAL ignores the modem control lines, so a missing carrier does not matter; CREAD turns
    // the receiver on.
    tio.c_cflag |= CLOCAL | CREAD;
    switch (m_dataBits) {
    case DATA_5:
        tio.c_cflag |= CS5;
        break;
    case DATA_6:
        tio.c_cflag |= CS6;
        break;
    case DATA_7:
        tio.c_cflag |= CS7;
        break;
    case DATA_8:
        tio.c_cflag |= CS8;
        break;
    }
    if (m_parity != PAR_NONE)
        tio.c_cflag |= PARENB | (m_parity == PAR_ODD ? PARODD : 0);
    if (m_stopBits == STOP_2)
        tio.c_cflag |= CSTOPB;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (m_flow == FLOW_XONXOFF)
        tio.c_iflag |= IXON | IXOFF;
    else if (m_flow == FLOW_HARDWARE)
        tio.c_cflag |= CRTSCTS;
    // With both at 0, a terminal read returns 0 at once when nothing is there, the same count as
    // at end of file. That is why read polls first.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    return tcsetattr(m_fd, TCSANOW, &tio) == 0;
}

// Like the setters below, this stores the value even while the port is closed; applySettings then
// does nothing and the next open uses it. On an open port all the line settings are sent again,
// not just the changed one.
void SerialPort::setBaudRate(BaudRateType rate)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_baud = rate;
    applySettings();
}

void SerialPort::setDataBits(DataBitsType bits)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_dataBits = bits;
    applySettings();
}

void SerialPort::setParity(ParityType parity)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_parity = parity;
    applySettings();
}

void SerialPort::setStopBits(StopBitsType bits)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_stopBits = bits;
    applySettings();
}

void SerialPort::setFlowControl(FlowType flow)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_flow = flow;
    applySettings();
}

qint64 SerialPort::read(char* data, qint64 maxSize)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_fd < 0)
        return -1;
    // Must come before the read: a zero-length read returns 0, which would be taken for end of
    // file below.
    if (maxSize <= 0)
        return 0;
    pollfd pfd{m_fd, POLLIN, 0};
    const int ready = ::poll(&pfd, 1, 0);
    if (ready < 0)
        return errno == EINTR ? 0 : -1;
    const bool hungUp = pfd.revents & (POLLHUP | POLLERR | POLLNVAL);
    // Input is tested before the hang-up, so bytes that arrived before the far end closed are
    // still handed out; the loss is reported once they are used up.
    if (!(pfd.revents & POLLIN))
        return hungUp ? -1 : 0;
    qint64 n;
    if (m_sp) {
        n = sp_nonblocking_read(m_sp, data, static_cast<size_t>(maxSize));
    } else {
        n = ::read(m_fd, data, static_cast<size_t>(maxSize));
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            n = hungUp ? -1 : 0;
    }
    // Readable but nothing to read is end of file on a terminal: the device is gone.
    if (n == 0)
        return -1;
    return n < 0 ? -1 : n;
}

qint64 SerialPort::write(const char* data, qint64 size)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_fd < 0)
        return -1;
    if (size <= 0)
        return 0;
    // Never waits: with the output held back (XOFF from the unit, a full output buffer) the
    // port takes what it can, possibly nothing, and the caller keeps the rest.
    if (m_sp) {
        const int n = sp_nonblocking_write(m_sp, data, static_cast<size_t>(size));
        return n < 0 ? -1 : n;
    }
    // Repeats only when a signal interrupts the write. A partial count is returned as it is: if 12
    // of 40 bytes fit, the result is 12.
    for (;;) {
        const ssize_t n = ::write(m_fd, data, static_cast<size_t>(size));
        if (n >= 0)
            return n;
        if (errno == EINTR)
            continue;
        // A full output buffer gives 0, so the caller can try again later; other errors give -1.
        return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    }
}

QByteArray SerialPort::readAll()
{
    // Held across all the chunks, so a read in another thread cannot take bytes from the middle.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    QByteArray all;
    char chunk[512];
    for (;;) {
        const qint64 n = read(chunk, sizeof chunk);
        // Ends on "nothing more" and on a lost port alike. 1200 waiting bytes come as 512, 512 and
        // 176; after a loss, what was collected is still returned and the next read reports it.
        if (n <= 0)
            break;
        all.append(chunk, static_cast<int>(n));
    }
    return all;
}

void SerialPort::flush()
{
    // Kept through the whole wait, so reads, writes and a close in other threads wait until flush
    // returns.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_fd < 0)
        return;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        int pending = 0;
        // Counts the bytes still in the driver's output queue; a device that cannot answer ends
        // the wait at once.
        if (ioctl(m_fd, TIOCOUTQ, &pending) != 0 || pending <= 0)
            return;
        // While XOFF holds the output back the count may never fall to zero, so the time limit is
        // what ends the loop then.
        if (clock.elapsed() >= LinkTiming::current().flushTimeoutMs)
            return;
        QThread::msleep(1);
    }
}
