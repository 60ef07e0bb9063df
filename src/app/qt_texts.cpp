#include "app/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installPolishQtTexts(QCoreApplication& app) {
    const QString name = QStringLiteral("PolishQtTexts");
    if (app.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly) != nullptr) {
        return;  // a second program in the same process (the tests start one for each case)
    }
    auto* translator = new QTranslator(&app);
    translator->setObjectName(name);
    if (translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}
