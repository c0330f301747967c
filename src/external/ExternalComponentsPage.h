#pragma once

#include "external/Gallery.h"

#include <QWidget>

class BluetoothModule;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// The external components page: a gallery of pictures, one per component (the display unit
// and the BMS Bluetooth module). A click opens that component's page in the same area, and
// "Back to list" returns to the gallery. Both component pages are made once, with this page,
// and keep running (the display link, the Bluetooth scan) while the gallery is shown.
class ExternalComponentsPage : public QWidget
{
    Q_OBJECT

public:
    ExternalComponentsPage();
    ~ExternalComponentsPage() override;

    // Stack indexes; a picture's position in the gallery equals its page's index.
    enum StackPage { DisplayUnitPage = 0, BluetoothModulePage = 1, GalleryPage = 2 };

    ButtonImageGallery gallery;
    QStackedWidget* stack = nullptr;
    QWidget* galleryPage = nullptr;
    QVBoxLayout* galleryLayout = nullptr;
    QVBoxLayout* pageLayout = nullptr;
    QPushButton* backButton = nullptr;

    QWidget* displayUnitPage() const;
    BluetoothModule* bluetoothModulePage() const;

private:
    void showComponent(QObject* picture);
    void backToList();
};
