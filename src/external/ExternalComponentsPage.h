#pragma once

#include <QWidget>

class DisplayUnit;

// Stand-in of the external components page (display unit and Bluetooth module) until its
// gallery and component pages are built.
class ExternalComponentsPage : public QWidget
{
    Q_OBJECT

public:
    explicit ExternalComponentsPage(QWidget* parent = nullptr);

    DisplayUnit* displayUnit = nullptr;
};
