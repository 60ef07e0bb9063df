// The change marks on the desk, switched in "NAUKA", at the device pixel ratio QT_SCALE_FACTOR sets
// (ctest runs this at 1, 1.5 and 2): off, the desk is drawn as without them; on, a mark beside each
// indicator the last action changed and nowhere else, never over the indicator and its fault outline;
// the indicator's accessible description says the same.

#include <algorithm>
#include <string_view>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "panel/colours.h"
#include "shown_program.h"
#include "teaching/change_marks.h"
#include "ui/teaching/change_marks.h"
#include "ui/tform1.h"
#include "ui/tform1_indicator.h"

using namespace torvane;

namespace {
QString said(RelayChange change) {
    const std::string_view text = changeText(change);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

class TeachingMarksTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(shown_.start()); }
    void cleanup() { shown_.stop(); }

    void offAtStartUpAndOffLooksAsWithout();
    void markBesideEachChangedIndicatorOnly();
    void faultOutlineStaysInViewUnderAMark();

private:
    void switchMarks() {
        QMenuBar* bar = shown_.window().menuBar();
        auto* nauka = shown_.element<QAction>("Nauka1Action");
        if (bar == nullptr || nauka == nullptr) {
            QFAIL("the menu NAUKA is missing");
        }
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(nauka).center());
        auto* menu = shown_.element<QMenu>("Nauka1");
        auto* marks = shown_.element<QAction>("Znacznikizmian1");
        if (menu == nullptr || marks == nullptr) {
            QFAIL("the item \"Znaczniki zmian\" is missing");
        }
        QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(marks).center());
        QVERIFY(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000));
    }
    QImage desk() { return shown_.window().centralWidget()->grab().toImage(); }
    IndicatorBox* indicator(std::size_t i) {
        return shown_.element<IndicatorBox>(
            QString::fromLatin1(indicatorNames[i].data(), static_cast<qsizetype>(indicatorNames[i].size())));
    }
    // The relay's name beside its indicator.
    QLabel* nameOf(std::size_t i) {
        IndicatorBox* box = indicator(i);
        for (QLabel* label : box->parentWidget()->findChildren<QLabel*>()) {
            if (label->buddy() == box) {
                return label;
            }
        }
        return nullptr;
    }
    // The indicator's mark, in the desk's coordinates.
    QRect markOnDesk(std::size_t i) {
        IndicatorBox* box = indicator(i);
        const QRect mark = ChangeMarks::markRect(nameOf(i)->geometry());
        return QRect(box->parentWidget()->mapTo(shown_.window().centralWidget(), mark.topLeft()), mark.size());
    }
    // Every pixel where the two pictures differ lies within a mark of a changed indicator.
    void expectDifferencesOnlyInMarks(const QImage& with, const QImage& without,
                                      const std::array<RelayChange, indicatorCount>& changes) {
        QCOMPARE(with.size(), without.size());
        const qreal ratio = with.devicePixelRatio();
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y)) {
                    continue;
                }
                const QPoint logical(qFloor(x / ratio), qFloor(y / ratio));
                bool inMark = false;
                for (std::size_t i = 0; i < indicatorCount && !inMark; ++i) {
                    inMark =
                        changes[i] != RelayChange::Unchanged && markOnDesk(i).adjusted(-1, -1, 1, 1).contains(logical);
                }
                QVERIFY2(inMark, qPrintable(QStringLiteral("a changed pixel outside every mark at %1,%2")
                                                .arg(logical.x())
                                                .arg(logical.y())));
            }
        }
    }
    ShownProgram shown_;
};

void TeachingMarksTest::offAtStartUpAndOffLooksAsWithout() {
    QVERIFY(!shown_.window().changeMarksOn());
    QVERIFY(!shown_.element<QAction>("Znacznikizmian1")->isChecked());
    shown_.click("bwbl1");
    const QImage before = desk();
    switchMarks();
    QVERIFY(shown_.window().changeMarksOn());
    QVERIFY(desk() != before);  // the last action's marks appear at once
    switchMarks();
    QVERIFY(!shown_.window().changeMarksOn());
    QCOMPARE(desk(), before);
    // Off, later actions leave no mark and no description either.
    shown_.click("bpoz2");
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        QVERIFY(!indicator(i)->accessibleDescription().contains(said(RelayChange::PickedUp)));
        QVERIFY(!indicator(i)->accessibleDescription().contains(said(RelayChange::Dropped)));
    }
}

void TeachingMarksTest::markBesideEachChangedIndicatorOnly() {
    shown_.click("bwbl1");
    const QImage without = desk();
    switchMarks();
    // The marks of the press made before they were switched on, then of two more.
    for (const char* key : {"bwbl1", "bpoz2", "sema"}) {
        if (key != std::string_view("bwbl1")) {
            shown_.click(key);
        }
        const auto changes = relayChanges(shown_.window().session().history().back());
        const QImage with = desk();
        // Take the same desk with the marks off, then switch them back on.
        switchMarks();
        const QImage plain = desk();
        switchMarks();
        QCOMPARE(desk(), with);
        if (key == std::string_view("bwbl1")) {
            QCOMPARE(plain, without);
        }
        expectDifferencesOnlyInMarks(with, plain, changes);
        bool anyChange = false;
        for (std::size_t i = 0; i < indicatorCount; ++i) {
            const QPoint middle = markOnDesk(i).center();
            const QPoint device = (QPointF(middle) * with.devicePixelRatio()).toPoint();
            const bool drawn = with.pixel(device) != plain.pixel(device);
            QCOMPARE(drawn, changes[i] != RelayChange::Unchanged);
            const QString description = indicator(i)->accessibleDescription();
            switch (changes[i]) {
                case RelayChange::PickedUp:
                case RelayChange::Dropped: QVERIFY2(description.endsWith(said(changes[i])), key); break;
                case RelayChange::Unchanged:
                    QVERIFY2(!description.contains(said(RelayChange::PickedUp)) &&
                                 !description.contains(said(RelayChange::Dropped)),
                             key);
                    break;
            }
            anyChange = anyChange || changes[i] != RelayChange::Unchanged;
        }
        QVERIFY2(anyChange, key);
    }
}

void TeachingMarksTest::faultOutlineStaysInViewUnderAMark() {
    // No mark is drawn over any indicator box or any relay's name, whatever changed.
    QWidget* desk = shown_.window().centralWidget();
    QList<QRect> taken;
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        IndicatorBox* box = indicator(i);
        taken << QRect(box->parentWidget()->mapTo(desk, box->geometry().topLeft()), box->size());
        for (const QLabel* name : box->parentWidget()->findChildren<QLabel*>()) {
            taken << QRect(name->parentWidget()->mapTo(desk, name->geometry().topLeft()), name->sizeHint());
        }
    }
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        for (const QRect& place : taken) {
            QVERIFY2(!markOnDesk(i).intersects(place), indicatorNames[i].data());
        }
    }

    // A mark reads with its own relay's name ("Pwy ▲"), never with a neighbour's: it follows the name,
    // closer to it than to any element further along its row, and stays on its panel.
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        QLabel* name = nameOf(i);
        QVERIFY(name != nullptr);
        const QRect mark = ChangeMarks::markRect(name->geometry());
        QVERIFY2(name->parentWidget()->rect().contains(mark), indicatorNames[i].data());
        const int toName = mark.left() - (name->x() + name->sizeHint().width());
        QVERIFY2(toName >= 0 && toName <= 4, indicatorNames[i].data());
        for (const QWidget* other : name->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect place(other->pos(), qobject_cast<const QLabel*>(other) ? other->sizeHint() : other->size());
            const bool sameRow = place.top() < mark.bottom() && place.bottom() > mark.top();
            if (other != name && sameRow && place.left() >= mark.right()) {
                QVERIFY2(place.left() - mark.right() >= toName,
                         qPrintable(QString::fromLatin1(indicatorNames[i].data()) + u'/' + other->objectName()));
            }
        }
    }

    // Fault 5 armed by Wbl at A outlines an indicator in red; the next presses change others.
    switchMarks();
    const QColor red = QColor::fromRgb(static_cast<QRgb>(faultColour));
    for (const char* key : {"rg5", "bwbl1", "bpoz2"}) {
        shown_.click(key);
    }
    std::vector<IndicatorBox*> outlined;
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        if (indicator(i)->ground() == red) {
            outlined.push_back(indicator(i));
            QVERIFY(indicator(i)->accessibleDescription().startsWith(QStringLiteral("przerwa w obwodzie")));
        }
    }
    QVERIFY(!outlined.empty());
    const auto changes = relayChanges(shown_.window().session().history().back());
    QVERIFY(std::ranges::any_of(changes, [](RelayChange c) { return c != RelayChange::Unchanged; }));

    // Each outlined box, its red frame included, is drawn exactly as with the marks off.
    const QImage with = this->desk();
    switchMarks();
    const QImage plain = this->desk();
    expectDifferencesOnlyInMarks(with, plain, changes);
    const qreal ratio = with.devicePixelRatio();
    for (IndicatorBox* box : outlined) {
        const QRect place(box->parentWidget()->mapTo(desk, box->geometry().topLeft()), box->size());
        const QRect device(QPointF(QPointF(place.topLeft()) * ratio).toPoint(),
                           QPointF(QPointF(place.topLeft() + QPoint(place.width(), place.height())) * ratio).toPoint());
        int redPixels = 0;
        for (int y = device.top(); y < device.bottom(); ++y) {
            for (int x = device.left(); x < device.right(); ++x) {
                QCOMPARE(with.pixel(x, y), plain.pixel(x, y));
                redPixels += with.pixelColor(x, y) == red ? 1 : 0;
            }
        }
        QVERIFY(redPixels > 0);
    }
}

QTEST_MAIN(TeachingMarksTest)
#include "teaching_marks_test.moc"
