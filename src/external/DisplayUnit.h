#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class config;
class myRadioBox;
class Parser;
class Proto;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QStatusBar;
class QTimer;

// The display unit's page: firmware version and serial number of the unit, its settings
// (contrast, sleep time, temperature units, display mode), a serial-number burn in
// manufacturing mode, and the firmware upgrade. It owns the packet layer (and with it the
// serial link, which starts looking for a unit as soon as the page exists), the parameter
// table and the parser that carries the conversation with the unit.
class DisplayUnit : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayUnit(QWidget* parent = nullptr);
    ~DisplayUnit() override;

    // Enables the upgrade buttons (upgrade) and the settings (settings). Disabling the
    // settings also empties what the window shows of the unit; nothing is sent.
    void setControlsEnabled(bool settings, bool upgrade);
    // Writes the value of the widget of parameter id to the unit.
    void writeParam(int id);

    // "Start upgrade" and "Burn SN".
    void startUpgrade();
    void burnSerialNumber();

    Parser* parser() const { return m_parser; }

    QStatusBar* statusBar = nullptr;
    QPushButton* uploadImageButton = nullptr;
    QPushButton* startUpgradeButton = nullptr;
    QGroupBox* settingsGroup = nullptr;
    myRadioBox* temperatureUnits = nullptr;
    myRadioBox* displayMode = nullptr;
    QLabel* firmwareVersionValue = nullptr;
    QLabel* serialNumberValue = nullptr;
    QLabel* fileNameValue = nullptr;
    QLabel* imageVersionValue = nullptr;
    QLabel* releaseDateValue = nullptr;
    QLineEdit* sleepTime = nullptr;
    QSlider* contrast = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* burnSerialButton = nullptr; // manufacturing mode only
    QLineEdit* serialNumberEntry = nullptr;  // manufacturing mode only

    QString imagePath;
    Proto* proto = nullptr;

    // The conversation's flags (the parser sets and tests them).
    bool appPresent = false;
    bool bootloaderPresent = false;
    bool serialReply = false;
    bool versionReply = false;
    bool paramsLoaded = false;
    bool startReply = false;
    bool eraseReply = false;
    bool eraseOk = false;
    bool writeReply = false;
    bool writeOk = false;
    bool upgradeRequested = false;

    config* params = nullptr;
    // What "Upload image" read and checked: the whole file. "Start upgrade" sends its body,
    // so a file changed on disk in between cannot slip past the check.
    QByteArray checkedImage;
    // The body still to send and its length when the upgrade started.
    QByteArray imageData;
    int imageLength = 0;
    QTimer* upgradeWatchdog = nullptr;
    QTimer* connectionCheck = nullptr;

signals:
    void debugMsgPending(QString msg);
    void updateProgress(int val);
    void windowClosed();

public slots:
    void openConfigPage();
    void debugMsg(QString msg);

private slots:
    void extractMetaData();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    QWidget* buildUnitGroup();
    QWidget* buildFirmwareGroup();
    QWidget* buildSettingsGroup();
    void connectSettingsWrites();
    void onSerialConnection(bool status);
    void onConnectionCheck();
    void onSleepTimeReturn();
    void moveSliderTo(int pointerX);
    void showInvalidImage();

    Parser* m_parser = nullptr;
    // Set while setControlsEnabled resets the slider, which must not reach the unit.
    bool m_resettingControls = false;
};
