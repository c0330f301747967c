// libFuzzer target: what the control unit answers during a firmware transfer (its version
// replies, the bootloader's prompt among whatever a restart prints, the acknowledgement
// bytes), through the transport's transfer with every wait shortened to nothing. The first
// byte picks the read size; the rest is the unit's output in the order the port gives it.
#include "link/Communicator.h"
#include "link/LinkTiming.h"

#include <QThread>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

class ScriptedPort : public Communicator
{
public:
    ScriptedPort(const uint8_t* data, size_t size, size_t chunk) : m_data(data), m_size(size), m_chunk(chunk) {}

    void close() override {}
    void setTimeout(long) override {}
    void setFlowControl(FlowType) override {}
    void flush() override {}
    qint64 write(const char*, qint64 size) override { return size; }
    qint64 read(char* data, qint64 maxSize) override
    {
        if (maxSize < 0)
            __builtin_trap();
        const size_t n = take(static_cast<size_t>(maxSize));
        std::memcpy(data, m_data + m_pos - n, n);
        return static_cast<qint64>(n);
    }
    QByteArray readAll() override
    {
        const size_t n = take(m_chunk);
        return QByteArray(reinterpret_cast<const char*>(m_data + m_pos - n), static_cast<int>(n));
    }

private:
    size_t take(size_t most)
    {
        size_t n = m_size - m_pos < m_chunk ? m_size - m_pos : m_chunk;
        n = n < most ? n : most;
        m_pos += n;
        return n;
    }
    const uint8_t* m_data;
    size_t m_size;
    size_t m_chunk;
    size_t m_pos = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const bool quick = [] {
        LinkTiming t;
        t.bootQueryWaitMs = 0;
        t.bootRestartWaitMs = 0;
        t.bootPromptWaitMs = 0;
        t.bootAckBudgetMs = 0;
        t.writeTimeoutMs = 0;
        t.flushTimeoutMs = 0;
        LinkTiming::overrideForTests(t);
        return true;
    }();
    (void)quick;
    // The transport lives in a thread that never runs: the sentences it sends are queued and
    // the pauses between them are not slept.
    static QThread elsewhere;

    // Three records, as an update page hands them over.
    static QByteArray image = QByteArray::fromHex("0003AABBCC0000000401020304");
    ScriptedPort port(data + 1, size - 1, (data[0] % 64) + 1);
    port.moveToThread(&elsewhere);
    port.connected = true;
    port.firmwareImage = image;
    port.firmwareUpdateRequested = true;
    port.updateFirmware();
    if (port.firmwareUpdateRunning || port.firmwareUpdateRequested || port.lineLength < 0 ||
        port.lineLength > Communicator::kLineBufferSize)
        __builtin_trap();
    return 0;
}
