// Moves a 128 KiB firmware image into the simulated unit's bootloader, with the line
// throttled to 57600 baud 8N1 (5760 bytes/s), and prints how much of that rate the
// transfer achieves. The last line is the share of the line rate in percent.
#include "../BenchCommunicator.h"
#include "bms/BmsSimulator.h"
#include "link/Communicator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr int kLineRate = 5760;
constexpr int kImageBytes = 128 * 1024;
constexpr int kPayload = 254; // records of 256 bytes on the wire

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BmsSimConfig config;
    config.firmware = QStringLiteral("boot");
    BmsSimulator sim(config);
    if (!sim.start()) {
        std::fprintf(stderr, "bootloader-throughput: no pseudo-terminal\n");
        return 1;
    }
    qputenv("VOSK_EXTRA_PORTS", sim.slavePath().toLocal8Bit());
    sim.setLineRate(kLineRate);

    QByteArray image;
    while (image.size() + kPayload + 2 <= kImageBytes) {
        image.append(static_cast<char>(kPayload >> 8)).append(static_cast<char>(kPayload & 0xFF));
        for (int i = 0; i < kPayload; ++i)
            image.append(static_cast<char>((image.size() * 31) & 0xFF));
    }
    if (image.size() + 2 < kImageBytes) {
        // One short record fills the image to 128 KiB exactly.
        const int rest = kImageBytes - image.size() - 2;
        image.append(static_cast<char>(rest >> 8)).append(static_cast<char>(rest & 0xFF));
        image.append(QByteArray(rest, 'x'));
    }

    BenchCommunicator comm(sim.slavePath());
    if (!comm.connectToBms()) {
        std::fprintf(stderr, "bootloader-throughput: the simulated unit did not answer\n");
        return 1;
    }
    QElapsedTimer clock;
    qint64 startNs = -1;
    qint64 endNs = -1;
    int last = 0;
    QObject::connect(
        &comm, &CommunicatorBase::sigFirmwareUpdateProgress, &comm,
        [&](int progress, int stage) {
            if (stage != 1)
                return;
            last = progress;
            if (startNs < 0)
                startNs = clock.nsecsElapsed();
            endNs = clock.nsecsElapsed();
        },
        Qt::DirectConnection);
    clock.start();
    comm.requestFirmwareUpdate(&image);
    const bool ok = comm.updateFirmware();
    sim.stop();
    if (!ok || last != 100 || startNs < 0) {
        std::fprintf(stderr, "bootloader-throughput: transfer failed (progress %d)\n", last);
        return 1;
    }
    const double seconds = (endNs - startNs) / 1e9;
    const double rate = image.size() / seconds;
    std::printf("image: %d bytes in %d-byte records\n", static_cast<int>(image.size()), kPayload + 2);
    std::printf("transfer: %.2f s\n", seconds);
    std::printf("achieved: %.0f bytes/s of %d bytes/s\n", rate, kLineRate);
    std::printf("%.1f%%\n", rate * 100.0 / kLineRate);
    return 0;
}
