// libFuzzer target: what the control unit says, through the main dialog's dispatch into every
// page as the program builds them (offscreen): the dialog's own login, configuration-mode and
// charging handling, the statistics capture, the configuration page's replies and reactions
// (its read on connection is driven by the input's "CF2" lines), the status page with its
// bindings, cell graphs and master/slave rows, the update page.
//
// Input: a first byte of switches, then the unit's lines (CR or LF between them). A first
// line the handshake takes is the unit's answer to its version query; without one the unit
// answers a default. Switches: bits 0-2 the page in view (5-7: the status page's Cells,
// Master/Slave or CAN Devices tab), bit 3 Active Polling, bit 4 a login waiting for the
// unit's answer, bit 5 a statistics export running while the lines arrive (bit 6: the
// automatic one before an update).
//
// The dialog is built once (it takes far longer than an input) and kept. Every input is a new
// unit: the link goes down, which is what clears the pages when a unit goes in the program;
// the transport and the cell table start as a link that has seen nothing; then the unit
// connects as the worker reports it, and its lines arrive one at a time, each with the
// queued signals it causes delivered. The window lays itself out and paints once, at the end
// of the input.
#include "FuzzApplication.h"
#include "FuzzTransport.h"
#include "app/FirmwareWebCheck.h"
#include "app/Torvane.h"
#include "external/usbport.h"
#include "link/CommunicatorSelector.h"
#include "link/LinkTiming.h"
#include "link/bind/CellGroupTable.h"
#include "statistics/StatisticsPage.h"
#include "statistics/StatisticsTiming.h"
#include "status/StatusPage.h"
#include "widgets/myTabWidget.h"

#include <QListWidget>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

const QString kDefaultVersion = QStringLiteral("VR1,BMS2,1234ABCD,2.0.19_RC9");

void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        fprintf(stderr, "%s\n", qPrintable(text));
        abort();
    }
}

// The queued signals the link's reports and sentences caused, in the order they came. The
// widgets' layout and painting wait for the end of the input (settle), where they are done
// once: a window on screen lays out and paints what has piled up, not every sentence.
void deliver()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void settle()
{
    deliver();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Torvane* mainDialog()
{
    static Torvane* dialog = [] {
        ensureFuzzApplication();
        qInstallMessageHandler(quiet);
        // A box or file dialog nobody armed an answer for closes at once, unanswered.
        qputenv("VOSK_UNATTENDED_DIALOGS", "1");
        QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
        QCoreApplication::setApplicationName(QStringLiteral("Vosk BMS Control Panel"));
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("WriteLog"), false);
        settings.sync();
        // Nothing leaves the machine and no port is looked at.
        FirmwareWebCheck::setDefaultPageUrlForTest(QUrl(QStringLiteral("data:text/plain,")));
        usbport::setDefaultPortListerForTests([] { return QStringList(); });
        // Waits for the unit's answer that no input gives end at once.
        LinkTiming link;
        link.configModeTries = 1;
        link.configModeSettleMs = 0;
        link.configModeEnterWaitMs = 1;
        link.configModeLeaveWaitMs = 1;
        link.guiWaitPollMs = 1;
        LinkTiming::overrideForTests(link);
        StatisticsTiming statistics;
        statistics.readAttempts = 1;
        statistics.readWaitMs = 2;
        statistics.sendPauseMs = 0;
        StatisticsTiming::overrideForTests(statistics);
        CommunicatorSelector::instance().setTransportFactory(CommunicatorSelector::USB,
                                                             [] { return new FuzzTransport; });
        auto* d = new Torvane;
        settle();
        return d;
    }();
    return dialog;
}

// The handshake takes only a version reply of a known family; firmware it counts as obsolete
// makes the worker wait for the user's answer, which is not what is fuzzed here.
bool takenByHandshake(const QString& line)
{
    if (!line.startsWith(QLatin1String("VR1,BMS1,")) && !line.startsWith(QLatin1String("VR1,BMS2,")))
        return false;
    const QString firmware = line.section(QLatin1Char(','), 3, 3);
    return firmware.startsWith(QLatin1Char('2')) || firmware.startsWith(QLatin1String("LED")) ||
           firmware.startsWith(QLatin1String("CAN")) || firmware.startsWith(QLatin1String("boot"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    Torvane* dialog = mainDialog();
    auto* link = dynamic_cast<FuzzTransport*>(dialog->communicator);
    if (!link)
        __builtin_trap();

    // The unit of the last input goes.
    if (link->connected) {
        link->connected = false;
        emit link->sigStatusChanged(0);
        deliver();
    }
    link->forget();
    cellgroups::reset();
    dialog->statisticsPage->exportFlags = 0;

    const uint8_t switches = data[0];
    // 0-4: the page of that row; 5-7: the status page with its Cells, Master/Slave or CAN
    // Devices tab.
    const int view = switches & 7;
    dialog->pageList->setCurrentRow(view < 5 ? view : 0);
    const int tabs[] = {0, 0, 0, 0, 0, 1, 4, 3};
    myTabWidget* statusTabs = dialog->statusPage->tabWidget;
    statusTabs->setCurrentIndex(std::min(tabs[view], statusTabs->count() - 1));
    dialog->statusPage->setActivePolling(switches & 0x08);

    QList<QString> lines = fuzzinput::sentences(data + 1, size - 1);
    const bool answered = !lines.isEmpty() && takenByHandshake(lines.first());
    link->takeVersionReply(answered ? lines.takeFirst() : kDefaultVersion);
    link->connected = true;
    emit link->sigStatusChanged(1);
    deliver();
    link->loginAwaited = switches & 0x10;

    if (switches & 0x20) {
        // The lines arrive while the export waits for the unit's records.
        for (const QString& line : qAsConst(lines))
            link->receive(line);
        dialog->statisticsPage->exportStatistics(switches & 0x40);
    } else {
        for (const QString& line : qAsConst(lines)) {
            link->receive(line);
            // A worker pass: the CAN engines take their turn.
            emit link->sigCanProcess();
            emit link->sigToshibaSCiBProcess();
            deliver();
        }
    }
    settle();
    // Every sentence that came is handed on: a call that ran out of time leaves the rest to
    // the next, and one follows each sentence.
    if (link->connected && link->receivedLeft() != 0)
        __builtin_trap();
    return 0;
}
