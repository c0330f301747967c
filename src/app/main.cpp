#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Vosk BMS Control Panel"));
    window.setWindowTitle(QStringLiteral("Vosk BMS Control Panel v2.2.5.1"));
    window.resize(640, 400);
    window.show();
    return app.exec();
}
