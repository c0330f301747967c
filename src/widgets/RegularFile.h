#pragma once

#include <QFile>
#include <QString>

// Opens a file the user chose, for reading. Only a regular file is opened: a FIFO would hold
// the window in open() until some writer comes, and a device such as /dev/zero never ends.
// False when the file is not a regular file or cannot be opened.
bool openRegularFile(const QString& path, QFile* file);
