#pragma once

#include <QObject>
#include <QString>
#include <functional>

class CustomPlot;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QTableWidget;
class QWidget;

// The window for recalibrating the external NTC thermistors of the cell modules: the
// resistance table of the fitted thermistor (in a second window), its curve beside the
// standard one, three coefficients that bend it, and "Calibrate", which sends them ("TC2")
// to one module or to all. The table itself is never sent; it only drives the preview.
class ThermistorWindow : public QObject
{
    Q_OBJECT

public:
    // send(head, payload, pauseMs) goes through the page; highestModule() is the raw
    // "Number of Cells" the page holds.
    ThermistorWindow(std::function<void(const QString&, const QString&, int)> send,
                     std::function<uint32_t()> highestModule, QObject* parent = nullptr);
    ~ThermistorWindow() override;

    void show();

    // The parts, for the page's tests.
    QWidget* window = nullptr;      // 600 x 400, no title, not modal
    QWidget* curveWindow = nullptr; // the resistance table, application modal
    QTableWidget* table = nullptr;
    CustomPlot* plot = nullptr;
    QSlider* betaSlider = nullptr;
    QSlider* gammaSlider = nullptr;
    QSlider* deltaSlider = nullptr;
    QLineEdit* betaField = nullptr;
    QLineEdit* gammaField = nullptr;
    QLineEdit* deltaField = nullptr;
    QLineEdit* moduleField = nullptr;
    QCheckBox* selectAll = nullptr;
    QPushButton* calibrateButton = nullptr;
    QPushButton* resetCalibrationButton = nullptr;
    QPushButton* enterCurveButton = nullptr;
    QPushButton* confirmButton = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* resetTableButton = nullptr;

public slots:
    void plotThermistorCurve();
    void calibrate();

private:
    void buildControls(QWidget* panel);
    void buildCurveWindow();
    void buildPlot();
    void fillDefaults();
    QLineEdit* coefficientField(int maxLength);

    std::function<void(const QString&, const QString&, int)> send;
    std::function<uint32_t()> highestModule;
    bool deltaFromField = false; // the Delta slider follows a keystroke in its field
};
