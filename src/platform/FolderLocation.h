#pragma once

#include <QStandardPaths>
#include <QString>

// One of the app's folders at a standard location of the platform, which tests may point
// elsewhere.
class FolderLocation
{
public:
    explicit FolderLocation(QStandardPaths::StandardLocation location);

    // The folder, created on first use.
    QString path() const;
    // Full path of a file inside the folder.
    QString filePath(const QString& fileName) const;
    // Points the folder elsewhere; empty restores the standard location.
    void setPath(const QString& folder);

private:
    QStandardPaths::StandardLocation _location;
    QString _override;
};
