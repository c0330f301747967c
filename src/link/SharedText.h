#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <mutex>

// A text that one thread writes while others read it (the worker rewrites the unit's version
// sentence at every handshake while the pages read it). Every access takes a lock and hands
// out a copy, so a reader never sees a string in the middle of being replaced. Reads keep
// the look of a QString member: it converts to QString and offers the few read-only calls
// the program uses on it.
//
// Why a wrapper and not a QString member read and written by two threads: QString's own code
// (assignment, append, clear) runs inside Qt's library, which ThreadSanitizer does not see,
// so a race on such a member would go unreported. Here each thread holds its own QString
// object and only this standard mutex is shared; the copies share their characters through
// Qt's atomic count, and nobody writes shared characters in place (Qt copies them first).
class SharedText
{
public:
    SharedText() = default;
    SharedText(const SharedText&) = delete;
    SharedText& operator=(const SharedText&) = delete;

    SharedText& operator=(const QString& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_text = text;
        return *this;
    }

    QString get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_text;
    }
    operator QString() const { return get(); }

    QStringList split(QChar separator) const { return get().split(separator); }
    QString section(QChar separator, int start, int end = -1) const { return get().section(separator, start, end); }
    bool startsWith(QLatin1String prefix) const { return get().startsWith(prefix); }
    bool startsWith(const QString& prefix) const { return get().startsWith(prefix); }
    bool endsWith(const QString& suffix) const { return get().endsWith(suffix); }
    bool contains(QLatin1String text) const { return get().contains(text); }
    bool contains(const QString& text) const { return get().contains(text); }
    bool isEmpty() const { return get().isEmpty(); }
    void clear() { *this = QString(); }

    bool operator==(const QString& other) const { return get() == other; }
    bool operator!=(const QString& other) const { return get() != other; }
    bool operator==(QLatin1String other) const { return get() == other; }
    bool operator!=(QLatin1String other) const { return get() != other; }

private:
    mutable std::mutex m_mutex;
    QString m_text;
};

// The same for bytes: one thread hands them over, another takes its own copy (the page hands
// the transport a firmware image that the worker then sends).
class SharedBytes
{
public:
    SharedBytes() = default;
    SharedBytes(const SharedBytes&) = delete;
    SharedBytes& operator=(const SharedBytes&) = delete;

    SharedBytes& operator=(const QByteArray& bytes)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bytes = bytes;
        return *this;
    }

    QByteArray get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bytes;
    }
    bool isEmpty() const { return get().isEmpty(); }
    void clear() { *this = QByteArray(); }

private:
    mutable std::mutex m_mutex;
    QByteArray m_bytes;
};
