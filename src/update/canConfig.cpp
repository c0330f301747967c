#include "update/canConfig.h"

#include "link/Communicator.h"
#include "link/CommunicatorSelector.h"

canConfig* canConfig::engine = nullptr;

canConfig::canConfig()
{
    engine = this;
}

canConfig::~canConfig()
{
    if (engine == this)
        engine = nullptr;
}

void canConfig::processSentence(QString) {}

void canConfig::slotCanProcess() {}

// Device-addressed frame through the current transport as a "CN1" sentence: identifier,
// extended flag, remote flag 0, length, data bytes.
static void sendDeviceFrame(uint16_t base, bool extended, const QByteArray& data)
{
    Communicator* transport = CommunicatorSelector::instance().getCommunicator();
    if (!transport || transport->firmwareUpdateRunning.load())
        return;
    const uint32_t identifier = extended ? ((uint32_t(base) << 16) & 0x1FFFFFFFu) : (base & 0x7FFu);
    QString fields = QString::asprintf("%08X,%d,0,%X,", identifier, extended ? 1 : 0, unsigned(data.size()));
    for (char byte : data)
        fields += QString::asprintf("%02X", unsigned(uint8_t(byte)));
    transport->sendSentence(QStringLiteral("CN1,"), fields, 0);
}

void canConfig::sendSensorSetting(uint16_t base, bool extended, uint8_t value, uint8_t bit, uint16_t word)
{
    QByteArray data;
    data.append(char(0x14));
    data.append(char(0x07));
    data.append(char(value));
    data.append(char((bit & 1) | ((word & 0x8000u) ? 0 : 4)));
    data.append(char(word & 0xFF));
    data.append(char(word >> 8));
    sendDeviceFrame(base, extended, data);
}
