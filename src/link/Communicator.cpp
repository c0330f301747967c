#include "link/Communicator.h"

#include "link/SerialPort.h"

#include <QThread>

Communicator::Communicator() : port(std::make_unique<SerialPort>())
{
    lineBuffer[0] = 0;
    versionSentence = QStringLiteral("VR1,BMS1,FFFFFFFF,2.0.0");
}

Communicator::~Communicator() = default;

void Communicator::resetConnection()
{
    configMode = false;
    connected = false;
    emit sigStatusChanged(0);
}

bool Communicator::updateFirmware() { return false; }
void Communicator::close() {}
void Communicator::setTimeout(long) {}
QByteArray Communicator::readAll() { return {}; }
void Communicator::setFlowControl(FlowType) {}
qint64 Communicator::read(char*, qint64) { return 0; }
qint64 Communicator::write(const char*, qint64 size) { return size; }
void Communicator::flush() {}
void Communicator::setPortName(const QString& name) { portName = name; }
bool Communicator::open(QIODevice::OpenMode) { return false; }
void Communicator::setBaudRate(BaudRateType) {}
void Communicator::setParity(ParityType) {}
void Communicator::setDataBits(DataBitsType) {}
void Communicator::setStopBits(StopBitsType) {}
QList<PortInfo> Communicator::enumeratePorts() { return {}; }
bool Communicator::connectToBms() { return false; }

void Communicator::run()
{
    emit sigStatusChanged(0);
    while (!stopRequested)
        QThread::msleep(10);
    emit done();
}

void Communicator::sendSentence(const QString&, const QString&, int) {}
bool Communicator::readSentences() { return true; }

void Communicator::popSentence(QString& out)
{
    QMutexLocker lock(&queueMutex);
    out = receiveQueue.dequeue();
}

bool Communicator::takeSentence(QString& out)
{
    QMutexLocker lock(&queueMutex);
    if (receiveQueue.isEmpty())
        return false;
    out = receiveQueue.dequeue();
    return true;
}

bool Communicator::keepAlive() { return true; }
bool Communicator::enterConfigMode() { return false; }
bool Communicator::leaveConfigMode() { return false; }
bool Communicator::login() { return false; }
void Communicator::requestFirmwareUpdate(QByteArray*) {}
void Communicator::requestCanDeviceUpdate(QByteArray*, uint16_t, uint32_t) {}
void Communicator::sendCanFrame(uint32_t, const uint8_t*, uint8_t, bool) {}
bool Communicator::updateCanDevice() { return false; }
