#pragma once

#include "link/Communicator.h"
#include "link/PortListing.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class DonglePort;

// A BMS Bluetooth module found by the scan.
struct BTDevInfo
{
    uint8_t index = 0; // low 8 bits of the driver's device id, what connectDevice takes
    std::string name;  // advertised name, at most 29 characters
    int32_t value = 0; // advertised number: the BMS serial number
};

// The PIN the connected module holds: six ASCII digits, most significant first, not
// zero-terminated.
struct BTDevPasskey
{
    char digits[6] = {};
};

Q_DECLARE_METATYPE(BTDevInfo)
Q_DECLARE_METATYPE(BTDevPasskey)

// The sentence link over Bluetooth Low Energy: a BLED112 dongle on a USB serial port and the
// BMS Bluetooth module on the far side. Derives from the serial transport and replaces only
// its port hooks, its port list and its worker loop; the handshake, keep-alive, sentence
// framing and the firmware transfers are inherited and run over the BLE link.
class BluetoothCommunicator : public Communicator
{
    Q_OBJECT

public:
    BluetoothCommunicator();
    ~BluetoothCommunicator() override;

    // Device operations, called by the Bluetooth module page from the GUI thread. Each
    // answers the driver's result code (0 done, 1 wrong state, 2 bad argument, 3 bad
    // length, 4 locked, 5 busy) unless noted.
    int connectDevice(const BTDevInfo& device);
    int disconnectDevice();
    int resetDevice();
    int lockDevice();
    int setDeviceName(const QString& name);
    void setDevicePin(const char* digits, bool set);
    int providePasskey(const char* digits);
    bool isDeviceConnected() const { return deviceConnected.load(); }
    bool isDeviceLocked();
    void clearReceiveBuffer();
    void clearDeviceConnected() { deviceConnected = false; }

    // --- port hooks ---
    void close() override;
    void setTimeout(long ms) override;
    QByteArray readAll() override;
    void setFlowControl(FlowType flow) override;
    qint64 read(char* data, qint64 maxSize) override;
    qint64 write(const char* data, qint64 size) override;
    void flush() override;
    void setPortName(const QString& name) override;
    bool open(QIODevice::OpenMode mode) override;
    void setBaudRate(BaudRateType rate) override;
    void setParity(ParityType parity) override;
    void setDataBits(DataBitsType bits) override;
    void setStopBits(StopBitsType bits) override;
    QList<PortInfo> enumeratePorts() override;

    bool isDonglePresent() const;
    QString findDonglePortName() const;

    std::atomic<bool> deviceConnected{false};
    const QString dongleDescription = ::dongleDescription();
    QString donglePortName;

signals:
    void NewDeviceFound(BTDevInfo device);
    void Connected();
    void Disconnected();
    void DongleConnectionFailed();
    void passkeyRequested();
    void incorrectPasskey();
    void PasskeyReceived(BTDevPasskey passkey);
    // A connection attempt ended without the module becoming ready: the dongle refused the
    // connect, a step of it failed (discovery, parameters, notifications, pairing), or it
    // made no progress within its limit. Also when the module became ready but the dongle
    // refused every data write to it within the same limit. The transport has already asked
    // the dongle to drop what it had; Disconnected follows. The reason is a short text for
    // the user.
    void connectionFailed(QString reason);

public slots:
    void run() override;
    void CheckSerialPortConnection();

private:
    int openDongle();
    void closeDongle();
    // Hands what the dongle has sent to the driver, waiting up to waitMs for it to arrive.
    void feedDongleInput(int waitMs);
    void handleLinkEvent(uint16_t code);
    void drainQueues();
    void handleDriverError(int16_t category, uint16_t code, const QString& text);
    // Ends a connection attempt that cannot become ready: reports it, then disconnects.
    void failAttempt(const QString& reason);
    // Reports a connection that is of no use, then disconnects.
    void giveUpConnection(const QString& reason);
    void armAttemptDeadline(int ms);
    void checkAttemptDeadline();
    enum class WriteOutcome { Taken, Refused, Unconfirmed, PortClosed };
    // Feeds dongle input until the dongle has answered the writes numbered sentBefore + 1 to
    // sentAfter, or refused one of them, or the wait for its answers ran out.
    WriteOutcome awaitWriteAnswers(uint32_t sentBefore, uint32_t sentAfter);

    std::unique_ptr<DonglePort> dongle;
    // Written by the worker (open, close), read by whichever thread feeds dongle input.
    std::atomic<bool> dongleOpened{false};
    // A connect request went to the dongle and the module is not ready yet; the deadline is
    // on the monotonic clock of attemptClockMs().
    std::atomic<bool> attemptPending{false};
    std::atomic<qint64> attemptDeadlineMs{0};
    // The module of an attempt became ready; until the attempt's deadline (armed anew then)
    // the dongle's answers to writes are counted from answersAtReady on. A dongle that refused
    // every one of them carries no data to the module: the attempt fails after all.
    std::atomic<bool> dataCheckPending{false};
    uint32_t answersAtReady = 0;  // worker only
    uint32_t refusalsAtReady = 0; // worker only
    // Under driverMutex. A drop was asked of the dongle and its disconnection not handled yet:
    // until then the driver still holds the old link (or the scan is not running again), so a
    // connect asked for meanwhile is kept in deferredConnect and sent once the drop is handled.
    bool dropPending = false;
    int deferredConnect = -1; // the device id, or -1
    // Asks the dongle to drop the link or attempt; the driver's result code.
    int requestDrop();
};
