#pragma once

#include <QString>

// A table fed one record at a time by a whole-sentence binding (the event log, the
// statistics table). The binding hands it the text after the sentence name.
class RecordView
{
public:
    virtual ~RecordView() = default;
    virtual void addRecord(const QString& text) = 0;
};
