#pragma once

#include <QString>

class ConfigPage;
class QPushButton;
class QSpinBox;
class QWidget;
class SignalWindowTab;
class Tip;

// The frame both device tabs ("CAN Devices", "Toshiba SCiB") share: the Discover row, the
// "Configuration" fold with the string count and the string table, the Commit row and the
// fold of the unassigned list. The tab's own table and tree are handed in.
struct DeviceTabFrame
{
    QPushButton* discoverButton = nullptr;
    QPushButton* commitButton = nullptr;
    QSpinBox* stringCountSpinBox = nullptr;
    Tip* commitTip = nullptr;
};

DeviceTabFrame buildDeviceTabFrame(SignalWindowTab* tab, QWidget* table, QWidget* tree, const QString& commitTipText,
                                   const QString& listTitle);

// The hidden module list (0x0C05, then serial, string and cell count of modules 1 to 32)
// from the catalogue; the widgets belong to the tab and never show. Points the page's
// moduleCountWidget and moduleWidgets at them.
void createModuleListParams(ConfigPage* page, SignalWindowTab* tab);
