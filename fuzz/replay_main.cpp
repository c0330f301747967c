// Feeds files to a fuzz target's entry point without libFuzzer, so the normal build replays
// the seeds and every saved regression input on each test run. Arguments are files or
// folders (every file in them, in name order). Fails when an argument is missing or holds
// no input at all: a replay that feeds nothing guards nothing.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool feed(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // An empty input is passed as libFuzzer passes it: a valid pointer and no bytes.
    static const uint8_t none = 0;
    LLVMFuzzerTestOneInput(bytes.isEmpty() ? &none : reinterpret_cast<const uint8_t*>(bytes.constData()),
                           static_cast<size_t>(bytes.size()));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    int fed = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        const QFileInfo info(arg);
        if (info.isDir()) {
            const QStringList names = QDir(arg).entryList(QDir::Files, QDir::Name);
            for (const QString& name : names) {
                if (!feed(QDir(arg).filePath(name)))
                    return 1;
                ++fed;
            }
        } else if (info.isFile()) {
            if (!feed(arg))
                return 1;
            ++fed;
        } else {
            std::fprintf(stderr, "no such input: %s\n", qPrintable(arg));
            return 1;
        }
    }
    std::printf("%d inputs replayed\n", fed);
    return fed > 0 ? 0 : 1;
}
