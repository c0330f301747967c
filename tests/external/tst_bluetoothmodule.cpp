#include "TestSupport.h"
#include "external/BluetoothModule.h"
#include "link/Communicator.h"
#include "link/CommunicatorSelector.h"
#include "widgets/MessageBox.h"

#include <QThread>

// The scan switch moves the link to the Bluetooth transport and back.
class TestBluetoothModule : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        MessageBox::clearAnswers();
        CommunicatorSelector::instance().setTransportFactory(CommunicatorSelector::Bluetooth, {});
        CommunicatorSelector::instance().selectCommunicator(CommunicatorSelector::Dummy);
    }

    void withoutBluetoothTheLinkStays()
    {
        CommunicatorSelector& selector = CommunicatorSelector::instance();
        selector.setTransportFactory(CommunicatorSelector::Bluetooth, {}); // no Bluetooth transport at all
        selector.selectCommunicator(CommunicatorSelector::USB);
        BluetoothModule page;
        MessageBox::resetRecord();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        page.scanSwitch->changeState(LabelToggleSwitch::On);
        QCOMPARE(selector.getSelection(), CommunicatorSelector::USB);
        QCOMPARE(page.scanSwitch->state(), LabelToggleSwitch::Off);
        QCOMPARE(MessageBox::callCount(), 1);
    }

    void scanSwitchSelectsBluetoothAndBack()
    {
        CommunicatorSelector& selector = CommunicatorSelector::instance();
        // An idle transport stands in for the Bluetooth one; only the switching is tested.
        selector.setTransportFactory(CommunicatorSelector::Bluetooth, [] { return new DummyCommunicator; });
        selector.selectCommunicator(CommunicatorSelector::USB);
        BluetoothModule page;
        page.scanSwitch->changeState(LabelToggleSwitch::On);
        QCOMPARE(selector.getSelection(), CommunicatorSelector::Bluetooth);
        QVERIFY(selector.getThread() && selector.getThread()->isRunning());
        QVERIFY(page.connectSwitch->isEnabled());
        page.scanSwitch->changeState(LabelToggleSwitch::Off);
        QCOMPARE(selector.getSelection(), CommunicatorSelector::USB);
        QVERIFY(!page.connectSwitch->isEnabled());
    }
};

VOSK_TEST_MAIN(TestBluetoothModule)
#include "tst_bluetoothmodule.moc"
