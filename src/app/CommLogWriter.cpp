#include "app/CommLogWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Upper bound of the suffix search over files that are already above the size limit.
constexpr int kMaxSuffixSearch = 10000;

} // namespace

CommLogWriter::CommLogWriter(const QString& logDirectory, Clock clockSource, qint64 maxSize)
    : clock(std::move(clockSource)), maxFileSize(maxSize), logDir(logDirectory), activeDir(logDirectory)
{
    fileDate = now().date();
}

CommLogWriter::~CommLogWriter()
{
    std::lock_guard<std::mutex> lock(mutex);
    closeFile();
}

void CommLogWriter::setLinkProbe(LinkProbe probe)
{
    std::lock_guard<std::mutex> lock(mutex);
    linkProbe = std::move(probe);
}

QDateTime CommLogWriter::now() const
{
    return clock ? clock() : QDateTime::currentDateTime();
}

QString CommLogWriter::fileName(uint32_t serialNumber, const QDate& date, int index)
{
    if (index == 0)
        return QString::asprintf("BMS_SN%u_%04i%02i%02i.log", serialNumber, date.year(), date.month(), date.day());
    return QString::asprintf("BMS_SN%u_%04i%02i%02i_%01i.log", serialNumber, date.year(), date.month(), date.day(),
                             index);
}

bool CommLogWriter::isSecret(const QString& text)
{
    // Login and password-change sentences carry passwords, whichever way they travel and
    // whatever framing surrounds them ("<-" when sent, "x>...<x" when malformed).
    return text.contains(QLatin1String("PW1"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("PW2"), Qt::CaseInsensitive);
}

// Keeps track of connections so that lines held during one connection never reach the file of
// another unit: when a connection ends before its unit's number was known, its lines go.
void CommLogWriter::observeLink(bool connected)
{
    if (connected && !linkSeenUp) {
        linkSeenUp = true;
        ++connectionEpoch;
    } else if (!connected && linkSeenUp) {
        linkSeenUp = false;
        const int ended = connectionEpoch;
        for (int i = heldLines.size() - 1; i >= 0; --i) {
            if (heldLines.at(i).owner == ended)
                heldLines.removeAt(i);
        }
    }
}

void CommLogWriter::writeLine(const QString& text, int32_t level)
{
    std::lock_guard<std::mutex> lock(mutex);
    const bool connected = linkProbe ? linkProbe() : false;
    const QDate today = now().date();

    QString clean = text;
    clean.remove(QLatin1Char('\r'));
    clean.remove(QLatin1Char('\n'));
    const bool accepted = level <= kLevelLimit && !isSecret(clean);
    const bool on = enabled.load();

    auto format = [&]() {
        const QTime t = now().time();
        QByteArray line = QString::asprintf("%02i:%02i:%02i.%03i,%1i,", t.hour(), t.minute(), t.second(), t.msec(),
                                            static_cast<int>(level))
                              .toLatin1();
        line += clean.toLatin1();
        line += "\r\n";
        return line;
    };

    // A loss line logged once the link is already down still belongs to the unit that has
    // just gone: it closes that unit's file, or goes with that unit's held lines.
    const bool lossLine = !connected && linkSeenUp && clean.startsWith(QLatin1String("Lost connection to BMS"));
    if (!connected) {
        if (known && lossLine) {
            if (on) {
                prepareFile(today);
                if (accepted && fd >= 0)
                    writeFormatted(format());
            }
            known = false;
            closeFile();
            observeLink(false);
            return;
        }
        known = false;
        closeFile();
        observeLink(false);
        if (lossLine)
            return;
    } else {
        observeLink(true);
    }

    if (!on)
        return;

    prepareFile(today);
    if (!accepted)
        return;

    const QByteArray line = format();
    if (fd >= 0)
        writeFormatted(line);
    else
        hold(line, connected ? connectionEpoch : 0);
}

void CommLogWriter::hold(const QByteArray& line, int owner)
{
    heldLines.append(HeldLine{line, owner});
    while (heldLines.size() > kMaxHeldLines)
        heldLines.removeFirst();
}

// Opens the file the next line belongs in, when a new one is needed and the unit is known.
void CommLogWriter::prepareFile(const QDate& today)
{
    const bool needed = fileDate != today || fd < 0 || logDir != activeDir || rolloverPending;
    if (!needed || !known)
        return;

    closeFile();
    activeDir = logDir;
    if (fileDate != today)
        fileIndex = 0;
    rolloverPending = false;
    if (activeDir.isEmpty() || !QFileInfo(activeDir).isDir()) {
        activeDir = QDir::currentPath();
        logDir = activeDir;
    }

    for (int search = 0;; ++search) {
        openFile(buildPath(today));
        // A day's file may already be full from an earlier run: with lines waiting, move on
        // to the next suffix instead of growing it further.
        if (fd >= 0 && fileSize() > maxFileSize && !heldLines.isEmpty() && search < kMaxSuffixSearch) {
            ++fileIndex;
            closeFile();
            continue;
        }
        break;
    }

    if (fd < 0)
        return; // lines stay held; the next line tries again
    fileDate = today;
    for (const HeldLine& held : qAsConst(heldLines))
        writeBytes(held.bytes);
    heldLines.clear();
}

QString CommLogWriter::buildPath(const QDate& date) const
{
    QString path = activeDir;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + fileName(serial, date, fileIndex);
}

void CommLogWriter::openFile(const QString& path)
{
    closeFile();
    const QByteArray native = QFile::encodeName(path);
    // Never follow a symbolic link planted under the log file's name, and never block on a
    // FIFO put there: only a regular file is written. The mode is left to the umask.
    int handle = ::open(native.constData(),
                        O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (handle < 0)
        return;
    struct stat st;
    if (::fstat(handle, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(handle);
        return;
    }
    const int flags = ::fcntl(handle, F_GETFL);
    if (flags != -1)
        ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK);
    fd = handle;
    openPath = path;
}

void CommLogWriter::closeFile()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    openPath.clear();
}

qint64 CommLogWriter::fileSize() const
{
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return 0;
    return static_cast<qint64>(st.st_size);
}

void CommLogWriter::writeBytes(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // write errors are not reported; the next line tries again
        data += n;
        left -= n;
    }
}

void CommLogWriter::writeFormatted(const QByteArray& line)
{
    writeBytes(line);
    if (linesSinceReopen + 1 > kReopenEvery - 1) {
        linesSinceReopen = 0;
        const QString path = openPath;
        closeFile();
        openFile(path);
    } else {
        ++linesSinceReopen;
    }
    if (fd >= 0 && fileSize() > maxFileSize) {
        rolloverPending = true;
        ++fileIndex;
    }
}

bool CommLogWriter::takeSerialNumber(uint32_t serialNumber)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (known)
        return false;
    serial = serialNumber;
    known = true;
    return true;
}

bool CommLogWriter::takeVersionSentence(const QString& sentence)
{
    if (!sentence.startsWith(QLatin1String("VR1")))
        return false;
    const QStringList fields = sentence.split(QLatin1Char(','));
    bool ok = false;
    uint32_t number = fields.size() > 2 ? fields.at(2).toUInt(&ok, 16) : 0;
    if (!ok)
        number = 0;
    return takeSerialNumber(number);
}

uint32_t CommLogWriter::serialNumber() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return serial;
}

bool CommLogWriter::serialNumberKnown() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return known;
}

void CommLogWriter::linkLost()
{
    std::lock_guard<std::mutex> lock(mutex);
    known = false;
    closeFile();
    // A transport that has already connected again keeps what it logged since.
    const bool connected = linkProbe ? linkProbe() : false;
    if (!connected)
        observeLink(false);
}

QString CommLogWriter::logDirectory() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return logDir;
}

void CommLogWriter::setLogDirectory(const QString& directory)
{
    std::lock_guard<std::mutex> lock(mutex);
    logDir = directory;
}

QString CommLogWriter::currentFilePath() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return openPath;
}
