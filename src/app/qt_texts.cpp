#include "app/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt's Polish texts call the Home key "Katalog domowy" (the home folder), so a menu item's key read
// "Ctrl+Katalog domowy" and a screen reader said so. The key is labelled Home on a Polish keyboard too.
// Asked before Qt's Polish texts (the translator installed last is asked first); everything else falls
// through to them.
class KeyNameCorrections : public QTranslator {
public:
    using QTranslator::QTranslator;
    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                                    int /*n*/) const override {
        if (qstrcmp(context, "QShortcut") == 0 && qstrcmp(sourceText, "Home") == 0) {
            return QStringLiteral("Home");
        }
        return {};
    }
    [[nodiscard]] bool isEmpty() const override { return false; }
};

}  // namespace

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
        QCoreApplication::installTranslator(new KeyNameCorrections(&app));
    } else {
        delete translator;
    }
}
