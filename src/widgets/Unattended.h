#pragma once

class QString;

// Test runs set VOSK_UNATTENDED_DIALOGS. A dialog that nobody armed an answer for then
// answers as if closed unanswered and says so on the warning channel, instead of waiting
// for a user who is not there: a test that forgot an answer fails, it does not hang.
bool dialogsUnattended();
void reportUnattendedDialog(const char* kind, const QString& text);
