#include "statistics/StatisticsPage.h"

#include <QLabel>
#include <QVBoxLayout>

StatisticsPage::StatisticsPage(CSntcMap* map, Communicator* transport, QWidget* parent)
    : BasePage(map, transport, parent)
{
    note = new QLabel(tr("Statistics and the event log of the connected control unit."));
    note->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
}

void StatisticsPage::connectionStateChanged(bool up)
{
    linkUp = up;
    if (!up) {
        hardwareFamily = 0;
        hardwareKnown = false;
    }
}

void StatisticsPage::setAccessEnabled(bool fullAccess)
{
    accessEnabled = fullAccess;
}

bool StatisticsPage::exportStatistics(bool)
{
    return false;
}

bool StatisticsPage::importStatistics(bool)
{
    return false;
}

void StatisticsPage::slotCurrentPageChanged(int index)
{
    inView = index == 1;
}

void StatisticsPage::slotReceivedVersionString(QString sentence)
{
    if (!sentence.startsWith(QLatin1String("VR1")) || hardwareKnown)
        return;
    takeHardwareFamily(sentence);
}
