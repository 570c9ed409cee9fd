/*
 * Asks for save and open paths with Qt's file dialogs, starting in the documents folder. Each call
 * waits for the user and returns an empty string on cancel.
 */
#include "platform/DialogFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder where the platform names no documents folder.
    return documents.isEmpty() ? QDir::homePath() : documents;
}
}

QString DialogFileChooser::saveFilePath(const QString& title, const QString& suggestedName, const QString& filter)
{
    return QFileDialog::getSaveFileName(nullptr, title, QDir(documentsFolder()).filePath(suggestedName), filter);
}

QString DialogFileChooser::openFilePath(const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(nullptr, title, documentsFolder(), filter);
}
