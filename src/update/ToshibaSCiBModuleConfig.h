#pragma once

#include <QObject>
#include <QString>

// Stand-in of the Toshiba SCiB module configuration: never busy until its discovery exists.
class ToshibaSCiBModuleConfig : public QObject
{
    Q_OBJECT

public:
    ToshibaSCiBModuleConfig();
    ~ToshibaSCiBModuleConfig() override;

    static ToshibaSCiBModuleConfig* instance() { return engine; }

    bool isBusy() const { return false; }
    void processSentence(QString sentence);

signals:
    void sigToshibSCiBModuleOperationStatus(int status, int operation);

public slots:
    void slotCanProcess();

private:
    static ToshibaSCiBModuleConfig* engine;
};
