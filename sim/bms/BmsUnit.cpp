#include "BmsUnit.h"

#include "CellsAndNetwork.h"
#include "UnitSessions.h"
#include "link/SentenceCodec.h"

#include <algorithm>
#include <chrono>
#include <cstring>

const QStringList BmsUnit::kAlwaysAnswered{QStringLiteral("VR1"), QStringLiteral("CF2"), QStringLiteral("PW1"),
                                           QStringLiteral("PW2"), QStringLiteral("CM1"), QStringLiteral("RS1")};

BmsUnit::BmsUnit(const BmsSimConfig& config) : m_config(config), m_startMs(nowMs())
{
    m_buffer[0] = 0;
    registerDefaultHandlers();
    registerTransferHandlers();
}

qint64 BmsUnit::nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void BmsUnit::registerDefaultHandlers()
{
    // The version query: family, serial number and firmware text ("boot..." in the bootloader).
    m_handlers.insert(QStringLiteral("VR1"), [](BmsUnit& unit, const QStringList& fields) {
        if (fields.value(0) != QLatin1String("?"))
            return QStringList();
        const BmsSimConfig c = unit.config();
        return QStringList{QStringLiteral("VR1,%1,%2,%3").arg(c.family, c.serial, c.firmware)};
    });
    CellsAndNetwork().install(*this);

    // Parameters: queries answered with the identifier's width, writes stored and echoed.
    defineCatalogueParameters(m_params);
    // What the status page reads, for a unit without a live pack: display periods 1.0 s and
    // 5.0 s, the three strings of 12 cells the per-cell sentences tell of, no charger, the
    // broadcast identifier, the pins. Of the flag words only bits that no widget of the page
    // owns are set (0x1600 bit 5, 0x1604 bit 15): a flag written by the page must keep them.
    const std::pair<int, uint32_t> statusValues[] = {{0x0010, 10}, {0x0013, 3},          {0x0100, 36},
                                                     {0x0111, 50}, {0x1600, 0x20},       {0x1604, 0x8000},
                                                     {0x1800, 0},  {0x1E00, 0x19B4FFFFu}};
    for (const auto& v : statusValues)
        m_params.setValue(v.first, v.second);
    for (int pin = 0x0800; pin <= 0x080F; ++pin) // pin functions: none assigned
        m_params.setValue(pin, 0);
    m_params.keepAsDefaults();
    m_handlers.insert(QStringLiteral("CF2"), [](BmsUnit& unit, const QStringList& fields) {
        const BmsSimConfig c = unit.config();
        return unit.m_params.handle(fields, c.firmware, c.faults);
    });
    // The sessions come last: they keep parameter writes out while the unit is logged out.
    UnitSessions::install(*this);
}

void BmsUnit::receive(const char* data, int size)
{
    receive(data, size, -1);
}

void BmsUnit::receive(const char* data, int size, qint64 arrivedAtMs)
{
    std::lock_guard<std::mutex> receiving(m_receiveMutex);
    m_arrivedMs = arrivedAtMs;
    QList<BmsFault> faults;
    bool inBootloader = false;
    bool updateRoad = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // By when the bytes came: a unit that is busy (a delay) still did not hear what came
        // while it restarted.
        if ((arrivedAtMs >= 0 ? arrivedAtMs : nowMs()) < m_deafUntilMs)
            return;
        if (m_promptUntilMs > 0) {
            // The restarting unit's bootloader waits for "#"; whatever came before it is lost.
            const int hash = QByteArray::fromRawData(data, size).indexOf(SentenceCodec::kBootPromptAnswer);
            if (hash < 0)
                return;
            m_promptUntilMs = 0;
            m_config.firmware = QStringLiteral("boot");
            m_boot.reset();
            m_received.append({nowMs(), QString(QLatin1Char(SentenceCodec::kBootPromptAnswer))});
            data += hash + 1;
            size -= hash + 1;
        }
        faults = m_config.faults;
        inBootloader = m_config.firmware.startsWith(QLatin1String("boot"));
        updateRoad = m_config.bootPromptMs > 0 || !m_config.firmwareAfter.isEmpty() || m_imageSink;
    }
    if (inBootloader) {
        // The bootloader sees records and sentences on one stream; only the sentences go on
        // to the line reader.
        QByteArray replies;
        bool silent = false;
        const QByteArray sentences = m_boot.feed(QByteArray(data, size), faults, &replies, &silent);
        if (!replies.isEmpty()) {
            Output out;
            out.bytes = replies;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_outbox.append(out);
        }
        if (updateRoad && !sentences.isEmpty() && m_boot.recordsAccepted() > 0) {
            // The panel sends nothing between records and closes the port after the last
            // one: a sentence after records is a new session of the panel. When the last
            // record came through, the session's records are complete and the new firmware
            // (if any) starts. A transfer that broke off leaves an image the unit cannot
            // run: it stays in its bootloader, which starts over with the next transfer.
            if (m_boot.lastRecordAcknowledged())
                endBootloaderSession();
            else
                m_boot.reset();
        }
        if (!silent)
            receiveLines(sentences.constData(), sentences.size());
        return;
    }
    receiveLines(data, size);
}

void BmsUnit::receiveLines(const char* data, int size)
{
    while (size > 0) {
        const int take = std::min(size, kBufferSize - m_length);
        std::memcpy(m_buffer + m_length, data, static_cast<size_t>(take));
        m_length += take;
        m_buffer[m_length] = 0;
        data += take;
        size -= take;
        const QVector<SentenceCodec::Line> lines = SentenceCodec::takeLines(m_buffer, m_length, kBufferSize);
        for (const SentenceCodec::Line& line : lines) {
            QString sentence;
            if (line.valid) {
                handleSentence(line.sentence);
                if (m_dropLine) {
                    // Restarting: the rest of what came with this sentence is lost.
                    m_dropLine = false;
                    m_length = 0;
                    m_buffer[0] = 0;
                    return;
                }
            } else if (line.text.startsWith(SentenceCodec::kBootPromptAnswer) &&
                       SentenceCodec::checkLine(line.text.mid(1), &sentence)) {
                // The panel's raw "#" (the answer to the bootloader's prompt) ran into the
                // next sentence; the unit takes it as a byte of its own.
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_received.append({nowMs(), QString(QLatin1Char(SentenceCodec::kBootPromptAnswer))});
                }
                handleSentence(sentence);
            } else {
                std::lock_guard<std::mutex> lock(m_mutex);
                ++m_malformed;
            }
        }
    }
}

void BmsUnit::handleSentence(const QString& sentence)
{
    const int comma = sentence.indexOf(QLatin1Char(','));
    const QString name = comma < 0 ? sentence : sentence.left(comma);
    QStringList fields = comma < 0 ? QStringList() : sentence.mid(comma + 1).split(QLatin1Char(','));
    if (!fields.isEmpty() && fields.last().isEmpty())
        fields.removeLast();

    Handler handler;
    int query = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const qint64 now = nowMs();
        query = m_serial++;
        m_received.append({m_arrivedMs >= 0 ? m_arrivedMs : now, sentence, query, now});
        m_lastHeardMs = now;
        handler = m_handlers.value(name);
        for (const BmsFault& fault : m_config.faults) {
            if (fault.kind == BmsFault::NoAnswer && fault.names.contains(name))
                return;
            // Firmware that knows only some sentences still answers the version query (the
            // handshake, the keep-alive) and takes the sentences that configure it.
            if (fault.kind == BmsFault::AnswerOnly && !fault.names.contains(name) && !kAlwaysAnswered.contains(name))
                return;
        }
    }
    if (!handler)
        return;
    const QStringList replies = handler(*this, fields);
    if (replies.isEmpty())
        return;

    int delayMs = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int answered = m_answered++;
        const int ofName = ++m_answersOf[name];
        for (const BmsFault& fault : m_config.faults) {
            if (fault.kind == BmsFault::Silent || (fault.kind == BmsFault::SilentAfter && answered >= fault.value))
                return;
            // The handler did its work; the answer is lost on the way (a CRC error on the line).
            if (fault.kind == BmsFault::LoseAnswer && fault.name == name && fault.value == ofName) {
                m_lost.append({nowMs(), replies.join(QLatin1Char(' ')), query});
                return;
            }
            if (fault.kind == BmsFault::Delay)
                delayMs = fault.value;
        }
    }
    for (const QString& reply : replies) {
        queueReply(reply, delayMs, query);
        delayMs = 0;
    }
}

void BmsUnit::queueReply(const QString& sentence, int delayMs, int query)
{
    Output out;
    out.bytes = SentenceCodec::frameText(sentence);
    out.sentence = sentence;
    out.delayMs = delayMs;
    out.query = query;
    std::lock_guard<std::mutex> lock(m_mutex);
    const int index = m_replies++;
    for (const BmsFault& fault : m_config.faults) {
        switch (fault.kind) {
        case BmsFault::DropReplies:
            if (index < fault.value)
                return;
            break;
        case BmsFault::CorruptCrc:
            if (fault.value == 0 || index < fault.value) {
                // Change one CRC digit so the line is still well formed but wrong.
                char& digit = out.bytes.data()[out.bytes.size() - 2];
                digit = digit == '0' ? '1' : '0';
            }
            break;
        case BmsFault::SplitLines:
            out.splitBytes = fault.value;
            break;
        case BmsFault::CrLf:
            out.bytes.append('\n');
            break;
        case BmsFault::CloseAfter:
            out.closePort = index + 1 >= fault.value;
            break;
        default:
            break;
        }
    }
    m_sent.append({nowMs(), sentence, query});
    m_outbox.append(out);
}

void BmsUnit::registerTransferHandlers()
{
    // A CAN frame for the bus: the device behind the unit may answer with frames of its own.
    m_handlers.insert(QStringLiteral("CN1"), [](BmsUnit& unit, const QStringList& fields) {
        std::lock_guard<std::mutex> lock(unit.m_mutex);
        return unit.m_can.handleFrame(fields, unit.m_config.faults);
    });
}

void BmsUnit::endBootloaderSession()
{
    const QByteArray records = m_boot.records();
    m_boot.reset();
    std::function<void(const QByteArray&)> sink;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lastImage = records;
        sink = m_imageSink;
        if (!m_config.firmwareAfter.isEmpty())
            m_config.firmware = m_config.firmwareAfter;
    }
    if (sink)
        sink(records);
}

void BmsUnit::resetBootloader()
{
    std::lock_guard<std::mutex> receiving(m_receiveMutex);
    m_boot.reset();
}

void BmsUnit::promptBootloader()
{
    Output out;
    // The prompt ends its line, so a panel that does not answer it reads the banner after it.
    out.bytes = QByteArray(1, SentenceCodec::kBootPromptAnswer) + '\r';
    std::lock_guard<std::mutex> lock(m_mutex);
    m_promptUntilMs = nowMs() + std::max(1, m_config.bootPromptMs);
    m_outbox.append(out);
}

void BmsUnit::tick()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_promptUntilMs != 0 && nowMs() >= m_promptUntilMs) {
            // Nobody answered the prompt: the application starts again.
            m_promptUntilMs = 0;
            const QString banner = QStringLiteral("DB1,") + QLatin1String(UnitSessions::kStartupBanner);
            Output out;
            out.bytes = SentenceCodec::frameText(banner);
            out.sentence = banner;
            m_sent.append({nowMs(), banner});
            m_outbox.append(out);
        }
    }
    broadcastDue();
}

void BmsUnit::broadcastDue()
{
    // A panel talks to the unit: something came within the last few seconds. A port that
    // nobody reads would only fill up.
    constexpr qint64 kListenerGoneMs = 5000;
    QStringList names;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const qint64 now = nowMs();
        const bool listened = m_lastHeardMs > 0 && now - m_lastHeardMs <= kListenerGoneMs;
        const bool inBootloader = m_config.firmware.startsWith(QLatin1String("boot"));
        for (int i = 0; i < m_config.faults.size(); ++i) {
            const BmsFault& fault = m_config.faults.at(i);
            if (fault.kind == BmsFault::Silent || (fault.kind == BmsFault::SilentAfter && m_answered >= fault.value))
                return;
            if (fault.kind != BmsFault::Broadcast)
                continue;
            qint64& next = m_nextBroadcastMs[i];
            if (!listened || inBootloader) {
                next = 0;
                continue;
            }
            if (next == 0)
                next = now; // the first one as soon as a panel is there
            if (now < next)
                continue;
            next += fault.value;
            if (next <= now) // the unit was held up: no burst to catch up
                next = now + fault.value;
            names << fault.names;
        }
    }
    if (names.isEmpty())
        return;
    // The handlers run as they do for a query, one at a time with the received sentences.
    std::lock_guard<std::mutex> receiving(m_receiveMutex);
    for (const QString& name : names) {
        const Handler answer = handler(name);
        if (!answer)
            continue;
        for (const QString& sentence : answer(*this, QStringList{QStringLiteral("?")}))
            queueSentence(sentence);
    }
}

bool BmsUnit::noiseNow() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 since = nowMs() - m_startMs;
    return std::any_of(m_config.faults.cbegin(), m_config.faults.cend(),
                       [since](const BmsFault& fault) { return fault.noiseAt(since); });
}

void BmsUnit::setImageSink(std::function<void(const QByteArray&)> sink)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_imageSink = std::move(sink);
}

QByteArray BmsUnit::lastImage() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastImage;
}

BootloaderSession BmsUnit::bootloader() const
{
    std::lock_guard<std::mutex> receiving(const_cast<std::mutex&>(m_receiveMutex));
    return m_boot;
}

CanDeviceSim BmsUnit::canDevice() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_can;
}

void BmsUnit::setCanDevice(uint16_t deviceType, uint32_t serial)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_can = CanDeviceSim();
    m_can.deviceType = deviceType;
    m_can.serial = serial;
}

void BmsUnit::queueSentence(const QString& sentence, int delayMs, bool dropInput)
{
    Output out;
    out.bytes = SentenceCodec::frameText(sentence);
    out.sentence = sentence;
    out.delayMs = delayMs;
    out.dropInput = dropInput;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sent.append({nowMs(), sentence});
    m_outbox.append(out);
}

QList<BmsUnit::Output> BmsUnit::takeOutputs()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<Output> outputs;
    outputs.swap(m_outbox);
    return outputs;
}

QByteArray BmsUnit::takeBytes()
{
    QByteArray bytes;
    for (const Output& out : takeOutputs())
        bytes += out.bytes;
    return bytes;
}

BmsSimConfig BmsUnit::config() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_config;
}

void BmsUnit::setConfig(const BmsSimConfig& config)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_config = config;
}

void BmsUnit::setFaults(const QList<BmsFault>& faults)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_config.faults = faults;
    m_answered = 0;
    m_replies = 0;
    m_answersOf.clear();
    m_nextBroadcastMs.clear();
}

bool BmsUnit::isQuiet() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const BmsFault& fault : m_config.faults) {
        if (fault.kind == BmsFault::Silent || (fault.kind == BmsFault::SilentAfter && m_answered >= fault.value))
            return true;
    }
    return false;
}

void BmsUnit::setHandler(const QString& name, Handler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers.insert(name, std::move(handler));
}

BmsUnit::Handler BmsUnit::handler(const QString& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_handlers.value(name);
}

QList<BmsUnit::Record> BmsUnit::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

QList<BmsUnit::Record> BmsUnit::sent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sent;
}

QList<BmsUnit::Record> BmsUnit::lost() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lost;
}

QStringList BmsUnit::receivedSentences() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QStringList list;
    for (const Record& r : m_received)
        list << r.sentence;
    return list;
}

int BmsUnit::receivedCount(const QString& sentence) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (const Record& r : m_received)
        count += r.sentence == sentence;
    return count;
}

int BmsUnit::malformedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_malformed;
}

void BmsUnit::countMalformed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_malformed;
}

void BmsUnit::ignoreInputFor(int ms)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_deafUntilMs = nowMs() + ms;
    }
    // Whatever else the unit held is lost with the restart. Called from a handler, which runs
    // under the receive lock already, so the line reader clears its buffer when it returns.
    m_dropLine = true;
}

void BmsUnit::clearRecords()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
    m_sent.clear();
    m_lost.clear();
    m_malformed = 0;
}
