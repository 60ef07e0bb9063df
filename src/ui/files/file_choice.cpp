/*
 * Opens Qt's file dialogs, unless a replacement chooser has been set, which then answers instead.
 * The replacements live in function-local statics, and an empty one means the real dialog.
 */
#include "ui/files/file_choice.h"

#include <QFileDialog>

#include "ui/files/save_file.h"

namespace {

FileChooser& openChooser() {
    static FileChooser chooser;
    return chooser;
}

FilesChooser& filesChooser() {
    static FilesChooser chooser;
    return chooser;
}

}  // namespace

QString chooseFileToOpen(QWidget* parent, const QString& caption, const QString& filter, const QString& directory) {
    if (openChooser()) {
        return openChooser()(parent, caption, filter);
    }
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QStringList chooseFilesToOpen(QWidget* parent, const QString& caption, const QString& filter) {
    if (filesChooser()) {
        return filesChooser()(parent, caption, filter);
    }
    return QFileDialog::getOpenFileNames(parent, caption, QString(), filter);
}

void setFilesChooserForTest(FilesChooser open) { filesChooser() = std::move(open); }

void setFileChoosersForTest(FileChooser open, FileChooser save) {
    openChooser() = std::move(open);
    // An empty `save` is passed on as empty: wrapped in the lambda below it would count as a set
    // chooser and throw when called.
    if (!save) {
        setSavePathChooserForTest({});
        return;
    }
    setSavePathChooserForTest([save = std::move(save)](QWidget* parent, const QString& title,
                                                       const QList<SaveFormat>&) { return save(parent, title, {}); });
}
