/*
 * Runs a modal Qt file dialog for saving or opening and returns one chosen path, or an empty
 * string. Both entry points set the dialog's mode, then share chosenFile(), which sets the start
 * folder, shows the dialog and reads its result.
 */
#include "platform/DialogFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// The file the user picks in the dialog started in the start folder with fileName in its name box.
QString chosenFile(QFileDialog& dialog, const QString& fileName)
{
    dialog.setDirectory(DialogFileChooser::startFolder(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()));
    if (!fileName.isEmpty()) {
        dialog.selectFile(fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}
}

QString DialogFileChooser::startFolder(const QString& documents, const QString& home)
{
    // An empty path means the platform gave no documents location. home is returned without a
    // check.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : home;
}

QString DialogFileChooser::saveFilePath(const QString& title, const QString& suggestedName, const QString& filter)
{
    QFileDialog dialog(nullptr, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Keeps only the last part of the name: "notes/day.txt" becomes "day.txt", so a suggestion
    // cannot lead the dialog out of its start folder.
    return chosenFile(dialog, QFileInfo(suggestedName).fileName());
}

QString DialogFileChooser::openFilePath(const QString& title, const QString& filter)
{
    QFileDialog dialog(nullptr, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog, QString());
}
