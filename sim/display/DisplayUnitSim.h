#pragma once

#include "display/DisplayUnitModel.h"
#include "external/DisplayPacketCodec.h"

#include <QObject>
#include <QTimer>

class QSocketNotifier;

// A display unit on a pseudo-terminal: the panel opens the slave side (its path is
// portPath()) like a USB serial port, and this object answers on the master side through a
// DisplayUnitModel. Event driven: idle, it costs nothing.
class DisplayUnitSim : public QObject
{
    Q_OBJECT

public:
    explicit DisplayUnitSim(QObject* parent = nullptr);
    ~DisplayUnitSim() override;

    // Opens a new pseudo-terminal; false (with errorString()) when the system refuses one.
    bool start();
    // Closes the pseudo-terminal, as if the unit were unplugged: its device node vanishes.
    void unplug();
    bool isRunning() const { return m_master >= 0; }
    QString portPath() const { return m_path; }
    QString errorString() const { return m_error; }

    DisplayUnitModel& unit() { return m_unit; }
    const DisplayUnitModel& unit() const { return m_unit; }
    // Sends bytes of one's own making to the panel (for tests of odd streams).
    void sendRaw(const QByteArray& bytes);
    // Sends a debug text (0xC0) now, as the unit's firmware does when it has something to say.
    void sendDebugText(const QByteArray& text);

signals:
    // A well-formed frame arrived (after the unit has answered it).
    void frameReceived(quint8 type);

private:
    void onReadable();
    void send(const DisplayUnitModel::Output& output);
    void writeNow(const QByteArray& bytes);
    void dripOneByte();

    DisplayUnitModel m_unit;
    displaypacket::FrameReader m_reader;
    int m_master = -1;
    int m_slave = -1; // kept open so the master never sees a hang-up while the panel is away
    QString m_path;
    QString m_error;
    QSocketNotifier* m_notifier = nullptr;
    QByteArray m_drip;
    QTimer m_dripTimer;
};
