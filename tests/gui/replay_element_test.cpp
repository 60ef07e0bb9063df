#include <QTest>

#include <QAction>
#include <QPushButton>
#include <QWidget>

#include "window_element.h"

// replay reaches the window's elements by name: a name the window lacks, or an element of another
// type, must end the run with an error that names it, not a click through a null pointer.
class ReplayElementTest : public QObject {
    Q_OBJECT

private slots:
    void findsTheElementOfThatNameAndType() {
        QWidget window;
        auto* key = new QPushButton(&window);
        key->setObjectName(QStringLiteral("bwbl1"));
        QCOMPARE(&windowElement<QAbstractButton>(window, "bwbl1"), key);
    }

    // A name the window lacks, and a name it has for an element that is not an action.
    void aMissingOrMistypedElementIsNamed() {
        QWidget window;
        (new QPushButton(&window))->setObjectName(QStringLiteral("bwbl1"));
        for (const std::string_view name : {std::string_view("bwbl9"), std::string_view("bwbl1")}) {
            try {
                windowElement<QAction>(window, name);
                QFAIL("no error");
            } catch (const MissingElement& missing) {
                const std::string quoted = '"' + std::string(name) + '"';
                QVERIFY2(std::string_view(missing.what()).find(quoted) != std::string_view::npos, missing.what());
            }
        }
    }
};

QTEST_MAIN(ReplayElementTest)
#include "replay_element_test.moc"
