#pragma once

#include <QByteArray>
#include <QString>

// Starting points for the fuzz targets, made by the program's own encoders and simulators
// so they follow the formats as the code changes. Each writes into <root>/<target>/.
namespace seeds {

// Writes one seed file; false when it could not be written.
bool write(const QString& root, const QString& target, const QString& name, const QByteArray& bytes);

bool makeBleSeeds(const QString& root);
bool makeLinkSeeds(const QString& root);
bool makeDisplaySeeds(const QString& root);
bool makeFileSeeds(const QString& root);
bool makePageSeeds(const QString& root);
bool makeEngineSeeds(const QString& root);

} // namespace seeds
