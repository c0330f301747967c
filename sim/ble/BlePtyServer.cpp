/*
 * Moves bytes between a pseudo-terminal and the dongle simulator on a worker thread. Each round of
 * serve() feeds pending input to the simulator, advances its clock by the real time passed and
 * writes out what it produced, all under one mutex. withSim() takes the same mutex, so a caller
 * gets in between rounds. stop() joins the thread before the descriptors go, and start() can then
 * be called again.
 */
#include "BlePtyServer.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

BlePtyServer::BlePtyServer(BleDongleSim& sim) : m_sim(sim) {}

BlePtyServer::~BlePtyServer()
{
    stop();
}

bool BlePtyServer::start()
{
    if (m_master >= 0)
        return true;
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        return false;
    // The server keeps its own end of the slave open, so the master never sees a hang-up
    // while no panel has the port open.
    termios tio{};
    // Raw mode keeps the terminal from echoing the dongle's output back as input or translating
    // bytes of the binary stream.
    tcgetattr(m_slave, &tio);
    cfmakeraw(&tio);
    tcsetattr(m_slave, TCSANOW, &tio);
    // serve() relies on this: its read loop ends when a read finds nothing, and a full terminal
    // shows up as EAGAIN instead of blocking with the mutex held.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_slavePath = name;
    m_stop = false;
    m_thread = std::thread([this] { serve(); });
    return true;
}

void BlePtyServer::stop()
{
    // The order matters: the thread uses m_master without checking it, so it has to be joined
    // before the descriptor is closed.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
}

void BlePtyServer::withSim(const std::function<void(BleDongleSim&)>& f)
{
    // The mutex is not recursive, so `f` must not call withSim() again. The call can wait while a
    // round is held up by a full terminal.
    std::lock_guard<std::mutex> lock(m_mutex);
    f(m_sim);
}

void BlePtyServer::serve()
{
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    uint8_t buffer[512];
    while (!m_stop) {
        pollfd pfd{m_master, POLLIN, 0};
        ::poll(&pfd, 1, 5);
        std::lock_guard<std::mutex> lock(m_mutex);
        for (;;) {
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            m_sim.input(buffer, static_cast<int>(n));
        }
        const auto now = Clock::now();
        const int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count());
        // `last` stays put while less than a millisecond has passed, so short rounds add up: three
        // of 0.4 ms give 0, 0 and then 1.
        if (ms > 0) {
            last = now;
            m_sim.advance(ms);
        }
        while (m_sim.hasOutput()) {
            const std::vector<uint8_t> out = m_sim.takeOutput();
            size_t pos = 0;
            // Counted over one whole piece of output and not reset by progress: after 199 waits of
            // about 1 ms the rest of the piece is dropped.
            int stalls = 0;
            while (pos < out.size() && !m_stop) {
                const ssize_t w = ::write(m_master, out.data() + pos, out.size() - pos);
                if (w > 0) {
                    pos += static_cast<size_t>(w);
                } else if (w < 0 && errno == EAGAIN && ++stalls < 200) {
                    ::usleep(1000); // nobody reads the terminal yet; wait a little, then drop
                } else {
                    break;
                }
            }
            if (m_sim.hasOutput())
                ::usleep(300); // let split pieces reach the reader as pieces
        }
    }
}
