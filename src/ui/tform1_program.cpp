#include "ui/tform1_program.h"

#include <QApplication>
#include <QStyleFactory>
#include <QToolTip>

#include "ui/about/taboutbox.h"
#include "ui/accessibility.h"
#include "ui/app_icon.h"
#include "ui/exercise/exercise_mode.h"
#include "ui/fonts.h"
#include "ui/tform1.h"
#include "ui/upom/tform2.h"

namespace {

void prepareLook(QApplication& app) {
    registerDeskFonts();
    // The desk was drawn for the classic bevelled keys and 13x13 check boxes at 96 dpi.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        app.setStyle(classic);
    }
    const QFont windowFont = deskFont(kDeskFont8pt);
    app.setFont(windowFont);
    QToolTip::setFont(windowFont);
    app.setWindowIcon(torvaneIcon());
    installDeskAccessibility();
}

}  // namespace

Program::Program(QApplication& app) {
    prepareLook(app);
    form1_ = std::make_unique<TForm1>();
    installExerciseMode(*form1_);
    form2_ = std::make_unique<TForm2>();
    aboutBox_ = std::make_unique<TAboutBox>();
    form1_->setSecondaryWindows(form2_.get(), aboutBox_.get());

    // The help window and the About box must not keep the program alive: only the main window does.
    app.setQuitOnLastWindowClosed(false);
    QObject::connect(form1_.get(), &TForm1::closed, &app, &QCoreApplication::quit);
}

Program::~Program() = default;

void Program::show() { form1_->show(); }
