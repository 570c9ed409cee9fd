#pragma once

#include <QJsonObject>
#include <QString>

// Reads one key of the app's local store straight from its file on disk, as a
// restarted app would find it (an empty object when the file or key is missing).
class StoredSection
{
public:
    static QJsonObject read(const QString& key);
};
