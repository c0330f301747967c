#pragma once

#include "link/SharedText.h"

#include <QObject>
#include <QString>
#include <atomic>

// Signals and shared link state of every transport. Flags are written by one thread and
// polled by another, hence atomics with plain loads and stores.
class CommunicatorBase : public QObject
{
    Q_OBJECT

public:
    explicit CommunicatorBase(QObject* parent = nullptr) : QObject(parent) {}

    // Written by the worker at every handshake, read by the pages in the GUI thread.
    SharedText statusText;      // "in bootloader mode" or "version " + firmware text
    SharedText versionSentence; // "VR1" reply of the latest handshake
    SharedText hardwareId;      // "BMS1" or "BMS2"

    std::atomic<bool> firmwareUpdateRequested{false};
    std::atomic<bool> firmwareUpdateRunning{false};
    std::atomic<bool> canUpdateRequested{false};
    std::atomic<bool> canUpdateRunning{false};
    std::atomic<bool> connected{false};
    std::atomic<bool> configMode{false};
    std::atomic<bool> unitRestarted{false};
    std::atomic<bool> loginAwaited{false};
    std::atomic<bool> passwordEntered{false};
    std::atomic<bool> loggedIn{false};
    std::atomic<bool> obsoleteAnswered{false};
    std::atomic<bool> obsoleteUpdateAccepted{false};
    std::atomic<bool> restoreRunning{false};
    // A password entry asked for by sigLogin is open in the GUI; the worker raises no second
    // one until the GUI clears this at the entry's end, however it ends.
    std::atomic<bool> passwordEntryOpen{false};

signals:
    void sigStatusChanged(int iStatus);
    void sigReceivedSentence();
    void sigFirmwareUpdateProgress(int iProgress, int Stage);
    void sigCanProcess();
    void sigToshibaSCiBProcess();
    void sigCanUpdateProgress(int iProgress);
    void sigCanUpdateStatus(int status, int param);
    void sigCanDeviceOperationStatus(int status, int operation);
    void sigReceivedVersionString(QString qstr);
    void sigLoadConfigurationFromHardDrive();
    void sigLogin();
    void sigObsoleteFirmwareVersion();
    void done();
    // The unit has held the output back (XOFF) for longer than LinkTiming::outputHeldLimitMs
    // (true), or takes it again (false).
    void sigOutputHeld(bool held);
};
