// The display-unit page's firmware image: "Upload image" checks one, "Start upgrade" sends it.

#include "external/DisplayImage.h"
#include "external/DisplayLinkTiming.h"
#include "external/DisplayPacketCodec.h"
#include "external/DisplaySettings.h"
#include "external/DisplayUnit.h"
#include "external/Parser.h"
#include "external/Proto.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"
#include "widgets/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>

void DisplayUnit::extractMetaData()
{
    const QString fileName =
        FileDialog::getOpenFileName(this, tr("Open image"), QDir::currentPath(), tr("Image files *.img"));
    if (fileName.isEmpty())
        return;
    const QString shortName = fileName.section(QLatin1Char('/'), -1);
    QFile file;
    if (!openRegularFile(fileName, &file)) {
        MessageBox::warning(this, tr("Runtime error"), tr("Cannot open ") + shortName + tr(" file."));
        return;
    }
    const displaysettings::ImageKeys keys = displaysettings::readImageKeys();
    if (!keys.error.isEmpty()) {
        MessageBox::warning(this, tr("Runtime error"), keys.error);
        return;
    }

    imagePath = fileName;
    fileNameValue->setText(shortName);
    // Read whole, so that "Start upgrade" sends exactly what was checked here. Anything
    // larger than the unit's flash could ever hold is not an image.
    const QByteArray image = file.read(displayimage::kMaxImageSize + 1);
    const displayimage::HeaderInfo header = displayimage::readHeader(image, keys.key, keys.iv);
    if (!header.valid || image.size() > displayimage::kMaxImageSize) {
        showInvalidImage();
        return;
    }
    imageVersionValue->setText(header.version);
    releaseDateValue->setText(header.releaseDate);
    checkedImage = image;
}

void DisplayUnit::showInvalidImage()
{
    imageVersionValue->clear();
    releaseDateValue->clear();
    fileNameValue->clear();
    checkedImage.clear();
    MessageBox::warning(nullptr, tr("Incorrect firmware file"), tr("Provided firmware file is invalid."));
}

void DisplayUnit::startUpgrade()
{
    if (fileNameValue->text().isEmpty() || checkedImage.isEmpty())
        return;
    imageData.clear();
    imageLength = 0;
    // The body goes to the bootloader as stored (it decrypts it itself), in whole 16-byte
    // blocks.
    imageData = displayimage::bootloaderBody(checkedImage);
    imageLength = imageData.size();

    m_parser->upgradeStarting();
    upgradeWatchdog->start(DisplayLinkTiming::current().upgradeStartWatchdogMs);
    upgradeRequested = true;
    setControlsEnabled(false, false);
    proto->sendPacket(Packet(displaypacket::Hello, {}));
}
