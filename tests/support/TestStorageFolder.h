#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh, empty application storage folder for one test. The local store is unloaded
// when the folder is taken into use and again when it is given up.
class TestStorageFolder
{
public:
    TestStorageFolder();
    ~TestStorageFolder();
    TestStorageFolder(const TestStorageFolder&) = delete;
    TestStorageFolder& operator=(const TestStorageFolder&) = delete;

    QString path() const { return _dir.path(); }

private:
    QTemporaryDir _dir;
};
