// Opens a wrong file of gigabytes without a line feed (sparse, made in a temporary folder) as
// a CAN-device firmware file, the way the user does it with "Open" on the CAN devices tab,
// and prints for each kind how long the window was held and how much the peak resident size
// grew, with the message the user is shown. The kinds: a file that is all zero bytes, and
// one whose header is right and whose first record never ends.
//
//   build/bench/can-firmware-refusal [GiB]      (default 2)
#include "link/Communicator.h"
#include "link/bind/CSntcMap.h"
#include "update/UpdatePage.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The process's peak resident size in KiB (VmHWM), 0 when unknown.
long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double gib = argc > 1 ? QByteArray(argv[1]).toDouble() : 2.0;
    if (gib <= 0) {
        std::fprintf(stderr, "usage: can-firmware-refusal [GiB]\n");
        return 2;
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "can-firmware-refusal: no temporary folder\n");
        return 1;
    }

    CSntcMap map;
    Communicator link;
    UpdatePage page(&map, &link);
    const struct
    {
        const char* name;
        QByteArray start;
    } kinds[] = {{"all zero bytes", QByteArray()}, {"endless first record", "$0009$0015$0000\r\n:"}};
    const qint64 size = qint64(gib * 1024 * 1024 * 1024);
    std::printf("file size %lld bytes, no line feed after the start\n", static_cast<long long>(size));
    for (const auto& kind : kinds) {
        const QString path = dir.filePath(QStringLiteral("wrong.hex"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(kind.start) != kind.start.size() ||
            !file.resize(size)) {
            std::fprintf(stderr, "can-firmware-refusal: cannot make %s\n", qPrintable(path));
            return 1;
        }
        file.close();

        MessageBox::resetRecord();
        FileDialog::setNextFileName(path);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        const long peakBefore = peakResidentKiB();
        QElapsedTimer clock;
        clock.start();
        page.slotCanDevicesOpenFirmware();
        const qint64 ms = clock.elapsed();
        const long grown = peakResidentKiB() - peakBefore;
        std::printf("%-22s window held %6lld ms, peak resident +%ld KiB, message: %s\n", kind.name,
                    static_cast<long long>(ms), grown, qPrintable(MessageBox::lastText()));
        MessageBox::clearAnswers();
    }
    return 0;
}
