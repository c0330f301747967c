#include "TestSupport.h"
#include "external/BluetoothModule.h"
#include "link/Communicator.h"
#include "link/CommunicatorSelector.h"
#include "widgets/MessageBox.h"

#include <QStandardItemModel>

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

    void foundDevicesAreListedOnce()
    {
        BluetoothModule page;
        BTDevInfo first;
        first.index = 3;
        first.name = "BMS Lab";
        first.value = 0x1234ABCD;
        page.NewDeviceFound(first);
        BTDevInfo again = first;
        again.name = "BMS Lab 2";
        page.NewDeviceFound(again);
        BTDevInfo other;
        other.index = 4;
        other.name = "Other";
        other.value = 7;
        page.NewDeviceFound(other);
        QCOMPARE(page.deviceModel->rowCount(), 2);
        QCOMPARE(page.deviceModel->item(0, 1)->text(), QStringLiteral("BMS Lab 2"));
        QCOMPARE(page.deviceModel->item(0, 2)->text(), QString::number(0x1234ABCD));
        QCOMPARE(page.deviceModel->item(1, 0)->text(), QStringLiteral("4"));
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
