/*
 * Lets the user shape a thermistor curve with three coefficients and send them to one module or to
 * all. The sliders hold the current coefficients; the text fields feed them and mirror them. A
 * slider that moves clicks the Confirm button of the resistance table, so slider moves and table
 * edits share one path: plotThermistorCurve() reads table and sliders, has the curve computed and
 * draws it over the standard one. calibrate() sends the slider values alone, not the resistances,
 * through a callback that the configuration page supplies at the end of the file.
 */
#include "config/ThermistorWindow.h"

#include "config/ConfigPage.h"
#include "config/ConfigPageText.h"
#include "config/ThermistorCurve.h"
#include "widgets/CustomPlot.h"
#include "widgets/Tip.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include <cmath>

namespace {

// Beta and gamma are whole thousandths, so 1000 to 1150 means 1.000 to 1.150. calibrate() sends
// the distance from the minimum, 0 to 150, which fits two hex digits; a maximum more than 255
// above the minimum would not.
constexpr int kCoefficientMin = 1000;
constexpr int kCoefficientMax = 1150;
// The range of a signed byte, the form in which calibrate() sends delta.
constexpr int kDeltaMin = -128;
constexpr int kDeltaMax = 127;

const QString kEmptyCell = QStringLiteral("rgba(255,153,153,50)");

QGroupBox* greyBox(const QString& title)
{
    auto* box = new QGroupBox(title);
    box->setStyleSheet(box->styleSheet() + QStringLiteral("QGroupBox {font-size: 8pt; color: gray}"));
    box->setObjectName(QStringLiteral("not_bold"));
    return box;
}

QSlider* coefficientSlider(int minimum, int maximum, int value)
{
    auto* slider = new QSlider(Qt::Horizontal);
    // The range goes first: setValue() clamps to the range in force, and a new slider's own range
    // ends at 99.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setTickInterval(1);
    return slider;
}

// Thousandths as the field shows them: at most six significant digits, no trailing zeros.
QString thousandths(int value)
{
    return QString::number(value / 1000.0, 'g', 6);
}

} // namespace

// The order of the build steps matters. buildControls() creates enterCurveButton, which
// buildCurveWindow() connects, and its slider handlers click confirmButton, which exists only
// after buildCurveWindow(). No slider may therefore change its value between the two calls.
ThermistorWindow::ThermistorWindow(std::function<void(const QString&, const QString&, int)> send,
                                   std::function<uint32_t()> highestModule, QObject* parent)
    : QObject(parent), send(std::move(send)), highestModule(std::move(highestModule))
{
    window = new QWidget(nullptr, Qt::Dialog);
    window->setWindowTitle(QString());
    window->setFixedSize(600, 400);
    auto* grid = new QGridLayout(window);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setColumnStretch(1, 1);

    auto* panel = new QWidget;
    auto* panelLayout = new QGridLayout(panel);
    // Needs the panel's grid layout in place, since buildControls() fetches it from the panel and
    // casts it without a check.
    buildControls(panel);
    panelLayout->setRowStretch(2, 1);
    grid->addWidget(panel, 0, 0);

    buildPlot();
    grid->addWidget(plot, 0, 1);

    buildCurveWindow();
}

ThermistorWindow::~ThermistorWindow()
{
    // Both windows are top-level and without parent: they go with the page.
    delete curveWindow;
    delete window;
}

QLineEdit* ThermistorWindow::coefficientField(int maxLength)
{
    auto* field = new QLineEdit;
    field->setFixedWidth(40);
    field->setMaxLength(maxLength);
    return field;
}

// Builds the buttons, the module choice and the coefficient rows, then ties each slider to its
// field. The start values are set before the connections are made, so none of them triggers a
// redraw while confirmButton does not exist yet.
void ThermistorWindow::buildControls(QWidget* panel)
{
    auto* panelLayout = static_cast<QGridLayout*>(panel->layout());

    QGroupBox* controls = greyBox(ConfigPageText::tr("Controls"));
    auto* c = new QGridLayout(controls);
    calibrateButton = new QPushButton(ConfigPageText::tr("Calibrate"));
    new Tip(calibrateButton, ConfigPageText::tr("Sends new calibration values to specified module"), Tip::Top, 200,
            10000);
    resetCalibrationButton = new QPushButton(ConfigPageText::tr("Reset calibration"));
    new Tip(resetCalibrationButton, ConfigPageText::tr("Restores calibration values to default ones"), Tip::Bottom, 200,
            10000);
    enterCurveButton = new QPushButton(ConfigPageText::tr("Enter curve data"));
    new Tip(enterCurveButton,
            ConfigPageText::tr(
                "This function lets you to import your own negative temperature coefficient (NTC) type thermistor "
                "values.<br>Insert resistance values under 'Resistance' column corresponding to temperature and hit "
                "'Confirm' button.<br>After importing new curve values, you can calibrate its curve by dragging "
                "coefficient sliders or simply <br>putting values inside boxes near them."),
            Tip::Bottom, 600, 20000);
    c->addWidget(calibrateButton, 0, 0, 1, 2);
    c->addWidget(resetCalibrationButton, 1, 0, 1, 2);
    c->addWidget(enterCurveButton, 2, 0, 1, 2);
    auto* moduleLabel = new QLabel(ConfigPageText::tr("Module ID:"));
    new Tip(moduleLabel,
            ConfigPageText::tr(
                "Specify ID value of desired module. <br>Calibration will be performed only on this module."),
            Tip::Bottom, 200, 10000);
    moduleField = new QLineEdit;
    moduleField->setFixedWidth(40);
    moduleField->setMaxLength(5);
    moduleField->setAlignment(Qt::AlignRight);
    c->addWidget(moduleLabel, 3, 0);
    c->addWidget(moduleField, 3, 1, Qt::AlignRight);
    auto* allLabel = new QLabel(ConfigPageText::tr("Select all"));
    new Tip(allLabel, ConfigPageText::tr("Determines whether calibration should be performed on all modules or not."),
            Tip::Bottom, 200, 10000);
    selectAll = new QCheckBox;
    c->addWidget(allLabel, 4, 0);
    c->addWidget(selectAll, 4, 1, Qt::AlignRight);
    panelLayout->addWidget(controls, 0, 0);

    QGroupBox* coefficients = greyBox(ConfigPageText::tr("Coefficients"));
    auto* k = new QGridLayout(coefficients);
    betaSlider = coefficientSlider(kCoefficientMin, kCoefficientMax, kCoefficientMin);
    gammaSlider = coefficientSlider(kCoefficientMin, kCoefficientMax, kCoefficientMin);
    deltaSlider = coefficientSlider(kDeltaMin, kDeltaMax, 0);
    // The lengths fit the longest regular values: "1.150" has five characters, "-128" has four.
    betaField = coefficientField(5);
    gammaField = coefficientField(5);
    deltaField = coefficientField(4);
    // The fields need their first text by hand, because the handlers that fill them run only when
    // a slider's value changes.
    betaField->setText(thousandths(kCoefficientMin));
    gammaField->setText(thousandths(kCoefficientMin));
    deltaField->setText(QStringLiteral("0"));
    const struct
    {
        const char* name;
        QSlider* slider;
        QLineEdit* field;
    } rows[] = {
        {"\u03B2", betaSlider, betaField}, {"\u03B3", gammaSlider, gammaField}, {"\u0394", deltaSlider, deltaField}};
    for (int r = 0; r < 3; ++r) {
        k->addWidget(new QLabel(QString::fromUtf8(rows[r].name)), r, 0);
        k->addWidget(rows[r].slider, r, 1);
        k->addWidget(rows[r].field, r, 2);
    }
    k->setColumnStretch(1, 1);
    panelLayout->addWidget(coefficients, 1, 0);

    // The field is rewritten from the slider, so 1075 shows as 1.075 and trailing zeros vanish.
    // The click then runs plotThermistorCurve() with the new value.
    connect(betaSlider, &QSlider::valueChanged, this, [this](int v) {
        betaField->setText(thousandths(v));
        confirmButton->click();
    });
    connect(gammaSlider, &QSlider::valueChanged, this, [this](int v) {
        gammaField->setText(thousandths(v));
        confirmButton->click();
    });
    connect(deltaSlider, &QSlider::valueChanged, this, [this](int v) {
        // A keystroke in the field moved the slider: the field keeps what is being typed ("-").
        if (!deltaFromField)
            deltaField->setText(QString::number(v));
        confirmButton->click();
    });
    auto fromField = [](QLineEdit* field, QSlider* slider) {
        // Rounding matters because the product can fall just short: 1.005 * 1000.0 gives
        // 1004.999..., which a plain cast would turn into 1004. Text that is no number counts as
        // 0, and the slider clamps that to 1000.
        slider->setValue(int(std::lround(field->text().toDouble() * 1000.0)));
    };
    connect(betaField, &QLineEdit::editingFinished, this, [this, fromField] { fromField(betaField, betaSlider); });
    connect(gammaField, &QLineEdit::editingFinished, this, [this, fromField] { fromField(gammaField, gammaSlider); });
    // textEdited fires for the user's typing but not for setText(), so the slider's own update of
    // the field does not come back here. The flag works because setValue() runs the slider's
    // handler before it returns. A lone "-" converts to 0, and the next key, as in "-5", moves the
    // slider on to -5.
    connect(deltaField, &QLineEdit::textEdited, this, [this](const QString& t) {
        deltaFromField = true;
        deltaSlider->setValue(t.toInt());
        deltaFromField = false;
    });

    // The slider handlers do the rest: each slider that really moves updates its field and redraws
    // the curve, while one already at its default emits nothing.
    connect(resetCalibrationButton, &QPushButton::clicked, this, [this] {
        betaSlider->setValue(kCoefficientMin);
        gammaSlider->setValue(kCoefficientMin);
        deltaSlider->setValue(0);
    });
    connect(selectAll, &QCheckBox::toggled, moduleField, &QWidget::setDisabled);
    connect(calibrateButton, &QPushButton::clicked, this, &ThermistorWindow::calibrate);
}

// Builds the modal table of resistances. Confirm, slider moves and both fill buttons work on the
// same cells, so values typed here count at the next slider move too.
void ThermistorWindow::buildCurveWindow()
{
    curveWindow = new QWidget(nullptr, Qt::Dialog);
    curveWindow->setWindowModality(Qt::ApplicationModal);
    curveWindow->setFixedWidth(281);
    auto* grid = new QGridLayout(curveWindow);
    grid->setRowStretch(0, 1);

    table = new QTableWidget(thermistorcurve::kRows, 2);
    table->setHorizontalHeaderLabels({ConfigPageText::tr("Temperature, °C"), ConfigPageText::tr("Resistance, Ω")});
    table->verticalHeader()->hide();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = QApplication::font();
    font.setPixelSize(12);
    table->setFont(font);
    for (int row = 0; row < thermistorcurve::kRows; ++row)
        table->setRowHeight(row, 16);
    table->setColumnWidth(0, 120);
    table->setColumnWidth(1, 120);
    table->setStyleSheet(table->styleSheet() +
                         QStringLiteral("QTableWdiget::item {background-color: white} QTableWidget::item:selected "
                                        "{background-color: none}"));
    for (int row = 0; row < thermistorcurve::kRows; ++row) {
        // The temperature is fixed by the row number, and the curve is computed from that number
        // rather than from this text, so the cell is read-only.
        auto* t = new QTableWidgetItem(QString::number(thermistorcurve::temperature(row)));
        t->setTextAlignment(Qt::AlignCenter);
        t->setFlags(t->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, 0, t);
        // Each row needs its resistance item even while empty: item() returns null for a cell
        // without one, and the other methods use its result unchecked. That is also why
        // fillDefaults() comes after this loop.
        auto* r = new QTableWidgetItem;
        r->setTextAlignment(Qt::AlignCenter);
        r->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
        table->setItem(row, 1, r);
    }
    fillDefaults();
    grid->addWidget(table, 0, 0, 1, 3);

    confirmButton = new QPushButton(ConfigPageText::tr("Confirm"));
    clearButton = new QPushButton(ConfigPageText::tr("Clear"));
    resetTableButton = new QPushButton(ConfigPageText::tr("Reset"));
    grid->addWidget(confirmButton, 1, 0);
    grid->addWidget(clearButton, 1, 1);
    grid->addWidget(resetTableButton, 1, 2);

    connect(confirmButton, &QPushButton::clicked, this, &ThermistorWindow::plotThermistorCurve);
    // Empties the cells only; the plotted curve stays. A confirm or slider move after that marks
    // all rows as missing and still leaves the last curve standing.
    connect(clearButton, &QPushButton::clicked, this, [this] {
        for (int row = 0; row < thermistorcurve::kRows; ++row)
            table->item(row, 1)->setText(QString());
    });
    connect(resetTableButton, &QPushButton::clicked, this, &ThermistorWindow::fillDefaults);
    connect(enterCurveButton, &QPushButton::clicked, curveWindow, &QWidget::show);
}

void ThermistorWindow::fillDefaults()
{
    for (int row = 0; row < thermistorcurve::kRows; ++row)
        table->item(row, 1)->setText(QString::number(thermistorcurve::defaultResistance(row), 'f', 0));
}

// Creates the plot with the standard curve as graph 0. plotThermistorCurve() relies on this being
// the only graph at first and on the new curve taking index 1, so another graph added here would
// break it.
void ThermistorWindow::buildPlot()
{
    plot = new CustomPlot;
    QLinearGradient gradient(0, 0, 0, 350);
    gradient.setColorAt(0, QColor(60, 60, 60));
    gradient.setColorAt(1, QColor(30, 30, 30));
    plot->setBackground(gradient);
    plot->axisRect()->setBackground(gradient);
    const QFont labelFont(QStringLiteral("Helvetica Neue"), 8);
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
        axis->setBasePen(QPen(Qt::white, 1));
        axis->setTickPen(QPen(Qt::white, 1));
        axis->setSubTickPen(QPen(Qt::white, 1));
        axis->setTickLabelColor(Qt::white);
        axis->setLabelColor(Qt::white);
        axis->setLabelFont(labelFont);
        axis->setUpperEnding(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
        axis->grid()->setPen(QPen(QColor(140, 140, 140), 1, Qt::DotLine));
        axis->grid()->setSubGridPen(QPen(QColor(80, 80, 80), 1, Qt::DotLine));
        axis->grid()->setSubGridVisible(true);
        axis->grid()->setZeroLinePen(Qt::NoPen);
    }
    plot->legend->setVisible(true);
    plot->legend->setFont(labelFont);
    plot->legend->setBrush(Qt::white);
    plot->legend->setMargins(QMargins(0, 0, 0, 0));
    plot->xAxis->setLabel(ConfigPageText::tr("10-bit ADC"));
    plot->xAxis->setRange(0, 1023);
    plot->yAxis->setLabel(ConfigPageText::tr("Temperature, °C"));
    plot->yAxis->setRange(-50, 160);

    QCPGraph* reference = plot->addGraph();
    reference->setName(ConfigPageText::tr("Original thermistor curve"));
    QVector<double> x;
    QVector<double> y;
    for (int row = 0; row < thermistorcurve::kRows; ++row) {
        x.append(thermistorcurve::referenceAdc(row));
        y.append(thermistorcurve::temperature(row));
    }
    // The readings fall from 996 to 14 as the temperature climbs; setData() sorts by key, so the
    // rows can be handed over in table order.
    reference->setData(x, y);
    reference->setPen(QPen(Qt::magenta, 2));
    plot->rescaleAxes();
}

// Until a slider moves or the table is confirmed, only the standard curve is there to be drawn.
void ThermistorWindow::show()
{
    window->show();
    plot->rescaleAxes();
    plot->replot();
}

// Redraws the new curve from the table and the sliders, or marks the rows that prevent it. Runs on
// each Confirm click, whether the user's or one made by a slider handler.
void ThermistorWindow::plotThermistorCurve()
{
    QVector<double> resistances;
    for (int row = 0; row < thermistorcurve::kRows; ++row) {
        const QString t = table->item(row, 1)->text();
        // Not a number counts as 0, which is no resistance: the row is missing.
        resistances.append(t.isEmpty() ? 0.0 : t.toDouble());
    }
    const thermistorcurve::Result r =
        thermistorcurve::newCurve(resistances, betaSlider->value(), gammaSlider->value(), deltaSlider->value());
    // All rows are painted, not just the bad ones, so marks from an earlier attempt disappear once
    // a value is corrected.
    for (int row = 0; row < thermistorcurve::kRows; ++row)
        table->item(row, 1)->setBackground(r.badRows.contains(row) ? QColor(255, 153, 153, 50) : QColor(Qt::white));
    // A failed attempt keeps the previous curve and leaves the table open, if it was, so the
    // marked rows can be corrected.
    if (r.adc.isEmpty())
        return;
    curveWindow->hide();
    // The second graph is added once and reused afterwards, so repeated redraws replace its data
    // instead of piling up curves.
    if (plot->graphCount() == 1)
        plot->addGraph();
    QCPGraph* curve = plot->graph(1);
    curve->setName(ConfigPageText::tr("New thermistor curve"));
    // Removing the entry before adding it leaves exactly one in the legend, however often the
    // curve is redrawn.
    curve->removeFromLegend();
    curve->addToLegend();
    curve->setData(r.adc, r.temperature);
    curve->setPen(QPen(Qt::cyan, 2));
    plot->rescaleAxes();
    plot->replot();
}

// Sends the three coefficients to the chosen module. Beta 1.075, gamma 1.000 and delta -5 for
// module 3 give the payload "0003,4B,00,FB". An unacceptable module ID gets a red border and
// nothing is sent.
void ThermistorWindow::calibrate()
{
    const QString coefficients = QString::asprintf("%02X,%02X,%02X", unsigned(betaSlider->value() - kCoefficientMin),
                                                   unsigned(gammaSlider->value() - kCoefficientMin),
                                                   unsigned(uint8_t(int8_t(deltaSlider->value()))));
    // Stays 0 when all modules are selected; the ID field is disabled then and its text is not
    // read.
    unsigned module = 0;
    if (!selectAll->isChecked()) {
        bool ok = false;
        const int id = moduleField->text().toInt(&ok, 10);
        const uint32_t highest = highestModule ? highestModule() : 0;
        // An ID of 0 must be refused here, as it would address all modules. The limit is asked for
        // at each click, so it follows the unit's current value.
        if (!ok || id < 1 || uint32_t(id) > highest) {
            moduleField->setStyleSheet(QStringLiteral("QLineEdit {border: 1px solid red;}"));
            return;
        }
        module = unsigned(id);
    }
    if (send)
        send(QStringLiteral("TC2,"), QString::asprintf("%04X,", module) + coefficients, 20);
    moduleField->setStyleSheet(QStringLiteral("QLineEdit {border: 1px solid lightgray;}"));
}

// --- the page's side ---------------------------------------------------------------------------

void ConfigPage::buildThermistorWindow()
{
    // The page is passed as parent and destroys the object with itself, so the lambdas that
    // capture the page do not outlive it.
    thermistorWindow = new ThermistorWindow(
        [this](const QString& head, const QString& payload, int pauseMs) { sendSentence(head, payload, pauseMs); },
        [this]() -> uint32_t {
            const ParamGroup* cells = group(0x0100);
            // Without the group the limit is 0, which refuses every typed ID; only a calibration
            // of all modules can then be sent.
            return cells ? cells->rawValue : 0;
        },
        this);
}

void ConfigPage::showThermistorWindow()
{
    if (thermistorWindow)
        thermistorWindow->show();
}
