#pragma once

#include "BleDongleSim.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Serves a BleDongleSim on a pseudo-terminal from a thread of its own: what the panel
// writes to the terminal goes to the simulated dongle, and the dongle's output comes back.
class BlePtyServer
{
public:
    explicit BlePtyServer(BleDongleSim& sim);
    ~BlePtyServer();
    BlePtyServer(const BlePtyServer&) = delete;
    BlePtyServer& operator=(const BlePtyServer&) = delete;

    // Opens the pseudo-terminal and starts serving; false when no terminal could be opened.
    bool start();
    void stop();
    const std::string& slavePath() const { return m_slavePath; }

    // Runs `f` on the simulator between two serving steps (the simulator is not thread-safe).
    void withSim(const std::function<void(BleDongleSim&)>& f);

private:
    void serve();

    BleDongleSim& m_sim;
    std::mutex m_mutex;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
};
