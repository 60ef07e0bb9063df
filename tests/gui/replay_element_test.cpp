#include <QtTest>

#include <QAction>
#include <QPushButton>
#include <QWidget>

#include "window_element.h"

// replay reaches the window's elements by name: a name the window lacks, or an element of another
// type, must end the run with an error that names it, not a click through a null pointer.
class ReplayElementTest : public QObject {
    Q_OBJECT

private slots:
    void findsTheElementOfThatNameAndType()
    {
        QWidget window;
        auto* key = new QPushButton(&window);
        key->setObjectName(QStringLiteral("bwbl1"));
        QCOMPARE(&windowElement<QAbstractButton>(window, "bwbl1"), key);
    }

    void aMissingOrMistypedElementIsNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("no such name") << QStringLiteral("bwbl9");
        QTest::newRow("not an action") << QStringLiteral("bwbl1");
    }
    void aMissingOrMistypedElementIsNamed()
    {
        QFETCH(QString, name);
        QWidget window;
        (new QPushButton(&window))->setObjectName(QStringLiteral("bwbl1"));
        const std::string wanted = name.toStdString();
        try {
            windowElement<QAction>(window, wanted);
            QFAIL("no error");
        } catch (const MissingElement& missing) {
            QVERIFY2(std::string_view(missing.what()).find('"' + wanted + '"') != std::string_view::npos, missing.what());
        }
    }
};

QTEST_MAIN(ReplayElementTest)
#include "replay_element_test.moc"
