// Time per paint of the cell graphs at full pack size: a 512-cell voltage graph and a 512-cell
// grouped temperature graph with two value sets, each 1920 x 400 pixels, painted offscreen.
// Prints one line per graph and, last, the milliseconds per paint of the slower one (median of
// several batches).

#include "status/CCellsGraph.h"
#include "status/GroupedCellsGraph.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kStrings = 16;
constexpr int kCellsPerString = 32; // 512 cells
constexpr int kWarmUp = 20;
constexpr int kBatches = 9;
constexpr int kPaintsPerBatch = 50;

void fillTable()
{
    CCellsGraph::setStringCount(kStrings);
    for (int s = 0; s < kStrings; ++s)
        CCellsGraph::setCellsInString(s, kCellsPerString);
}

double msPerPaint(QWidget& graph)
{
    QImage image(graph.size(), QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < kWarmUp; ++i)
        graph.render(&image);
    // The median of several batches, so a burst of other work on the machine does not decide it.
    std::vector<double> batches;
    for (int b = 0; b < kBatches; ++b) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kPaintsPerBatch; ++i)
            graph.render(&image);
        batches.push_back(double(timer.nsecsElapsed()) / 1e6 / kPaintsPerBatch);
    }
    std::sort(batches.begin(), batches.end());
    return batches[batches.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QRandomGenerator random(512);

    // Both graphs are built first, as the status page does: each construction resets the table.
    CCellsGraph voltages;
    GroupedCellsGraph temperatures;
    fillTable();

    voltages.scaleMin = 0.0f;
    voltages.scaleMax = 5.0f;
    voltages.minSpan = 0.1f;
    voltages.majorStep = 0.1f;
    voltages.minorSteps = 5;
    voltages.decimals = {2};
    voltages.units = QStringList{QStringLiteral(" V")};
    voltages.resize(1920, 400);

    temperatures.scaleMin = -40.0f;
    temperatures.scaleMax = 100.0f;
    temperatures.minSpan = 5.0f;
    temperatures.majorStep = 10.0f;
    temperatures.minorSteps = 5;
    temperatures.setValuesPerCell(2);
    temperatures.valueLabels = QStringList{QStringLiteral("Internal "), QStringLiteral("External ")};
    temperatures.decimals = {0, 0};
    temperatures.units = QStringList{QStringLiteral(" °C"), QStringLiteral(" °C")};
    temperatures.resize(1920, 400);

    for (int s = 0; s < kStrings; ++s) {
        for (int c = 0; c < kCellsPerString; ++c) {
            // A few cells without a value, so the hatching is part of the work.
            if ((s * kCellsPerString + c) % 61 == 0) {
                voltages.clearCellValue(s, c);
                temperatures.clearCellValue(s, c, 1);
            } else {
                voltages.setCellValue(s, c, 3.2 + random.bounded(0.2));
                temperatures.setCellValue(s, c, 1, 20.0 + random.bounded(15.0));
            }
            temperatures.setCellValue(s, c, 0, 20.0 + random.bounded(15.0));
        }
    }

    // "--save DIR" also writes one picture of each graph, to look at what was timed.
    const QStringList args = app.arguments();
    const int save = args.indexOf(QStringLiteral("--save"));
    if (save > 0 && save + 1 < args.size()) {
        voltages.grab().save(args[save + 1] + QStringLiteral("/cell-voltages.png"));
        temperatures.grab().save(args[save + 1] + QStringLiteral("/cell-temperatures.png"));
    }

    const double bar = msPerPaint(voltages);
    const double grouped = msPerPaint(temperatures);
    std::printf("voltage graph, 512 cells, 1920x400: %.3f ms per paint\n", bar);
    std::printf("grouped temperature graph, 512 cells x 2 sets, 1920x400: %.3f ms per paint\n", grouped);
    std::printf("%.3f\n", std::max(bar, grouped));
    return 0;
}
