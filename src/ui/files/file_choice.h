#pragma once

#include <functional>

#include <QFileDevice>
#include <QString>
#include <QStringList>

class QWidget;

// The file dialogs of the exercise mode, and the messages it shows. Tests put a chooser of their own
// in place of the dialog.
using FileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& filter)>;

// `directory`: where the dialog opens; the last folder used when empty.
QString chooseFileToOpen(QWidget* parent, const QString& caption, const QString& filter,
                         const QString& directory = QString());
QString chooseFileToSave(QWidget* parent, const QString& caption, const QString& filter);
void setFileChoosersForTest(FileChooser open, FileChooser save);

// Several files at once ("Wyniki klasy…").
using FilesChooser = std::function<QStringList(QWidget* parent, const QString& caption, const QString& filter)>;
QStringList chooseFilesToOpen(QWidget* parent, const QString& caption, const QString& filter);
void setFilesChooserForTest(FilesChooser open);

// A window-modal message that does not block the caller; it closes and deletes itself.
void showMessage(QWidget* parent, const QString& title, const QString& text, const QString& objectName);

// What went wrong with a file, in Polish words (the system's own are English).
QString fileErrorWords(QFileDevice::FileError error, bool writing);
