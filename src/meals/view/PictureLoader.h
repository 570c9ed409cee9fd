#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Loads a picture file of the installation folder (beside the executable): its bytes,
// once they are known to be a picture, for a MealPicture to decode at the size it is shown.
// The result always arrives later, on the app's clock, never inside load(), so
// whoever starts a load can finish setting up before it ends.
class PictureLoader : public QObject
{
    Q_OBJECT
public:
    explicit PictureLoader(QObject* parent = nullptr);
    ~PictureLoader() override;

    // Starts loading the file at a path relative to the installation folder;
    // a load still running is dropped.
    void load(const QString& relativePath);
    // Drops a running load; nothing is announced.
    void cancel();

    // The folder pictures are read from: the executable's folder unless set (tests).
    static QString rootFolder();
    static void setRootFolder(const QString& folder);

signals:
    // The picture file has been read.
    void loaded(const QByteArray& data);
    // The file is missing, not a regular file, too large or not a picture (logged); path is
    // the full path tried.
    void failed(const QString& path);

private:
    void finish(const QString& path);

    int _pending = 0;
};
