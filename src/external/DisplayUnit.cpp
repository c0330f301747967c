/*
 * Builds the display-unit page and wires it to the layers that talk to the unit. The constructor
 * makes the packet layer, the parameter table and the parser, then the widgets, and registers the
 * settings widgets under numeric parameter ids. A change by the user goes from the widget's signal
 * through writeParam, which fetches the value by id from that table, to proto as a packet. Two
 * single-shot timers watch the conversation: one ends in onConnectionCheck, the other in the
 * parser. The settings and upgrade controls start disabled until setControlsEnabled turns them on.
 */
#include "external/DisplayUnit.h"

#include "external/DisplayConfig.h"
#include "external/DisplayLinkTiming.h"
#include "external/Parser.h"
#include "external/Proto.h"
#include "widgets/ManufacturingMode.h"
#include "widgets/RangeRegExp.h"
#include "widgets/Tip.h"
#include "widgets/myRadioBox.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kPageWidth = 620;
constexpr int kPageHeight = 270;
constexpr int kManufacturingPageHeight = 300;
constexpr int kMaxSleepSeconds = 599940;

const char kGroupStyle[] = "QGroupBox::title {padding-left: 6px;}";
const char kInnerGroupStyle[] = "QGroupBox {font-weight: 0; font-size: 8pt;}";

QGroupBox* plainGroup()
{
    auto* group = new QGroupBox;
    group->setStyleSheet(QLatin1String(kGroupStyle));
    group->setObjectName(QStringLiteral("not_bold"));
    group->setContentsMargins(0, 0, 0, 0);
    group->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    return group;
}

// A caption and its value label in one row of a grid; returns the value label.
QLabel* valueRow(QGridLayout* grid, int row, const QString& caption)
{
    // Made without a parent; the grid already belongs to a group box, so adding the labels hands
    // them to that group.
    auto* value = new QLabel;
    value->setTextFormat(Qt::PlainText); // texts from the unit or an image file, never markup
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

// A group of two choices side by side, ids 0 and 1.
QGroupBox* choiceGroup(const QString& title, myRadioBox* choices, const QString& first, const QString& second)
{
    auto* group = new QGroupBox(title);
    group->setStyleSheet(QLatin1String(kInnerGroupStyle));
    choices->addButton(first, 0, 0, 0);
    choices->addButton(second, 1, 0, 1);
    (new QVBoxLayout(group))->addWidget(choices);
    return group;
}

} // namespace

DisplayUnit::DisplayUnit(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("BMS Display Unit - Disconnected"));
    setFixedSize(kPageWidth, kPageHeight);
    QPalette white = palette();
    white.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    setPalette(white);
    // A child widget paints its Window brush only with this on, so the white palette would not
    // show once the page sits in a stack.
    setAutoFillBackground(true);

    proto = new Proto;
    params = new config;
    m_parser = new Parser(proto, this, params);

    buildLayout();
    // The ids must agree with the numbers passed to writeParam: 2 for the sleep time, 3 and 4 for
    // the radio boxes, 6 for the contrast. Registration comes after buildLayout because the widget
    // pointers are null before it.
    params->registerParam(0, config::Label, serialNumberValue);
    params->registerParam(1, config::Label, firmwareVersionValue);
    params->registerParam(2, config::LineEdit, sleepTime);
    params->registerParam(3, config::RadioBox, temperatureUnits);
    params->registerParam(4, config::RadioBox, displayMode);
    params->registerParam(6, config::Slider, contrast);
    connectSettingsWrites();

    imageData.clear();
    upgradeWatchdog = new QTimer(this);
    upgradeWatchdog->setSingleShot(true);
    connectionCheck = new QTimer(this);
    connectionCheck->setSingleShot(true);
    connect(upgradeWatchdog, &QTimer::timeout, m_parser, &Parser::upgradeTimeout);
    connect(connectionCheck, &QTimer::timeout, this, &DisplayUnit::onConnectionCheck);
    // Connected once connectionCheck exists, because onSerialConnection starts that timer.
    connect(proto, &Proto::serialConnection, this, &DisplayUnit::onSerialConnection);
    // The page filters its own events so that eventFilter sees its Close event, drops the upgrade
    // flag and emits windowClosed.
    installEventFilter(this);
}

DisplayUnit::~DisplayUnit()
{
    // The timers are children of the page and outlive this body, so they are stopped before the
    // parser that upgradeWatchdog calls is gone. The parser goes before proto and params, which it
    // was given at construction.
    upgradeWatchdog->stop();
    connectionCheck->stop();
    delete m_parser;
    delete proto;
    delete params;
}

void DisplayUnit::buildLayout()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->setColumnStretch(1, 1);
    // Of the fixed width of 620, the left margin takes 5, the spacing 10 and this column at least
    // 380, which leaves the settings column at most 225.
    grid->setColumnMinimumWidth(0, 380);
    grid->setContentsMargins(5, 0, 0, 0);

    auto* left = new QVBoxLayout;
    left->addWidget(buildUnitGroup(), 0, Qt::AlignTop);
    left->addWidget(buildFirmwareGroup(), 1, Qt::AlignTop);
    grid->addLayout(left, 0, 0);

    auto* right = new QVBoxLayout;
    right->addWidget(buildSettingsGroup(), 1, Qt::AlignTop);
    grid->addLayout(right, 0, 1);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("QFrame { color: #dcdcdc; }"));
    grid->addWidget(line, 1, 0, 1, 2);

    statusBar = new QStatusBar;
    statusBar->setStyleSheet(QStringLiteral("QStatusBar { font-family: \"Myriad\"; font-size: 8pt; }"));
    statusBar->setSizeGripEnabled(false);
    statusBar->setFixedHeight(14);
    grid->addWidget(statusBar, 2, 0, 1, 2);
}

QWidget* DisplayUnit::buildUnitGroup()
{
    QGroupBox* group = plainGroup();
    auto* grid = new QGridLayout(group);
    firmwareVersionValue = valueRow(grid, 0, tr("Firmware version:"));
    serialNumberValue = valueRow(grid, 1, tr("Serial number:"));
    if (gManufacturingMode) {
        burnSerialButton = new QPushButton(QStringLiteral("Burn SN"));
        serialNumberEntry = new QLineEdit;
        // Fewer than eight digits count as unfinished input, so they can still be typed;
        // burnSerialNumber checks the length itself before it sends anything.
        serialNumberEntry->setValidator(
            new QRegExpValidator(QRegExp(QStringLiteral("[0-9a-fA-F]{8}")), serialNumberEntry));
        grid->addWidget(burnSerialButton, 2, 0);
        grid->addWidget(serialNumberEntry, 2, 1);
        connect(burnSerialButton, &QPushButton::clicked, this, &DisplayUnit::burnSerialNumber);
        // Replaces the size set at the start of the constructor, adding 30 pixels of height for
        // the burn row. It works because buildLayout runs after that call.
        setFixedSize(kPageWidth, kManufacturingPageHeight);
    }
    return group;
}

QWidget* DisplayUnit::buildFirmwareGroup()
{
    QGroupBox* group = plainGroup();
    auto* grid = new QGridLayout(group);
    fileNameValue = valueRow(grid, 0, tr("Filename:"));
    imageVersionValue = valueRow(grid, 1, tr("Version:"));
    releaseDateValue = valueRow(grid, 2, tr("Release date:"));

    auto* buttons = new QHBoxLayout;
    uploadImageButton = new QPushButton(tr("Upload image"));
    startUpgradeButton = new QPushButton(tr("Start upgrade"));
    // Both buttons are later enabled together, even with no image chosen, so startUpgrade returns
    // early by itself when checkedImage is empty.
    uploadImageButton->setEnabled(false);
    startUpgradeButton->setEnabled(false);
    buttons->addWidget(uploadImageButton);
    buttons->addWidget(startUpgradeButton);
    grid->addLayout(buttons, 3, 0, 1, 2);
    connect(uploadImageButton, &QPushButton::clicked, this, &DisplayUnit::extractMetaData);
    connect(startUpgradeButton, &QPushButton::clicked, this, &DisplayUnit::startUpgrade);

    progressBar = new QProgressBar;
    progressBar->setObjectName(QStringLiteral("displayUpdateProgress"));
    progressBar->setAlignment(Qt::AlignCenter);
    // Only %p is replaced, and the lone percent sign stays as text: a value of 40 in the default
    // range of 0 to 100 reads "40 %".
    progressBar->setFormat(QStringLiteral("%p %"));
    progressBar->setValue(0);
    grid->addWidget(progressBar, 4, 0, 1, 2);
    connect(this, &DisplayUnit::updateProgress, progressBar, &QProgressBar::setValue);
    return group;
}

QWidget* DisplayUnit::buildSettingsGroup()
{
    settingsGroup = plainGroup();
    settingsGroup->setEnabled(false);
    auto* grid = new QGridLayout(settingsGroup);

    contrast = new QSlider(Qt::Horizontal);
    contrast->setRange(0, 255);
    contrast->setObjectName(QStringLiteral("displayContrast"));
    // The filter sees a left press before the slider does and moves the handle under the pointer,
    // so the slider then starts a drag from there.
    contrast->installEventFilter(this);

    sleepTime = new QLineEdit;
    sleepTime->setAlignment(Qt::AlignRight);
    sleepTime->setMaximumWidth(40);
    sleepTime->setMaxLength(10);
    // Refuses every keystroke that would leave the whole numbers from 0 to the limit.
    sleepTime->setValidator(new QRegExpValidator(QRegExp(buildRangeRegExp(0, kMaxSleepSeconds, 0)), sleepTime));
    // The tip is shown as written, in every language.
    new Tip(sleepTime,
            QStringLiteral("Sets time interval after which display goes to sleep.<br />To prevent display from "
                           "sleeping input <strong>'0'</strong>."),
            Tip::Top, 200, 10000, Tip::KeepWhenHidden);

    grid->addWidget(new QLabel(tr("Contrast:")), 0, 0);
    grid->addWidget(contrast, 0, 1);
    grid->addWidget(new QLabel(tr("Sleep after:")), 0, 2);
    grid->addWidget(sleepTime, 0, 3);
    grid->addWidget(new QLabel(tr("s")), 0, 4);

    temperatureUnits = new myRadioBox;
    grid->addWidget(
        choiceGroup(tr("Temperature units"), temperatureUnits, tr("Celsius, \u00b0 C"), tr("Fahrenheit, \u00b0 F")), 1,
        0, 1, 5);
    displayMode = new myRadioBox;
    grid->addWidget(choiceGroup(tr("Display mode"), displayMode, tr("Electric vehicle"), tr("Energy storage")), 2, 0, 1,
                    5);
    return settingsGroup;
}

void DisplayUnit::connectSettingsWrites()
{
    // valueChanged also fires for setValue in code. When setControlsEnabled resets a slider
    // standing at 128 to 0, the flag keeps that 0 from being written to the unit as its new
    // contrast.
    connect(contrast, &QSlider::valueChanged, this, [this] {
        if (!m_resettingControls)
            writeParam(6);
    });
    // Written on Return rather than on each edit: typing 120 would otherwise send values for 1 and
    // 12 on the way. The slot turns 1 to 4 into 0 before it writes.
    connect(sleepTime, &QLineEdit::returnPressed, this, &DisplayUnit::onSleepTimeReturn);
    connect(temperatureUnits, &myRadioBox::indexChanged, this, [this] { writeParam(3); });
    connect(displayMode, &myRadioBox::indexChanged, this, [this] { writeParam(4); });
}

void DisplayUnit::debugMsg(QString msg)
{
    emit debugMsgPending(msg);
}
