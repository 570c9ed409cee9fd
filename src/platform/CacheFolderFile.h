#pragma once

#include <QByteArrayView>
#include <QString>

#include <initializer_list>
#include <optional>

// One file of the cache folder, trusted for nothing: only a regular file is opened (never
// through a symbolic link, never waiting on a pipe or device), and it is replaced through a
// temporary of its own, so a link in its place is removed, never written through. Safe on any
// thread.
class CacheFolderFile
{
public:
    explicit CacheFolderFile(const QString& path);
    ~CacheFolderFile();
    CacheFolderFile(const CacheFolderFile&) = delete;
    CacheFolderFile& operator=(const CacheFolderFile&) = delete;

    // Opens the file for reading when it is a regular file of at most bytes bytes, and gives
    // its size; anything else in its place (a larger file, a link, a pipe, a device) is removed.
    std::optional<qint64> openAtMost(qint64 bytes);
    // Reads exactly size bytes into data from the open file; false when it cannot.
    bool read(char* data, qint64 size);
    // Marks the open file as used now, for the folder's least-recently-used bound.
    void touch();
    // Removes the file, whatever it is (a folder is left alone).
    void remove();

    // Replaces the file with parts written in turn: complete or not at all.
    bool write(std::initializer_list<QByteArrayView> parts);

    // Whether a file name is one of the temporaries writes make (and interrupted ones leave):
    // a file's name with its extension, a dot, and six letters or digits.
    static bool isTemporary(const QString& fileName);

private:
    QString _path;
    int _descriptor = -1;
};
