/*
 * Checks how a JSON description becomes a simulated bus, and that a finished bus answers a
 * broadcast. The table test feeds each text to the parser and expects either a bus, or no bus and
 * a message holding a given fragment. The demo test builds the ready-made bus and passes it one
 * discovery frame directly, with no engine or transport involved.
 */
#include "TestSupport.h"

#include "bms/CanBusSim.h"

// The simulated bus's own input: a bad description is refused with a message.
class TestCanBusSim : public QObject
{
    Q_OBJECT

private slots:
    void descriptions_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("error"); // empty: accepted
        QTest::newRow("minimal") << R"({"devices": [{"type": 1, "serial": "0x10"}]})"
                                 << "";
        // Serials may be plain numbers or hex strings; 4660 is 0x1234. Device faults and unit
        // faults are separate lists with their own names, so can-echo stands at the top level.
        // Module 32 with 9 cells is accepted here, the counterpart of the refused 33 and 10 below.
        QTest::newRow("everything") << R"({"devices": [{"type": 9, "serial": 4660, "id": "0x110", "extended": true,
            "secondId": 263, "bitRate": 3, "cells": 16, "version": 31, "enumeration": 3, "sorting": 2,
            "parameters": {"0x10": 5}, "faults": ["drop=2", "error=6", "late-announce"]}],
            "scib": [{"module": 32, "cells": 9}], "faults": ["can-echo"]})"
                                    << "";
        QTest::newRow("not JSON") << "devices:"
                                  << "not a JSON object";
        QTest::newRow("no serial") << R"({"devices": [{"type": 1}]})"
                                   << "device without \"serial\"";
        QTest::newRow("type too big") << R"({"devices": [{"type": 70000, "serial": 1}]})"
                                      << "bad \"type\"";
        // The largest 29-bit value is 0x1FFFFFFF, so 0x20000000 is the lowest one that no longer
        // fits.
        QTest::newRow("identifier past 29 bits") << R"({"devices": [{"type": 1, "serial": 1, "id": "0x20000000"}]})"
                                                 << "bad \"id\"";
        QTest::newRow("unknown fault") << R"({"devices": [{"type": 1, "serial": 1, "faults": ["fly"]}]})"
                                       << "unknown device fault";
        QTest::newRow("fault without its value") << R"({"devices": [{"type": 1, "serial": 1, "faults": ["drop"]}]})"
                                                 << "needs a value";
        QTest::newRow("SCiB module 33") << R"({"scib": [{"module": 33, "cells": 9}]})"
                                        << "SCiB module";
        QTest::newRow("SCiB cells 10") << R"({"scib": [{"module": 3, "cells": 10}]})"
                                       << "SCiB module";
        QTest::newRow("unknown unit fault") << R"({"faults": ["echo"]})"
                                            << "unknown unit fault";
        QTest::newRow("device not an object") << R"({"devices": [5]})"
                                              << "not an object";
    }
    void descriptions()
    {
        QFETCH(QString, json);
        QFETCH(QString, error);
        QString message;
        std::unique_ptr<CanBusSim> bus = CanBusSim::fromJson(json.toUtf8(), &message);
        // A bus must come back exactly when no error is expected. The message is matched by
        // fragment, so its surrounding wording can change.
        QCOMPARE(bool(bus), error.isEmpty());
        if (!error.isEmpty())
            QVERIFY2(message.contains(error), qPrintable(message));
    }

    void demoBus()
    {
        std::unique_ptr<CanBusSim> bus = CanBusSim::demo();
        QSet<int> types;
        for (const CanBusDevice& d : bus->devices())
            types.insert(d.type);
        QCOMPARE(types, (QSet<int>{1, 2, 4, 8, 9, 10, 13}));
        // The broadcast is answered by every device.
        const QStringList answers = bus->handleFrame(QStringLiteral("1FFFFEE5,1,0,8,00FF00FF00FF00FF").split(','));
        QCOMPARE(answers.size(), bus->devices().size());
        // The reply repeats 00FF, and 0100 after it is type 1 with its low byte first, so the
        // first demo device has to be of type 1.
        QVERIFY(answers.first().startsWith(QLatin1String("CN1,1FFFFEE6,1,0,8,00FF0100")));
    }
};

VOSK_TEST_MAIN(TestCanBusSim)
#include "tst_canbussim.moc"
