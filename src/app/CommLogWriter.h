#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

// Writes the communication log: one file per control unit and day in the chosen directory,
// lines held in memory while no unit with a known serial number is connected.
//
// Every call is serialised by the writer's own mutex, so the worker thread and the GUI thread
// may log at the same time. The writer takes no transport lock itself; the link probe it is
// given may take the main dialog's transport mutex (lock order: log first, then transport).
// Both are standard mutexes, which ThreadSanitizer sees: a QMutex locks inside Qt's
// uninstrumented library and looks to it like no lock at all.
class CommLogWriter
{
public:
    using Clock = std::function<QDateTime()>;
    using LinkProbe = std::function<bool()>;

    static constexpr qint64 kDefaultMaxFileSize = 52428800;
    static constexpr int32_t kLevelLimit = 10;
    // The file is closed and opened again after this many lines, counted across files.
    static constexpr int kReopenEvery = 1000;
    // While no unit answers, every connect attempt adds a held line; beyond this many the
    // oldest held lines are dropped.
    static constexpr int kMaxHeldLines = 10000;

    // logDirectory: the chosen directory (empty means the working directory). clock: the
    // source of the current date and time (the system clock when empty).
    explicit CommLogWriter(const QString& logDirectory = QString(), Clock clock = Clock(),
                           qint64 maxFileSize = kDefaultMaxFileSize);
    ~CommLogWriter();

    CommLogWriter(const CommLogWriter&) = delete;
    CommLogWriter& operator=(const CommLogWriter&) = delete;

    // Whether the current transport is connected. Without a probe the link counts as down.
    void setLinkProbe(LinkProbe probe);

    // "Write Log": readable from any thread.
    void setEnabled(bool on) { enabled.store(on); }
    bool isEnabled() const { return enabled.load(); }

    // Writes (or holds) one line. CR and LF are removed from the text.
    void writeLine(const QString& text, int32_t level);

    // Stores the connected unit's serial number once per connection: ignored while a number
    // is already known (until the link is seen down).
    bool takeSerialNumber(uint32_t serial);
    // Takes the serial number from a "VR1" answer (field 2, hexadecimal).
    bool takeVersionSentence(const QString& sentence);
    uint32_t serialNumber() const;
    bool serialNumberKnown() const;

    // The link went down (the main dialog's status report): the unit's number is forgotten and
    // its file closed, whether or not logging is on.
    void linkLost();

    QString logDirectory() const;
    void setLogDirectory(const QString& directory);

    // Path of the file that is open now; empty when none is.
    QString currentFilePath() const;

    static QString fileName(uint32_t serial, const QDate& date, int index);
    // True for a line that carries a password sentence; such lines are never written or held.
    static bool isSecret(const QString& text);

private:
    struct HeldLine
    {
        QByteArray bytes;
        int owner; // 0: logged while no unit was connected; else the connection it came from
    };

    QDateTime now() const;
    void observeLink(bool connected);
    void prepareFile(const QDate& today);
    void openFile(const QString& path);
    void closeFile();
    qint64 fileSize() const;
    void writeBytes(const QByteArray& bytes);
    void writeFormatted(const QByteArray& line);
    void hold(const QByteArray& line, int owner);
    QString buildPath(const QDate& date) const;

    mutable std::mutex mutex;
    Clock clock;
    LinkProbe linkProbe;
    std::atomic<bool> enabled{true};

    uint32_t serial = 0;
    int32_t linesSinceReopen = 0;
    int32_t fileIndex = 0;
    qint64 maxFileSize;
    bool known = false;
    bool rolloverPending = false;
    QList<HeldLine> heldLines;
    QString logDir;
    QString activeDir;
    QDate fileDate;
    int fd = -1;
    QString openPath;

    bool linkSeenUp = false;
    int connectionEpoch = 0;
};
