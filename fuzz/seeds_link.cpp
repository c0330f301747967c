// Seeds of the control-unit link's targets: what the simulated unit answers to the panel's
// queries (as a byte stream, as sentences, as bindings' input) and what it says during a
// firmware transfer.
#include "Seeds.h"
#include "bms/BmsUnit.h"
#include "bms/LiveUnitModel.h"
#include "link/Communicator.h"
#include "link/LinkTiming.h"
#include "link/SentenceCodec.h"
#include "link/bind/Param.h"

#include <QRegExp>
#include <QStringList>

namespace {

const QStringList kQueries = {
    QStringLiteral("VR1,?"),      QStringLiteral("CF2,0010,?"),
    QStringLiteral("CF2,0100,?"), QStringLiteral("CF2,1600,?"),
    QStringLiteral("CF2,0C02,?"), QStringLiteral("PW1,?"),
    QStringLiteral("CM1,1"),      QStringLiteral("ST1,?"),
    QStringLiteral("CS1,?"),      QStringLiteral("CV1,?"),
    QStringLiteral("BV1,?"),      QStringLiteral("BT1,?"),
    QStringLiteral("BB1,?"),      QStringLiteral("CG1,?"),
    QStringLiteral("IN1,?"),      QStringLiteral("OT1,?"),
    QStringLiteral("DT1,?"),      QStringLiteral("TD1,?"),
    QStringLiteral("LG1,?"),      QStringLiteral("CN1,1FFFFEE5,1,0,8,00FF000000000000"),
    QStringLiteral("BV2,?"),      QStringLiteral("BT2,?"),
    QStringLiteral("BB2,?"),      QStringLiteral("BT4,?"),
    QStringLiteral("BB4,?"),
};

// The unit's whole answer to one query, framed as on the wire.
QByteArray answer(BmsUnit& unit, const QString& query)
{
    const QByteArray framed = SentenceCodec::frameText(query);
    unit.receive(framed.constData(), framed.size());
    return unit.takeBytes();
}

// The sentences in a byte stream, as the transport's line reader finds them.
QStringList sentencesIn(const QByteArray& stream)
{
    QStringList out;
    char buffer[Communicator::kLineBufferSize + 1];
    int length = 0;
    for (int at = 0; at < stream.size();) {
        const int n = qMin(stream.size() - at, Communicator::kLineBufferSize - length);
        memcpy(buffer + length, stream.constData() + at, static_cast<size_t>(n));
        length += n;
        buffer[length] = 0;
        at += n;
        for (const SentenceCodec::Line& line : SentenceCodec::takeLines(buffer, length, Communicator::kLineBufferSize))
            if (line.valid)
                out << line.sentence;
    }
    return out;
}

// The transport's firmware transfer against the simulated unit, recording what the unit
// says: the replies, the prompt and the acknowledgements.
class RecordingPort : public Communicator
{
public:
    explicit RecordingPort(BmsUnit* unit) : m_unit(unit) {}
    void close() override {}
    void setTimeout(long) override {}
    void setFlowControl(FlowType) override {}
    void flush() override {}
    qint64 write(const char* data, qint64 size) override
    {
        m_unit->receive(data, static_cast<int>(size));
        m_pending += m_unit->takeBytes();
        return size;
    }
    qint64 read(char* data, qint64 maxSize) override
    {
        m_unit->tick();
        m_pending += m_unit->takeBytes();
        const int n = static_cast<int>(qMin<qint64>(maxSize, m_pending.size()));
        memcpy(data, m_pending.constData(), static_cast<size_t>(n));
        heard += m_pending.left(n);
        m_pending.remove(0, n);
        return n;
    }
    QByteArray readAll() override
    {
        QByteArray all;
        char chunk[256];
        for (qint64 n; (n = read(chunk, sizeof chunk)) > 0;)
            all.append(chunk, static_cast<int>(n));
        return all;
    }
    QByteArray heard;

private:
    BmsUnit* m_unit;
    QByteArray m_pending;
};

QByteArray transferTranscript(const QString& firmware)
{
    BmsSimConfig config;
    config.firmware = firmware;
    config.bootPromptMs = 1000;
    BmsUnit unit(config);
    RecordingPort port(&unit);
    QByteArray image = QByteArray::fromHex("0003AABBCC0000000401020304");
    port.connected = true;
    port.firmwareImage = image;
    port.firmwareUpdateRequested = true;
    port.updateFirmware();
    return port.heard;
}

} // namespace

bool seeds::makeLinkSeeds(const QString& root)
{
    LinkTiming quick;
    quick.bootQueryWaitMs = 10;
    quick.bootRestartWaitMs = 10;
    quick.bootPromptWaitMs = 10;
    quick.bootAckBudgetMs = 50;
    LinkTiming::overrideForTests(quick);

    BmsUnit unit;
    // The live status and cell sentences as the unit answers them.
    LiveUnitModel live;
    live.install(unit);
    live.advance(5);
    QByteArray stream;
    QStringList sentences;
    QStringList queries = kQueries;
    for (const QString& name : LiveUnitModel::statusSentenceNames())
        queries << name + QStringLiteral(",?");
    for (const QString& query : queries) {
        const QByteArray bytes = answer(unit, query);
        stream += bytes;
        sentences += sentencesIn(bytes);
    }
    bool ok = true;
    // The line reader: the whole conversation in pieces of three sizes (the first byte), and
    // with bare LF line ends.
    for (char chunk : {char(0), char(6), char(63)})
        ok = write(root, QStringLiteral("fuzz_sentence_lines"), QStringLiteral("stream%1").arg(int(chunk)),
                   chunk + stream) &&
             ok;
    QByteArray lf = stream;
    lf.replace('\r', '\n');
    ok = write(root, QStringLiteral("fuzz_sentence_lines"), QStringLiteral("lf"), char(5) + lf) && ok;

    // The field readers and the bindings: one sentence each.
    for (int i = 0; i < sentences.size(); ++i) {
        const QByteArray text = sentences.at(i).toLatin1();
        ok = write(root, QStringLiteral("fuzz_sentence_fields"), QStringLiteral("sentence%1").arg(i), text) && ok;
        // Binding: value type, widget kind, field index and cell table (three strings of 12
        // cells, as the simulated pack), offset; spread so that every value type and widget
        // kind meets some sentence. The cell sentences also go to the cell graphs, field 3.
        const bool cells = QRegExp(QStringLiteral("B[VTB][24]")).exactMatch(text.left(3));
        const char binding[4] = {char(cells ? Param::CellArrayValue : i % 14),
                                 char(cells ? Param::CellsGraphKind + i % 2 : i % 10),
                                 char(30 + (cells ? 4 : 2 + i % 3)), char(i)};
        ok = write(root, QStringLiteral("fuzz_param_update"), QStringLiteral("sentence%1").arg(i),
                   QByteArray(binding, 4) + text) &&
             ok;
    }

    // The firmware transfer: a unit already in its bootloader, and one in its application
    // that restarts into it.
    for (const QString& firmware : {QStringLiteral("boot"), QStringLiteral("2.0.19_RC9")}) {
        const QByteArray heard = transferTranscript(firmware);
        ok = write(root, QStringLiteral("fuzz_bootloader_replies"), firmware, char(63) + heard) && ok;
    }
    LinkTiming::restoreDefaults();
    return ok;
}
