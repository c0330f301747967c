// The "CAN Devices" tab: the current sensor and the 32 cell group modules as the unit reports
// them in "CG1". Every value is a plain binding; the tab holds no logic of its own.
#include "link/bind/Param.h"
#include "status/StatusPage.h"
#include "status/StatusRows.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/Tip.h"
#include "widgets/WidgetFold.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// How every "CG1" binding reads its field: hexadecimal integer into a label.
constexpr int kCgValueType = Param::HexValue2;
constexpr int kCgOffset = 7;
constexpr double kCgScale = 1.0;
constexpr int kCgDecimals = 0;

// Device states of the current sensor and of each cell group module.
struct StateText
{
    int raw;
    const char* text;
};
constexpr StateText kDeviceStates[] = {
    {0, QT_TRANSLATE_NOOP("StatusPage", "Unconfigured")},
    {1, QT_TRANSLATE_NOOP("StatusPage", "OK")},
    {2, QT_TRANSLATE_NOOP("StatusPage", "Cells response error")},
    {3, QT_TRANSLATE_NOOP("StatusPage", "Not responding")},
    {4, QT_TRANSLATE_NOOP("StatusPage", "Alarm")},
};

constexpr int kModuleCount = 32;
constexpr int kModulesPerHalf = 16;
constexpr int kRightHalfColumn = 5;
constexpr char kSensorMinVersion[] = "2.0.0";
constexpr char kSensorMaxVersion[] = "2.0.18_RC1_SpecialCase2";

// A help tip with no text yet: it never shows, but keeps the place for one.
void attachEmptyTip(QWidget* target)
{
    new Tip(target, QString(), Tip::Left, 200, 10000, Tip::KeepWhenHidden);
}

} // namespace

SignalWindowTab* StatusPage::buildCanDevicesStatusTab()
{
    auto* page = new SignalWindowTab(nullptr);
    auto* outer = new QHBoxLayout;
    auto* column = new QVBoxLayout;

    auto makeState = [this](int field) {
        Param* param = nullptr;
        auto* label = createParamWidget(QStringLiteral("CG1 %1").arg(field), QStringLiteral("CG1"), field, kCgValueType,
                                        kCgOffset, kCgScale, kCgDecimals, Param::LabelKind, &param);
        for (const StateText& s : kDeviceStates)
            param->addValueText(s.raw, tr(s.text));
        attachEmptyTip(label);
        label->setContentsMargins(0, 0, kStatusColumnGap, 0);
        return label;
    };

    // Current sensor: only older firmware reports it here.
    auto* sensorGrid = new QGridLayout;
    auto* sensorBox = new QGroupBox(tr("Current Sensor"));
    sensorBox->setLayout(sensorGrid);
    auto* sensorFold = new WidgetFold(sensorBox);
    beginVersionGroup(sensorFold, false);
    column->addWidget(sensorFold);
    auto* sensorCaption = new QLabel(tr("Current Sensor:"));
    QWidget* sensorState = makeState(0);
    sensorGrid->addWidget(
        addVersionedWidget(sensorCaption, QLatin1String(kSensorMinVersion), QLatin1String(kSensorMaxVersion), false), 0,
        0, Qt::AlignLeft);
    sensorGrid->addWidget(
        addVersionedWidget(sensorState, QLatin1String(kSensorMinVersion), QLatin1String(kSensorMaxVersion), false), 0,
        1, Qt::AlignLeft);
    sensorGrid->setColumnStretch(2, 100);
    sensorGrid->setHorizontalSpacing(kStatusColumnGap);

    // Cell group modules: 1 to 16 down the left half, 17 to 32 down the right half.
    auto* moduleGrid = new QGridLayout;
    auto* moduleBox = new QGroupBox(tr("Cells Group Modules"));
    moduleBox->setLayout(moduleGrid);
    column->addWidget(new WidgetFold(moduleBox));
    moduleGrid->setColumnStretch(3, 1);
    moduleGrid->setColumnStretch(7, 1);
    moduleGrid->setColumnMinimumWidth(4, 30);
    // A long state text ("Unconfigured" in some languages) would run into the "Cells:" caption.
    moduleGrid->setHorizontalSpacing(kStatusColumnGap);
    for (int n = 1; n <= kModuleCount; ++n) {
        const int row = n <= kModulesPerHalf ? n - 1 : n - kModulesPerHalf - 1;
        const int c = n <= kModulesPerHalf ? 0 : kRightHalfColumn;
        moduleGrid->addWidget(new QLabel(tr("Group Module ") + QString::number(n) + QLatin1Char(':')), row, c,
                              Qt::AlignLeft);
        moduleGrid->addWidget(makeState(2 * n), row, c + 1, Qt::AlignLeft);
        moduleGrid->addWidget(new QLabel(tr("Cells: ")), row, c + 2, Qt::AlignLeft);
        Param* count = nullptr;
        QWidget* countLabel =
            createParamWidget(QStringLiteral("CG1 %1").arg(2 * n + 1), QStringLiteral("CG1"), 2 * n + 1, kCgValueType,
                              kCgOffset, kCgScale, kCgDecimals, Param::LabelKind, &count);
        count->addValueText(0, tr("None"));
        moduleGrid->addWidget(countLabel, row, c + 3, Qt::AlignLeft);
    }

    column->addStretch(1);
    outer->addLayout(column, 0);
    outer->addStretch(1);
    page->setLayout(outer);
    return page;
}
