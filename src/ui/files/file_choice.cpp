#include "ui/files/file_choice.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

FileChooser& openChooser() {
    static FileChooser chooser;
    return chooser;
}

FileChooser& saveChooser() {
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

QString chooseFileToSave(QWidget* parent, const QString& caption, const QString& filter) {
    if (saveChooser()) {
        return saveChooser()(parent, caption, filter);
    }
    return QFileDialog::getSaveFileName(parent, caption, QString(), filter);
}

void setFileChoosersForTest(FileChooser open, FileChooser save) {
    openChooser() = std::move(open);
    saveChooser() = std::move(save);
}

void showMessage(QWidget* parent, const QString& title, const QString& text, const QString& objectName) {
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box->setObjectName(objectName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QString fileErrorWords(QFileDevice::FileError error, bool writing) {
    switch (error) {
        case QFileDevice::OpenError:
            return writing ? QStringLiteral(
                                 "nie można utworzyć pliku w tym folderze (brak uprawnień albo folder nie istnieje)")
                           : QStringLiteral("nie można go otworzyć (brak uprawnień albo plik nie istnieje)");
        case QFileDevice::PermissionsError: return QStringLiteral("brak uprawnień");
        case QFileDevice::ReadError: return QStringLiteral("błąd odczytu");
        case QFileDevice::WriteError: return QStringLiteral("błąd zapisu (może brakuje miejsca na dysku)");
        case QFileDevice::ResourceError: return QStringLiteral("brak miejsca na dysku albo zasobów systemu");
        case QFileDevice::RenameError: return QStringLiteral("nie można zastąpić pliku docelowego");
        default: return QStringLiteral("błąd pliku");
    }
}
