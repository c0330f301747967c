/*
 * Builds the page that lists Bluetooth modules and connects to one: the two switches and the
 * device table on the left, the settings group on the right, and a passkey dialog in a window of
 * its own. The constructor creates the widgets first and disables the settings last, since that
 * step touches fields made on the way. The page owns the row objects, while the table shows copies
 * of their texts, and the chosen row is a plain pointer into that list. User input enters through
 * the signals connected here, and a press on the bare page ends a running edit.
 */
#include "external/BluetoothModule.h"

#include "widgets/ButtonDelegate.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

// The three items are members of the row, so they must not be put into a model, which would delete
// them as its own. The table is filled with copies instead.
DeviceRow::DeviceRow(const QString& idText, const QString& nameText, const QString& serialText)
    : ID(idText), name(nameText), serial(serialText)
{
    ageingTimer.setSingleShot(true);
}

// A module that reports a new name under the same ID and serial number therefore counts as a new
// row, and its old row stays until its own timer runs out.
bool DeviceRow::sameAs(const QString& idText, const QString& nameText, const QString& serialText) const
{
    return ID.text() == idText && name.text() == nameText && serial.text() == serialText;
}

// The argument is not used: the page is built without a parent, and the external components
// page puts it into its stack.
BluetoothModule::BluetoothModule(QWidget*) : QWidget(nullptr)
{
    deviceModel.setColumnCount(3);
    // Only a starting value: connectTransport passes its own interval when it starts the timer.
    dongleCheckTimer.setInterval(1000);
    hintTimer.setSingleShot(true);
    connect(&hintTimer, &QTimer::timeout, this, &BluetoothModule::restoreConnectHint);

    buildLayout();
    buildDeviceTable();

    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    setPalette(palette);
    setAutoFillBackground(true);

    buildPasskeyDialog();
    installEventFilter(this);
    disableSettings();
}

BluetoothModule::~BluetoothModule()
{
    removeEventFilter(this);
    // The dialog has no parent, so nothing else deletes it.
    delete passkeyDialog;
    // Rows have no parent either. Those that aged out or were cleared left this list before
    // deleteLater was called on them, so none is deleted twice.
    for (DeviceRow* row : deviceRows)
        delete row;
    deviceRows.clear();
    selectedDevice = nullptr;
}

void BluetoothModule::buildLayout()
{
    auto* page = new QGridLayout(this);
    page->setSpacing(10);
    page->setContentsMargins(5, 0, 0, 0);

    auto* left = new QGridLayout;
    left->setSpacing(10);
    const QFont switchFont(QStringLiteral("Ubuntu"), 10);
    scanSwitch = new LabelToggleSwitch(tr("Scan for Vosk BMS devices"), switchFont);
    connectSwitch = new LabelToggleSwitch(tr("Connect"), switchFont);
    // A long caption (German) would otherwise run up against its switch.
    for (LabelToggleSwitch* s : {scanSwitch, connectSwitch})
        s->textLabel()->setContentsMargins(0, 0, 10, 0);
    left->addWidget(scanSwitch, 0, 0);
    left->addWidget(connectSwitch, 1, 0);
    // The layout makes the view a child of the page although it is a member. Members are destroyed
    // before QWidget deletes its children, so the view has left the child list by then.
    left->addWidget(&deviceView, 2, 0, 2, 1);
    left->setRowStretch(2, 1);

    auto* right = new QGridLayout;
    right->addWidget(buildSettingsGroup(), 0, 0);

    page->addLayout(left, 0, 0);
    page->addLayout(right, 0, 1);
    page->setColumnStretch(2, 1);
    page->setRowStretch(1, 1);

    connect(scanSwitch, &LabelToggleSwitch::stateChanged, this, &BluetoothModule::moduleDiscoveryStateChanged);
    connect(connectSwitch, &LabelToggleSwitch::stateChanged, this, &BluetoothModule::connectionRequestStateChanged);

    // Fixed at the width a widget without parent has at this point.
    setFixedWidth(width());
}

void BluetoothModule::buildDeviceTable()
{
    deviceView.setItemDelegate(new ButtonDelegate(&deviceView));
    deviceView.setObjectName(QStringLiteral("BluetoothView"));
    deviceView.setModel(&deviceModel);

    QHeaderView* header = deviceView.horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    // The last column fills what the others leave: 260 less 20 and 135 is about 105 pixels before
    // frame and scroll bar, so its own 90 below is not what shows.
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(20); // the style's minimum would widen the narrow "ID" column
    deviceView.verticalHeader()->hide();

    deviceView.setShowGrid(false);
    deviceView.setEditTriggers(QAbstractItemView::NoEditTriggers);
    deviceView.setSelectionMode(QAbstractItemView::SingleSelection);
    deviceView.setDragEnabled(false);
    deviceView.setFocusPolicy(Qt::NoFocus);
    deviceView.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    deviceView.verticalScrollBar()->setFixedWidth(8);

    // The texts are only marked for translation here; tr() looks them up when the header items are
    // made.
    const struct
    {
        const char* text;
        int width;
    } columns[] = {{QT_TR_NOOP("ID"), 20}, {QT_TR_NOOP("Name"), 135}, {QT_TR_NOOP("BMS S/N"), 90}};
    for (int c = 0; c < 3; ++c) {
        auto* item = new QStandardItem(tr(columns[c].text));
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setTextAlignment(Qt::AlignCenter);
        deviceModel.setHorizontalHeaderItem(c, item);
        deviceView.setColumnWidth(c, columns[c].width);
    }

    deviceView.setFixedWidth(260);
    deviceView.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    connect(&deviceView, &QAbstractItemView::pressed, this, &BluetoothModule::onRowPressed);
    connect(&deviceView, &QAbstractItemView::doubleClicked, this, &BluetoothModule::onRowDoubleClicked);
    // This signal carries a row number, and -1 clears the choice.
    connect(&deviceView, &TableView::selectedRow, this, &BluetoothModule::setSelectedDevice);
}

void BluetoothModule::openConfigPage()
{
    show();
    raise();
}

bool BluetoothModule::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::MouseButtonPress) {
        // A press beside the fields ends an edit; an emptied name field shows the chosen
        // module's name again.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        restoreNameField();
    }
    return QWidget::eventFilter(watched, event);
}
