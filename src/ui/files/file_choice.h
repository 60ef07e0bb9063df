#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

// The file dialog that opens a scenario. Tests put choosers of their own in place of the dialogs, the save
// dialog's (see save_file.h) included.
using FileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& filter)>;

// `directory`: where the dialog opens; the last folder used when empty.
QString chooseFileToOpen(QWidget* parent, const QString& caption, const QString& filter,
                         const QString& directory = QString());
void setFileChoosersForTest(FileChooser open, FileChooser save);

// Several files at once ("Wyniki klasy…").
using FilesChooser = std::function<QStringList(QWidget* parent, const QString& caption, const QString& filter)>;
QStringList chooseFilesToOpen(QWidget* parent, const QString& caption, const QString& filter);
void setFilesChooserForTest(FilesChooser open);
