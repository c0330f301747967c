/*
 * Drives the BLED112 driver through its C functions against a simulated dongle and checks both the
 * bytes it writes and the events it raises. What the driver writes passes through output(), which
 * logs it and hands it to the simulator at once. The simulator's answers stay queued until pump()
 * feeds them back, so a test decides when the driver learns of them. callback() copies driver
 * events into the shared harness h, which init() empties before each test. A typical test runs
 * openWith(), then bringUp(), then takes a mark of the write log and checks what was written after
 * it. Some tests skip the simulator's answers and feed hand-made messages instead.
 */
#include "BleDongleSim.h"
#include "TestSupport.h"
#include "link/ble/BLED112.h"
#include "link/ble/BgapiCodec.h"
#include "link/ble/BleScanResults.h"

using Bytes = std::vector<uint8_t>;

namespace {

// Byte strings are compared as spaced hex text so that a failing QCOMPARE prints both sides in
// readable form.
QByteArray hex(const Bytes& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), int(b.size())).toHex(' ');
}

// QByteArray::fromHex skips characters that are not hex digits, so callers can put spaces between
// the fields of a message.
Bytes fromHex(const char* text)
{
    const QByteArray raw = QByteArray::fromHex(QByteArray(text));
    return Bytes(raw.begin(), raw.end());
}

// One flat record for all event types. Fields that a type does not fill keep their defaults, so a
// test should read only the fields named for that type.
struct Event
{
    int type = -1;
    Bytes data;       // DATA
    int id = 0;       // DEVICE_FOUND
    QString name;     // DEVICE_FOUND
    int value = 0;    // DEVICE_FOUND, CONNECTED
    int category = 0; // ERROR
    int code = 0;     // ERROR
    // Filled for CONNECTED only.
    bool locked = false;
};

// The unit behind the module answers every byte with itself.
class EchoUnit : public SimSentenceUnit
{
public:
    void receive(const uint8_t* data, int length) override { out.insert(out.end(), data, data + length); }
    // Swapping hands over the collected bytes and leaves out empty, so each byte is echoed once.
    Bytes takeOutput() override
    {
        Bytes o;
        o.swap(out);
        return o;
    }
    Bytes out;
};

// State shared by output() and callback(). Both are plain functions without a context argument, so
// they can reach it only through the global h.
struct Harness
{
    BleDongleSim* sim = nullptr;
    std::vector<Bytes> writes;
    std::vector<Event> events;
    // Filled in by BLED112_open(); feed() calls through it, so nothing can be fed before the
    // driver is opened.
    BLED112_InputFunction input = nullptr;
};
Harness h;

// Runs inside the driver call that writes. The simulator has therefore processed a command by the
// time that call returns, which lets tests look at sim->module() without pumping, while the answer
// still waits for pump().
void output(const uint8_t* data, int length)
{
    h.writes.emplace_back(data, data + length);
    if (h.sim)
        h.sim->input(data, length);
}

// Copies what the tests need out of the payload during the call, so that no pointer into it is
// kept. The cast must match the event type; for types without a case the payload is not touched
// and only the type is logged.
void callback(uint16_t type, const void* payload)
{
    Event e;
    e.type = type;
    switch (type) {
    case BLED112_EVENT_DATA: {
        const auto* d = static_cast<const BLED112_Data*>(payload);
        e.data.assign(d->data, d->data + d->length);
        break;
    }
    case BLED112_EVENT_DEVICE_FOUND: {
        const auto* d = static_cast<const BLED112_DeviceFound*>(payload);
        e.id = d->id;
        e.name = QString::fromLatin1(d->name);
        e.value = d->value;
        break;
    }
    case BLED112_EVENT_CONNECTED: {
        const auto* d = static_cast<const BLED112_ReadyInfo*>(payload);
        // DEVICE_FOUND and CONNECTED both store their number in value, which lets a test check
        // that the same number is reported at both stages.
        e.value = d->advertisedValue;
        e.locked = d->locked != 0;
        break;
    }
    case BLED112_EVENT_ERROR: {
        const auto* d = static_cast<const BLED112_Error*>(payload);
        e.category = d->category;
        e.code = d->code;
        e.name = QString::fromLatin1(d->text);
        break;
    }
    default:
        break;
    }
    h.events.push_back(e);
}

// Goes straight to the driver, past the simulator, so tests can also use it to inject messages the
// simulator did not produce.
void feed(const Bytes& b)
{
    h.input(b.data(), int(b.size()));
}

// Lets simulated time pass and hands every byte the dongle sends to the driver.
void pump(int steps = 20)
{
    for (int i = 0; i < steps; ++i) {
        // The inner loop runs until the simulator has nothing left, because feeding an answer can
        // make the driver write its next command, which may queue another answer within the same
        // step. Each step advances the clock by 10, so pump(10) covers 100 units of simulated
        // time.
        h.sim->advance(10);
        while (h.sim->hasOutput())
            feed(h.sim->takeOutput());
    }
}

int countEvents(int type)
{
    int n = 0;
    for (const Event& e : h.events)
        n += e.type == type;
    return n;
}

// Searches backwards for the newest event of a type and returns null if there is none. The pointer
// goes into h.events, so it is invalid once another event is logged or the log is cleared; copy
// the field if it is needed after a further pump or driver call.
const Event* lastEvent(int type)
{
    for (auto it = h.events.rbegin(); it != h.events.rend(); ++it) {
        if (it->type == type)
            return &*it;
    }
    return nullptr;
}

// Writes carrying an unacknowledged write command, with their data length.
QList<int> writeCommandLengths(size_t from)
{
    // The argument from is the size of h.writes noted before the call under test, so earlier
    // writes are left out.
    QList<int> lengths;
    for (size_t i = from; i < h.writes.size(); ++i) {
        const Bytes& w = h.writes[i];
        // Such a command starts with an 8-byte write: four header bytes, then four more of which
        // the last is the data length. An announced length of 20 cannot fit in those 8 bytes; the
        // data itself goes out in a separate write, which this filter passes over.
        if (w.size() == 8 && w[2] == 0x04 && w[3] == 0x06)
            lengths << w[7];
    }
    return lengths;
}

// Builds a scan response message as the dongle would send it. Either part can be left out:
// withService false omits the service UUID, and a null name omits the name.
Bytes advert(const uint8_t* address, bool withService, const char* name)
{
    Bytes data;
    if (withService) {
        // The length byte counts the type byte as well: 1 + 16 = 17 = 0x11. The UUID bytes follow
        // in reverse, since advertisements carry them least significant byte first.
        data = {0x11, 0x07};
        for (int i = 15; i >= 0; --i)
            data.push_back(BLED112_SERVICE_UUID[i]);
    }
    if (name) {
        const int n = int(strlen(name));
        // The type byte counts here too, so the name "first" gives a length byte of 6.
        data.push_back(uint8_t(n + 1));
        data.push_back(0x09);
        data.insert(data.end(), name, name + n);
    }
    return bgapiEncode(BGAPI_EVT_GAP_SCAN_RESPONSE,
                       {-50, 0, BgapiArg(address, 6), 0, 0xFF, BgapiArg(data.data(), int(data.size()))});
}

} // namespace

// Lets Bytes be used as a column type in the data-driven tests. It has to stand at global scope
// because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Bytes)

class TestBled112 : public QObject
{
    Q_OBJECT

    std::unique_ptr<BleDongleSim> sim;
    // The simulators get a pointer to this object, and it stays the same one for all tests, which
    // is why init() has to empty it.
    EchoUnit unit;

    // h.sim must be set before BLED112_open(), because opening already writes commands and
    // output() would otherwise only log them. The faults are set earlier still, so they apply to
    // the opening exchange. The two pump steps deliver the answers to it.
    void openWith(const BleDongleSim::ModuleConfig& config, uint32_t faults = 0)
    {
        sim = std::make_unique<BleDongleSim>(config, &unit);
        sim->setFaults(faults);
        h.sim = sim.get();
        BLED112_open(output, &h.input);
        pump(2);
    }

    // Scans, connects to the module and pairs; true once the device is ready.
    bool bringUp(const char* passkey = "123456")
    {
        // Each stage needs the event of the one before, so pumping comes between the calls. The
        // events are looked up in the whole log; a second run within a test would need h.events
        // cleared first, or it could succeed on old entries.
        BLED112_start_scan();
        pump(10);
        const Event* found = lastEvent(BLED112_EVENT_DEVICE_FOUND);
        if (!found || BLED112_connect(uint8_t(found->id)) != 0)
            return false;
        pump(10);
        if (!lastEvent(BLED112_EVENT_PASSKEY_REQUEST) || BLED112_enter_passkey(passkey) != 0)
            return false;
        pump(10);
        return lastEvent(BLED112_EVENT_CONNECTED) != nullptr;
    }

private slots:
    // Registered once for the whole run; the tests rely on it staying in place while the driver is
    // closed and opened between them.
    void initTestCase() { BLED112_set_event_callback(callback); }

    // Clearing here rather than in cleanup() also removes whatever closing the driver after the
    // previous test has logged.
    void init()
    {
        unit.out.clear();
        h.writes.clear();
        h.events.clear();
    }

    // The order matters: the driver is closed while output() can still reach the simulator, then
    // h.sim is cleared so that no later write can go to a destroyed object.
    void cleanup()
    {
        BLED112_close();
        h.sim = nullptr;
        sim.reset();
    }

    void openSendsItsSetup()
    {
        // Set up by hand instead of through openWith(), which would pump: the five commands must
        // all be written before the driver has received a single answer.
        sim = std::make_unique<BleDongleSim>(&unit);
        h.sim = sim.get();
        BLED112_open(output, &h.input);
        QVERIFY(h.input);
        QCOMPARE(int(h.writes.size()), 5);
        // The first four bytes of each command are its header, and the second of them counts the
        // payload bytes that follow: 00030503 is followed by the three bytes 00 07 02.
        QCOMPARE(hex(h.writes[0]), hex(fromHex("00000604")));
        QCOMPARE(hex(h.writes[1]), hex(fromHex("0001050101")));
        QCOMPARE(hex(h.writes[2]), hex(fromHex("00030503000702")));
        QCOMPARE(hex(h.writes[3]), hex(fromHex("0001070c0e")));
        QCOMPARE(hex(h.writes[4]), hex(fromHex("00000006")));
        pump(2);
        // Only events raised by the close itself should count.
        h.events.clear();
        BLED112_close(); // every slot has been looked at: no warning
        QCOMPARE(countEvents(BLED112_EVENT_ERROR), 0);
    }

    void openDropsASlotStillInUse()
    {
        openWith(BleDongleSim::ModuleConfig(), BleDongleSim::FaultBusySlot);
        // The command's place among the other writes is not part of the check, so the whole log is
        // searched. These are the same bytes a disconnect uses to drop connection 0.
        bool sent = false;
        for (const Bytes& w : h.writes)
            sent = sent || hex(w) == hex(fromHex("0001030000"));
        QVERIFY(sent);
    }

    void scanConnectPairAndCarryData_data()
    {
        // The faults are bit flags joined with OR. They are cast to uint because QTest requires
        // the type of a streamed value to match its column exactly.
        QTest::addColumn<uint>("faults");
        QTest::newRow("clean") << 0u;
        QTest::newRow("junk between messages") << uint(BleDongleSim::FaultGarbage);
        QTest::newRow("messages split in pieces") << uint(BleDongleSim::FaultSplitOutput);
        QTest::newRow("over-long messages") << uint(BleDongleSim::FaultOversizedMessage);
        QTest::newRow("stale bond") << uint(BleDongleSim::FaultStaleBond);
        QTest::newRow("busy slot") << uint(BleDongleSim::FaultBusySlot);
        QTest::newRow("everything at once") << uint(BleDongleSim::FaultGarbage | BleDongleSim::FaultSplitOutput |
                                                    BleDongleSim::FaultOversizedMessage | BleDongleSim::FaultStaleBond);
    }

    void scanConnectPairAndCarryData()
    {
        QFETCH(uint, faults);
        BleDongleSim::ModuleConfig config;
        config.serial = 1234567;
        openWith(config, faults);

        size_t mark = h.writes.size();
        QCOMPARE(BLED112_start_scan(), 0);
        // Multi-byte numbers are sent low byte first: 4b00 is 75 and 3200 is 50.
        QCOMPARE(hex(h.writes[mark]), hex(fromHex("000506074b00320001")));
        QCOMPARE(hex(h.writes[mark + 1]), hex(fromHex("0001060201")));
        pump(10);
        const Event* found = lastEvent(BLED112_EVENT_DEVICE_FOUND);
        QVERIFY(found);
        QCOMPARE(found->name, QString("BMS-BT"));
        QCOMPARE(found->value, 1234567);

        mark = h.writes.size();
        QCOMPARE(BLED112_connect(uint8_t(found->id)), 0);
        // The payload adds up to the 0x0f = 15 bytes in the header: six of address, one single
        // byte, then four 16-bit numbers, 6, 39, 150 and 0.
        QCOMPARE(hex(h.writes[mark]), hex(fromHex("000f0603 112233445566 00 0600 2700 9600 0000")));
        pump(10);
        QVERIFY(lastEvent(BLED112_EVENT_PASSKEY_REQUEST));
        mark = h.writes.size();
        QCOMPARE(BLED112_enter_passkey("123456"), 0);
        // The passkey travels as a 32-bit number, low byte first: 123456 is 0x0001e240, sent as 40
        // e2 01 00.
        QCOMPARE(hex(h.writes[mark]), hex(fromHex("0005050400 40e20100")));
        pump(10);
        const Event* ready = lastEvent(BLED112_EVENT_CONNECTED);
        QVERIFY(ready);
        QCOMPARE(ready->value, 1234567);
        QVERIFY(!ready->locked);
        QCOMPARE(BLED112_is_locked(), 0);
        // A scan is refused with 1 while a connection is up.
        QCOMPARE(BLED112_start_scan(), 1);

        // 45 bytes go out as 20 + 20 + 5 and come back through the module's notifications.
        Bytes sentence;
        // The pattern makes a lost or swapped piece visible: the three pieces start with different
        // letters, 'A' at 0, 'U' at 20 and 'O' at 40.
        for (int i = 0; i < 45; ++i)
            sentence.push_back(uint8_t('A' + i % 26));
        mark = h.writes.size();
        QCOMPARE(BLED112_send_data(sentence.data(), 45), 0);
        QCOMPARE(writeCommandLengths(mark), (QList<int>{20, 20, 5}));
        QCOMPARE(sim->dataWrites(), 3);
        pump(5);
        Bytes received;
        // The data is joined in order of arrival, so the check does not depend on how the echo is
        // cut into notifications.
        for (const Event& e : h.events) {
            if (e.type == BLED112_EVENT_DATA)
                received.insert(received.end(), e.data.begin(), e.data.end());
        }
        QCOMPARE(hex(received), hex(sentence));
        for (const Event& e : h.events) {
            // Error events are tolerated in category 5 or with code 0; anything else fails the row
            // and prints the event's text.
            if (e.type == BLED112_EVENT_ERROR)
                QVERIFY2(e.category == 5 || e.code == 0, qPrintable(e.name));
        }
    }

    void sendDataPieces_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("pieces");
        // The rows sit around the 20-byte limit: 40 bytes must not produce an empty third piece,
        // 41 leave one byte over, and a length of 0 succeeds without writing.
        QTest::newRow("nothing") << 0 << QList<int>{};
        QTest::newRow("one piece") << 19 << QList<int>{19};
        QTest::newRow("exactly two") << 40 << QList<int>{20, 20};
        QTest::newRow("two and one byte") << 41 << QList<int>{20, 20, 1};
    }

    void sendDataPieces()
    {
        QFETCH(int, length);
        QFETCH(QList<int>, pieces);
        openWith(BleDongleSim::ModuleConfig());
        QVERIFY(bringUp());
        const Bytes data(size_t(length), 'x');
        const size_t mark = h.writes.size();
        QCOMPARE(BLED112_send_data(data.data(), length), 0);
        QCOMPARE(writeCommandLengths(mark), pieces);
    }

    void passkeyEntry_data()
    {
        QTest::addColumn<QByteArray>("digits");
        QTest::addColumn<int>("result");
        QTest::addColumn<Bytes>("sent");
        // Leading zeros vanish in the number: "000123" is 123 = 0x7b. An empty sent column means
        // that nothing may be written.
        QTest::newRow("leading zeros") << QByteArray("000123") << 0 << fromHex("0005050400 7b000000");
        QTest::newRow("letter") << QByteArray("12a456") << 2 << Bytes{};
        QTest::newRow("too short") << QByteArray("123") << 2 << Bytes{};
    }

    void passkeyEntry()
    {
        QFETCH(QByteArray, digits);
        QFETCH(int, result);
        QFETCH(Bytes, sent);
        openWith(BleDongleSim::ModuleConfig());
        BLED112_start_scan();
        pump(10);
        QCOMPARE(BLED112_connect(uint8_t(lastEvent(BLED112_EVENT_DEVICE_FOUND)->id)), 0);
        pump(10);
        QVERIFY(lastEvent(BLED112_EVENT_PASSKEY_REQUEST));
        const size_t mark = h.writes.size();
        QCOMPARE(BLED112_enter_passkey(digits.constData()), result);
        QCOMPARE(int(h.writes.size() - mark), sent.empty() ? 0 : 1);
        if (!sent.empty())
            QCOMPARE(hex(h.writes[mark]), hex(sent));
        // This holds for the rows with bad digits as well: a passkey refused with 2 uses up the
        // request just like an accepted one.
        QCOMPARE(BLED112_enter_passkey("123456"), 1); // the request is used up
    }

    void wrongPasskeyIsReportedAndAskedAgain()
    {
        openWith(BleDongleSim::ModuleConfig());
        // bringUp() gives false because no CONNECTED event arrives. The mismatch has an event type
        // of its own and must not show up as an ERROR too.
        QVERIFY(!bringUp("654321"));
        QCOMPARE(countEvents(BLED112_EVENT_PASSKEY_MISMATCH), 1);
        QCOMPARE(countEvents(BLED112_EVENT_ERROR), 0);
        QCOMPARE(countEvents(BLED112_EVENT_PASSKEY_REQUEST), 2); // the module asks again
        QCOMPARE(BLED112_enter_passkey("123456"), 0);
        pump(10);
        QVERIFY(lastEvent(BLED112_EVENT_CONNECTED));
    }

    void moduleCommands()
    {
        BleDongleSim::ModuleConfig config;
        config.pin = 42;
        openWith(config);
        QVERIFY(bringUp("000042"));
        // There is no room for a terminating zero, so comparisons pass the length 6 explicitly.
        // The module's PIN is the number 42, which comes back padded to six digits.
        char pin[6];
        QCOMPARE(BLED112_get_pin(pin), 0);
        QCOMPARE(QByteArray(pin, 6), QByteArray("000042"));

        const Bytes name21(21, 'n');
        // Lengths from 1 to 20 are allowed; 0 and 21 are both refused with 3.
        QCOMPARE(BLED112_set_name(name21.data(), 0), 3);
        QCOMPARE(BLED112_set_name(name21.data(), 21), 3);
        // The length is allowed here, but a name starting with 0xFF is refused with 2.
        const uint8_t command[3] = {0xFF, 'a', 'b'};
        QCOMPARE(BLED112_set_name(command, 3), 2);
        const Bytes name20(20, 'n');
        size_t mark = h.writes.size();
        QCOMPARE(BLED112_set_name(name20.data(), 20), 0);
        QCOMPARE(writeCommandLengths(mark), QList<int>{20});
        QCOMPARE(sim->module().name, std::string(20, 'n'));

        QCOMPARE(BLED112_reset_name(), 0);
        QCOMPARE(sim->module().name, std::string("BMS-BT"));
        QCOMPARE(BLED112_set_pin("12x456"), 2);
        QCOMPARE(BLED112_set_pin("654321"), 0);
        QCOMPARE(sim->module().pin, 654321u);
        QCOMPARE(BLED112_clear_pin(), 0);
        QCOMPARE(sim->module().pin, BLED112_NO_PIN);
        QCOMPARE(BLED112_reset_device(), 0);
        // The reset has already reached the simulator, but the driver hears of the lost connection
        // only when pumped. After that, module commands return 1.
        pump(2);
        QCOMPARE(sim->resets(), 1);
        QVERIFY(lastEvent(BLED112_EVENT_DISCONNECTED));
        QCOMPARE(BLED112_reset_name(), 1);
        QCOMPARE(BLED112_lock(), 1);
    }

    // What the driver sends changes what it knows of the module within the connection: a
    // PIN it set can be cleared at once, a PIN it cleared is gone, and after a lock the
    // module counts as locked.
    void commandsUpdateWhatTheDriverKnows()
    {
        openWith(BleDongleSim::ModuleConfig()); // no PIN at connection
        QVERIFY(bringUp());
        char pin[6];
        // 2 means here that the driver knows no PIN, so there is nothing to copy out or, further
        // down, to clear.
        QCOMPARE(BLED112_get_pin(pin), 2);
        QCOMPARE(BLED112_set_pin("024680"), 0);
        QCOMPARE(BLED112_get_pin(pin), 0);
        QCOMPARE(QByteArray(pin, 6), QByteArray("024680"));
        const size_t mark = h.writes.size();
        QCOMPARE(BLED112_clear_pin(), 0);
        // Clearing the PIN goes out as one two-byte write, right after the PIN was set and without
        // a reconnect.
        QCOMPARE(writeCommandLengths(mark), QList<int>{2});
        QCOMPARE(sim->module().pin, BLED112_NO_PIN);
        QCOMPARE(BLED112_get_pin(pin), 2);
        QCOMPARE(BLED112_clear_pin(), 2);

        QCOMPARE(BLED112_is_locked(), 0);
        QCOMPARE(BLED112_lock(), 0);
        QVERIFY(sim->module().locked);
        QCOMPARE(BLED112_is_locked(), 4);
        const size_t afterLock = h.writes.size();
        QCOMPARE(BLED112_reset_name(), 4);
        QCOMPARE(BLED112_set_pin("123456"), 4);
        QCOMPARE(BLED112_reset_device(), 4);
        QCOMPARE(BLED112_lock(), 4);
        // Refusals with 4 happen in the driver: none of the four calls above wrote anything.
        QCOMPARE(h.writes.size(), afterLock);
    }

    // The simulated dongle keeps every byte that is not part of a command it knows, so a
    // test sees another protocol's bytes reaching the dongle; commands around them still
    // count.
    void simulatedDongleRecordsStrayBytes()
    {
        // The driver is not opened and h.sim stays null; bytes go directly into the simulator.
        sim = std::make_unique<BleDongleSim>(&unit);
        const Bytes endProcedure = fromHex("00000604");
        const Bytes unknown = fromHex("0000077f");             // a command of an unknown class
        const Bytes badArray = fromHex("0005040500030002aa");  // its array announces 2 bytes, carries 1
        const Bytes hello = fromHex("550886000000b48e7027c3"); // the display unit's greeting
        const QByteArray query("VR1,?,D7\r");
        Bytes stream;
        Bytes expected;
        // Appends to the input stream and, for bytes that should be kept as stray, also to the
        // expected result, so both stay in the same order.
        auto add = [&](const Bytes& bytes, bool stray) {
            stream.insert(stream.end(), bytes.begin(), bytes.end());
            if (stray)
                expected.insert(expected.end(), bytes.begin(), bytes.end());
        };
        add(endProcedure, false);
        add(Bytes(query.begin(), query.end()), true);
        add(endProcedure, false);
        add(unknown, true);
        add(endProcedure, false);
        add(badArray, true);
        add(endProcedure, false);
        // "86 00" reads as a header announcing 1536 bytes: the command after it is lost too.
        add(hello, true);
        // The low three bits of the first header byte are the upper part of the length: 0x86 gives
        // 6, and 6 * 256 + 0 = 1536. These four bytes therefore count as payload of a message that
        // never completes.
        add(endProcedure, true);
        // In pieces, as a port delivers them.
        for (size_t at = 0; at < stream.size(); at += 5)
            sim->input(stream.data() + at, int(std::min<size_t>(5, stream.size() - at)));
        // The pieces cut through commands: the second end-procedure command occupies bytes 13 to
        // 16 of the stream, so it arrives in two calls.
        QCOMPARE(hex(sim->strayInput()), hex(expected));
        // Each end-procedure command before the greeting got its answer.
        int answers = 0;
        const Bytes out = sim->takeOutput();
        // Written as i + 3 < size() because size() - 3 would wrap around for an output shorter
        // than three bytes.
        for (size_t i = 0; i + 3 < out.size(); ++i)
            answers += out[i] == 0x00 && out[i + 2] == 0x06 && out[i + 3] == 0x04;
        QCOMPARE(answers, 4);
    }

    void lockedModuleRefusesChanges()
    {
        BleDongleSim::ModuleConfig config;
        config.locked = true;
        openWith(config);
        // A lock does not stop scanning, pairing or connecting.
        QVERIFY(bringUp());
        QVERIFY(lastEvent(BLED112_EVENT_CONNECTED)->locked);
        QCOMPARE(BLED112_is_locked(), 4);
        QCOMPARE(BLED112_clear_pin(), 2); // no PIN is checked before the lock
        QCOMPARE(BLED112_reset_name(), 4);
        QCOMPARE(BLED112_set_pin("123456"), 4);
        char pin[6];
        QCOMPARE(BLED112_get_pin(pin), 2);
    }

    void notificationBeforeReadyIsDropped()
    {
        openWith(BleDongleSim::ModuleConfig());
        BLED112_start_scan();
        pump(10);
        // The passkey is never entered, so the connection exists but is not ready when the
        // notification arrives.
        BLED112_connect(uint8_t(lastEvent(BLED112_EVENT_DEVICE_FOUND)->id));
        pump(10);
        const uint8_t data[3] = {'x', 'y', 'z'};
        feed(bgapiEncode(BGAPI_EVT_ATTCLIENT_ATTRIBUTE_VALUE, {0, int(BleDongleSim::HDataFrom), 1, BgapiArg(data, 3)}));
        QCOMPARE(countEvents(BLED112_EVENT_DATA), 0);
    }

    // A disconnect ends the connection in whatever state it is, so the next connect is not
    // refused for a handle still held: before the dongle has connected (the connect
    // procedure is ended), while discovering and pairing (the connection is dropped), when
    // ready, and when the connection completes just after its attempt was given up.
    void disconnectWorksInEveryState_data()
    {
        QTest::addColumn<uint>("faults");
        QTest::addColumn<int>("stepsBefore"); // pump steps between connect and disconnect
        QTest::addColumn<bool>("passkeyFirst");
        QTest::addColumn<Bytes>("sent");
        const Bytes endProcedure = fromHex("00000604");
        const Bytes dropConnection = fromHex("0001030000");
        // sent is the first write expected from the disconnect. With 0 steps the driver has not
        // yet heard whether the connection came up, so it ends the procedure in both of the first
        // two rows, even though in the second the dongle goes on to connect.
        QTest::newRow("dongle still connecting") << uint(BleDongleSim::FaultNoConnect) << 0 << false << endProcedure;
        QTest::newRow("connection completes after the attempt ended") << 0u << 0 << false << endProcedure;
        QTest::newRow("waiting for the passkey") << 0u << 10 << false << dropConnection;
        QTest::newRow("pairing after the passkey") << 0u << 10 << true << dropConnection;
    }

    void disconnectWorksInEveryState()
    {
        QFETCH(uint, faults);
        QFETCH(int, stepsBefore);
        QFETCH(bool, passkeyFirst);
        QFETCH(Bytes, sent);
        openWith(BleDongleSim::ModuleConfig(), faults);
        BLED112_start_scan();
        pump(10);
        // Copied out because the event log is cleared below, and used again for the second connect
        // after a new scan.
        const uint8_t id = uint8_t(lastEvent(BLED112_EVENT_DEVICE_FOUND)->id);
        QCOMPARE(BLED112_connect(id), 0);
        pump(stepsBefore);
        if (passkeyFirst)
            QCOMPARE(BLED112_enter_passkey("123456"), 0); // the module's answer is not fed yet
        h.events.clear();
        const size_t mark = h.writes.size();
        QCOMPARE(BLED112_disconnect(), 0);
        QVERIFY(h.writes.size() > mark);
        QCOMPARE(hex(h.writes[mark]), hex(sent));
        pump(5);
        QCOMPARE(countEvents(BLED112_EVENT_DISCONNECTED), 1);
        // Also covers the late connection: once the driver learns of it, it must drop it without
        // reporting CONNECTED.
        QVERIFY(!sim->isConnected());
        QCOMPARE(countEvents(BLED112_EVENT_CONNECTED), 0);
        QCOMPARE(BLED112_disconnect(), 1); // nothing left to end

        // The next attempt is accepted and gets through.
        sim->setFaults(0);
        BLED112_start_scan();
        pump(10);
        QCOMPARE(BLED112_connect(id), 0);
        pump(10);
        // The request is optional here, since a bond left from an earlier pairing makes the
        // passkey unnecessary.
        if (lastEvent(BLED112_EVENT_PASSKEY_REQUEST))
            QCOMPARE(BLED112_enter_passkey("123456"), 0);
        pump(10);
        QVERIFY(lastEvent(BLED112_EVENT_CONNECTED));
    }

    void disconnectWhileConnectingWarns()
    {
        openWith(BleDongleSim::ModuleConfig(), BleDongleSim::FaultNoConnect);
        BLED112_start_scan();
        pump(10);
        QCOMPARE(BLED112_connect(uint8_t(lastEvent(BLED112_EVENT_DEVICE_FOUND)->id)), 0);
        BLED112_disconnect();
        // The warning is raised during the disconnect call itself, so no pump is needed.
        const Event* warning = lastEvent(BLED112_EVENT_ERROR);
        QVERIFY(warning);
        QCOMPARE(warning->category, 0);
        QCOMPARE(warning->name,
                 QString("Warning: BLED112_disconnect() called while BLED112_connect() still in processing."));
    }

    // The dongle answers every unacknowledged write; refusals are counted so a caller can
    // tell that its data did not go out.
    void refusedWritesAreCounted()
    {
        openWith(BleDongleSim::ModuleConfig());
        QVERIFY(bringUp());
        // Only differences between two readings are compared, because bringUp() may already have
        // added to the counters.
        BLED112_WriteAnswers before;
        BLED112_write_answers(&before);
        QCOMPARE(before.sent, before.answered);
        const Bytes data(41, 'x');
        QCOMPARE(BLED112_send_data(data.data(), 41), 0);
        pump(1);
        BLED112_WriteAnswers after;
        BLED112_write_answers(&after);
        // 41 bytes go out as 20 + 20 + 1, hence three writes and, one pump step later, three
        // answers.
        QCOMPARE(after.sent - before.sent, 3u);
        QCOMPARE(after.answered, after.sent);
        QCOMPARE(after.refused, before.refused);

        sim->setFaults(BleDongleSim::FaultRefuseData);
        QCOMPARE(BLED112_send_data(data.data(), 41), 0); // sent; the dongle says no later
        pump(1);
        BLED112_write_answers(&after);
        QCOMPARE(after.answered, after.sent);
        QCOMPARE(after.refused - before.refused, 3u);
        QCOMPARE(after.lastRefusal, uint16_t(0x0182));
        const Event* error = lastEvent(BLED112_EVENT_ERROR);
        QVERIFY(error);
        QCOMPARE(error->category, 15);
    }

    // A module that lists its service after another one in a 32-byte UUID list is found.
    void moduleListedSecondInLongUuidListIsFound()
    {
        openWith(BleDongleSim::ModuleConfig(), BleDongleSim::FaultSilentModule);
        BLED112_start_scan();
        const uint8_t address[6] = {4, 4, 4, 4, 4, 4};
        // The length byte covers the type and two UUIDs: 1 + 2 * 16 = 33 = 0x21.
        Bytes data = {0x21, 0x07};
        for (int i = 15; i >= 0; --i)
            data.push_back(uint8_t(BLED112_DATA_TO_MODULE_UUID[i])); // some other service first
        for (int i = 15; i >= 0; --i)
            data.push_back(BLED112_SERVICE_UUID[i]);
        // There is no pump after the scan starts, so this is the only scan response the driver
        // receives.
        feed(bgapiEncode(BGAPI_EVT_GAP_SCAN_RESPONSE,
                         {-50, 0, BgapiArg(address, 6), 0, 0xFF, BgapiArg(data.data(), int(data.size()))}));
        QCOMPARE(countEvents(BLED112_EVENT_DEVICE_FOUND), 1);
    }

    void droppedLinkIsReported()
    {
        openWith(BleDongleSim::ModuleConfig());
        QVERIFY(bringUp());
        sim->dropLink();
        pump(2);
        QVERIFY(lastEvent(BLED112_EVENT_DISCONNECTED));
        // The result is more than a yes or no: 0 is unlocked, 4 is locked and 1 means there is no
        // connection.
        QCOMPARE(BLED112_is_locked(), 1);
        const uint8_t b = 'x';
        QCOMPARE(BLED112_send_data(&b, 1), 1);
        // Scanning and connecting again works; the bond made before spares the passkey.
        h.events.clear();
        // With the log emptied, the checks below see only events of the second connection, not the
        // request and CONNECTED from bringUp().
        BLED112_start_scan();
        pump(10);
        QCOMPARE(BLED112_connect(uint8_t(lastEvent(BLED112_EVENT_DEVICE_FOUND)->id)), 0);
        pump(10);
        QCOMPARE(countEvents(BLED112_EVENT_PASSKEY_REQUEST), 0);
        QVERIFY(lastEvent(BLED112_EVENT_CONNECTED));
        QCOMPARE(BLED112_lock(), 0);
        QVERIFY(sim->module().locked);
    }

    // Ids are not handed out twice, also across scans: a device first seen after a rescan
    // gets an id of its own, and a connect by the old id still reaches the old device.
    void idsStayUniqueAcrossScans()
    {
        BleDongleSim::ModuleConfig config;
        openWith(config, BleDongleSim::FaultSilentModule);
        const uint8_t a[6] = {1, 1, 1, 1, 1, 1};
        const uint8_t b[6] = {2, 2, 2, 2, 2, 2};
        BLED112_start_scan();
        feed(advert(a, true, "first"));
        QCOMPARE(lastEvent(BLED112_EVENT_DEVICE_FOUND)->id, 1);
        BLED112_stop_scan();
        BLED112_start_scan();
        feed(advert(b, true, "second"));
        // Kept as a number, since the next feed adds to the log and may move its entries.
        const int idB = lastEvent(BLED112_EVENT_DEVICE_FOUND)->id;
        QVERIFY(idB != 1);
        feed(advert(a, true, nullptr));
        QCOMPARE(lastEvent(BLED112_EVENT_DEVICE_FOUND)->id, 1);
        QCOMPARE(lastEvent(BLED112_EVENT_DEVICE_FOUND)->name, QString("first")); // name learned before
        const size_t mark = h.writes.size();
        QCOMPARE(BLED112_connect(1), 0);
        // The address follows the four header bytes, so it takes bytes 4 to 9 of the connect
        // command.
        QCOMPARE(hex(Bytes(h.writes[mark].begin() + 4, h.writes[mark].begin() + 10)), hex(Bytes(a, a + 6)));
    }

    void advertisementWithoutServiceIsNotReported()
    {
        openWith(BleDongleSim::ModuleConfig(), BleDongleSim::FaultSilentModule);
        const uint8_t a[6] = {3, 3, 3, 3, 3, 3};
        BLED112_start_scan();
        feed(advert(a, false, "name only"));
        QCOMPARE(countEvents(BLED112_EVENT_DEVICE_FOUND), 0);
        // The first advertisement raised no event, yet its name must have been remembered, because
        // this one carries the service without a name.
        feed(advert(a, true, nullptr));
        QCOMPARE(lastEvent(BLED112_EVENT_DEVICE_FOUND)->name, QString("name only"));
    }

    // However many addresses the radio reports, the list stays bounded and no two records
    // share an id.
    void deviceListStaysBounded()
    {
        openWith(BleDongleSim::ModuleConfig(), BleDongleSim::FaultSilentModule);
        BLED112_start_scan();
        for (int i = 0; i < 600; ++i) {
            // The counter is spread over two address bytes so that all 600 addresses differ; i =
            // 256 gives 0, 1 where i = 0 gives 0, 0.
            const uint8_t addr[6] = {uint8_t(i), uint8_t(i >> 8), 9, 9, 9, 9};
            feed(advert(addr, true, "x"));
        }
        QVERIFY(ble_scan_device_count() <= kBleMaxDevices);
        QSet<int> ids;
        for (int i = 0; i < ble_scan_device_count(); ++i) {
            const int id = ble_scan_device_at(i)->id;
            // BLED112_connect() is given ids as uint8_t, so 255 is the highest usable one, fewer
            // than the 600 addresses fed.
            QVERIFY(id >= 1 && id <= 255);
            QVERIFY(!ids.contains(id));
            ids.insert(id);
        }
    }
};

// The generated moc code is included after this because the Q_OBJECT class is defined in a source
// file rather than a header.
VOSK_TEST_MAIN(TestBled112)
#include "tst_bled112.moc"
