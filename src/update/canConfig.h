#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

// Stand-in of the CAN configuration engine (discovery, addressing and sorting of CAN cell
// modules): never busy, so the main dialog hands it no sentences yet.
class canConfig : public QObject
{
    Q_OBJECT

public:
    canConfig();
    ~canConfig() override;

    static canConfig* instance() { return engine; }

    bool isBusy() const { return false; }
    void processSentence(QString sentence);

    // Sends the current sensor its direction and deadzone setting: bytes 0x14, 0x07, the
    // value, a flags byte (bit 0 = bit & 1; bit 2 while bit 15 of word is clear), then word
    // (16 bits, low byte first), to the sensor at the base identifier. No reply is awaited.
    void sendSensorSetting(uint16_t base, bool extended, uint8_t value, uint8_t bit, uint16_t word);

signals:
    void sigCanDeviceUploadProgress(int progress);
    void sigCanDeviceUploadStatus(int stage, int status);
    void sigCanDeviceOperationStatus(int status, int operation);
    void sigCanSplitterConfigFinish(int result);
    void sigCanDeviceSortingRequest(uint8_t request);
    void sigCGMGen2StatusUpdate(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

public slots:
    void slotCanProcess();

private:
    static canConfig* engine;
};
