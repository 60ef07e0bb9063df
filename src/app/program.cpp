#include "app/program.h"

#include <QApplication>
#include <QSettings>
#include <QStyleFactory>
#include <QToolTip>

#include "app/qt_texts.h"
#include "ui/about/taboutbox.h"
#include "ui/access/desk_keyboard.h"
#include "ui/access/focus_mark_style.h"
#include "ui/accessibility.h"
#include "ui/app_icon.h"
#include "ui/exercise/exercise_mode.h"
#include "ui/fonts.h"
#include "ui/tform1.h"
#include "ui/upom/tform2.h"

namespace {

void prepareLook(QApplication& app) {
    // The windows' class (WM_CLASS, for X11: "torvane" whatever the executable is called) and the desktop
    // file name (Wayland's app id) tie them to the desktop entry.
    QCoreApplication::setApplicationName(QStringLiteral("torvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TORVANE_APP_ID));
    installPolishQtTexts(app);
    registerDeskFonts();
    // The desk was drawn for the classic bevelled keys and 13x13 check boxes at 96 dpi.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        app.setStyle(new FocusMarkStyle(classic));
    }
    const QFont windowFont = deskFont(kDeskFont8pt);
    app.setFont(windowFont);
    QToolTip::setFont(windowFont);
    app.setWindowIcon(torvaneIcon());
    installDeskAccessibility();
    // The program keeps no settings. Qt's file dialog ("Zapisz jako…") would store its last folder and
    // view in the user's QtProject.conf when it closes; with the user's settings pointed where nothing
    // can be created, saving the chart writes the chosen file and nothing else.
    const QString nowhere = QStringLiteral("/dev/null/torvane-keeps-no-settings");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}

}  // namespace

Program::Program(QApplication& app) {
    prepareLook(app);
    form1_ = std::make_unique<TForm1>();
    installExerciseMode(*form1_);
    ExerciseMode::of(*form1_)->setDiagramOpener(
        [form = form1_.get()](torvane::FaultKind fault) { form->openCircuitDiagramOf(fault); });
    form1_->setSecondaryWindows([this]() -> TForm2& { return form2(); }, [this]() -> TAboutBox& { return aboutBox(); });
    installDeskKeyboard(*form1_);

    // The help window and the About box must not keep the program alive: only the main window does.
    app.setQuitOnLastWindowClosed(false);
    QObject::connect(form1_.get(), &TForm1::closed, &app, &QCoreApplication::quit);
}

Program::~Program() = default;

void Program::show() { form1_->show(); }

TForm2& Program::form2() {
    if (!form2_) {
        form2_ = std::make_unique<TForm2>();
        installHelpWindowKeyboard(*form2_);
    }
    return *form2_;
}

TAboutBox& Program::aboutBox() {
    if (!aboutBox_) {
        aboutBox_ = std::make_unique<TAboutBox>();
    }
    return *aboutBox_;
}
