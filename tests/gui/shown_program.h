#pragma once

// The program as a user starts it, for the tests that drive its main window: start() in a test's
// init(), stop() in its cleanup().

#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTest>

#include "app/program.h"
#include "ui/tform1.h"

class ShownProgram {
public:
    // Starts the program and shows its windows; false if the main window never reaches the screen.
    [[nodiscard]] bool start() {
        program_ = std::make_unique<Program>(*qApp);
        program_->show();
        return QTest::qWaitForWindowExposed(&window());
    }
    // A dialog a test left open (one that failed half-way) is closed before the program goes.
    void stop() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog*>(top) != nullptr && top->isVisible()) {
                top->close();
            }
        }
        program_.reset();
    }

    Program& program() { return *program_; }
    TForm1& window() { return program_->form1(); }

    // The main window's element of that name, or null.
    template <typename T = QWidget>
    T* element(const QString& name) {
        T* found = window().findChild<T*>(name);
        if (found == nullptr) {
            qWarning("no element %s", qPrintable(name));
        }
        return found;
    }
    template <typename T = QWidget>
    T* element(const char* name) {
        return element<T>(QString::fromLatin1(name));
    }

    // A left click on the key of that name, as a user makes it; a missing key fails the test.
    void click(const char* name) {
        auto* key = element<QAbstractButton>(name);
        QVERIFY2(key != nullptr, name);
        QTest::mouseClick(key, Qt::LeftButton);
    }

private:
    std::unique_ptr<Program> program_;
};
