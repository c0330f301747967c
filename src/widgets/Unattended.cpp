/*
 * Reads the environment on each call; a variable set to an empty value or 0 counts as set.
 */
#include "widgets/Unattended.h"

#include <QString>
#include <QtGlobal>

bool dialogsUnattended()
{
    return qEnvironmentVariableIsSet("VOSK_UNATTENDED_DIALOGS");
}

void reportUnattendedDialog(const char* kind, const QString& text)
{
    qWarning("Unattended run: %s \"%s\" had no armed answer and was closed unanswered", kind, qPrintable(text));
}
