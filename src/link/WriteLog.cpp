#include "link/WriteLog.h"

#include <atomic>
#include <memory>

namespace {
// Swapped atomically so a worker thread in the middle of a call keeps a valid writer
// while the GUI thread registers or clears one.
std::shared_ptr<const LogWriter> g_writer;
} // namespace

void setLogWriter(LogWriter writer)
{
    std::shared_ptr<const LogWriter> next;
    if (writer)
        next = std::make_shared<const LogWriter>(std::move(writer));
    std::atomic_store(&g_writer, next);
}

void clearLogWriter()
{
    std::atomic_store(&g_writer, std::shared_ptr<const LogWriter>());
}

void writeLog(const QString& text, int32_t level)
{
    const std::shared_ptr<const LogWriter> writer = std::atomic_load(&g_writer);
    if (writer)
        (*writer)(QString(text), level);
}
