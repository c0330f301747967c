#include "link/bind/BasePage.h"

#include "link/Communicator.h"
#include "link/FirmwareVersion.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"
#include "link/bind/WidgetPolish.h"

#include <QMutexLocker>
#include <QTimer>

BasePage::BasePage(CSntcMap* map, Communicator* transport, QWidget* parent)
    : QWidget(parent), transport(transport), sentenceMap(map)
{
    pollTimer = new QTimer(this);
    pollTimer->setSingleShot(true);
    pollTimer->setTimerType(Qt::PreciseTimer);
    connect(pollTimer, &QTimer::timeout, this, &BasePage::slotPollTick);

    // Direct: every page must hold the new transport before the handlers connected later
    // (update page, main dialog) run.
    connect(&CommunicatorSelector::instance(), &CommunicatorSelector::CommunicatorChanged, this,
            &BasePage::slotCommunicatorChanged, Qt::DirectConnection);
}

BasePage::~BasePage()
{
    detachSentenceMap();
    qDeleteAll(ownedBindings);
}

void BasePage::detachSentenceMap()
{
    if (!sentenceMap)
        return;
    for (Param* param : qAsConst(ownedBindings))
        sentenceMap->removeParam(param->sentenceName, param->fieldIndex, param);
    sentenceMap = nullptr;
}

Communicator* BasePage::currentTransport()
{
    QMutexLocker lock(&transportMutex);
    return transport;
}

void BasePage::slotCommunicatorChanged(CommunicatorSelector::Selection, AbstractCommunicator* newCommunicator)
{
    QMutexLocker lock(&transportMutex);
    transport = newCommunicator;
}

void BasePage::sendSentence(const QString& name, const QString& fields, int delayMs)
{
    Communicator* target = currentTransport();
    if (!target || target->firmwareUpdateRunning.load())
        return;
    target->sendSentence(name, fields, delayMs);
}

void BasePage::pollSentences()
{
    if (isPolling()) {
        pollPending = true;
        return;
    }
    pollQueue = pollNames();
    pollTimer->start(kPollSpacingMs);
}

QStringList BasePage::pollNames() const
{
    QStringList names;
    if (sentenceMap) {
        // Not the debug text, and not the event log: the unit answers "LG1" with its whole
        // log, hundreds of lines that would crowd the configuration read off the line at
        // every link-up and every poll. The statistics page asks for it while its Events tab
        // is on screen.
        const QStringList registered = sentenceMap->sentenceNames();
        for (const QString& name : registered)
            if (name != QLatin1String("DB1") && name != QLatin1String("LG1"))
                names.append(name);
    }
    names.append(QStringLiteral("RS2"));
    return names;
}

bool BasePage::isPolling() const
{
    return !pollQueue.isEmpty();
}

// One query per tick. The pause between queries is the timer's, not a sleep: sendSentence
// is called with no delay of its own, and the next tick is armed only after this write, so
// two queries are never closer than kPollSpacingMs on the wire even when a tick runs late.
void BasePage::slotPollTick()
{
    if (pollQueue.isEmpty())
        return;
    const QString name = pollQueue.takeFirst();
    sendSentence(name, QStringLiteral(",?"), 0);
    emit pollQuerySent(name);
    if (!pollQueue.isEmpty()) {
        pollTimer->start(kPollSpacingMs);
        return;
    }
    if (pollPending) {
        pollPending = false;
        pollSentences();
        return;
    }
    emit pollFinished();
}

void BasePage::processSentence(const QString&) {}
void BasePage::connectionStateChanged(bool) {}
void BasePage::commitChangedParams(QWidget*, QWidget*) {}

QWidget* BasePage::beginVersionGroup(QWidget* section, bool manual)
{
    VersionGroup group;
    group.section = section;
    group.manual = manual;
    versionGroups.append(group);
    return section;
}

QWidget* BasePage::addVersionedWidget(QWidget* widget, const QString& minVersion, const QString& maxVersion,
                                      bool manual)
{
    // Until the unit's version is known, rows that only newer firmware offers, and rows
    // that newer firmware no longer offers, stay out of sight.
    if (widget && (!maxVersion.isEmpty() || versionToNumber(minVersion) > 2010000))
        widget->hide();
    if (versionGroups.isEmpty())
        beginVersionGroup(nullptr, false); // a builder that forgot its group still gets gated
    versionGroups.last().widgets.append(VersionedWidget{widget, minVersion, maxVersion, manual});
    return widget;
}

void BasePage::updateVersionVisibility(const QString& currentVersion)
{
    for (const VersionGroup& group : qAsConst(versionGroups)) {
        bool allHidden = true;
        for (const VersionedWidget& entry : group.widgets) {
            if (isVersionUnsupported(entry.minVersion, entry.maxVersion, currentVersion)) {
                if (entry.widget)
                    entry.widget->hide();
            } else if (!entry.manual) {
                if (entry.widget)
                    entry.widget->show();
                // A section without a parent would open as a window of its own.
                if (group.section && group.section->parentWidget())
                    group.section->show();
                allHidden = false;
            }
        }
        if (allHidden && !group.manual && group.section)
            group.section->hide();
    }
    polishWidgets(window());
}

bool BasePage::isWidgetUnsupported(QWidget* widget)
{
    if (!widget)
        return true;
    QString current;
    if (Communicator* t = currentTransport())
        current = t->versionSentence.split(QLatin1Char(',')).value(3);

    for (const VersionGroup& group : qAsConst(versionGroups)) {
        if (group.section && group.section == widget) {
            for (const VersionedWidget& entry : group.widgets)
                if (!isVersionUnsupported(entry.minVersion, entry.maxVersion, current))
                    return false;
            return true;
        }
        for (const VersionedWidget& entry : group.widgets) {
            if (entry.widget != widget)
                continue;
            if (isVersionUnsupported(entry.minVersion, entry.maxVersion, current))
                return true;
            if (!group.manual && group.section && group.section->parentWidget() && group.section->isHidden())
                group.section->show();
            return false;
        }
    }
    return true;
}

void BasePage::takeHardwareFamily(const QString& versionSentence)
{
    const QStringList fields = versionSentence.split(QLatin1Char(','));
    if (fields.value(1) == QLatin1String("BMS1") || fields.value(3).startsWith(QLatin1String("2.0"))) {
        hardwareFamily = 1;
        hardwareKnown = true;
    } else if (fields.value(1) == QLatin1String("BMS2")) {
        hardwareFamily = 2;
        hardwareKnown = true;
    }
}

Param* BasePage::bindWidget(QWidget* widget, const QString& name, const QString& sentenceName, int fieldIndex,
                            int valueType, int offset, double scale, int decimals, int widgetKind)
{
    auto* param = new Param;
    param->tag = name;
    param->sentenceName = sentenceName;
    param->fieldIndex = fieldIndex;
    param->valueType = valueType;
    param->offset = offset;
    param->scale = scale;
    param->decimals = decimals;
    param->widget = widget;
    param->widgetKind = widgetKind;
    widget->setEnabled(false);
    ownedBindings.append(param);
    if (sentenceMap)
        sentenceMap->addParam(sentenceName, fieldIndex, param);
    return param;
}
