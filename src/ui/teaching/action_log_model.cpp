/*
 * Presents the action history to Qt views as a two-level tree, with entries at the top and their
 * steps below. The model keeps its own count of rows and of dropped entries, shown_ and
 * shownDropped_, which describe what the views have been told and may lag behind the history.
 * follow() closes that gap with the proper row signals, and record() turns a row of the views'
 * picture into a record of the present history, so text and child counts come out right in
 * between.
 */
#include "ui/teaching/action_log_model.h"

#include "teaching/history.h"
#include "teaching/narration.h"

using namespace torvane;

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Child rows carry their entry's serial number as internal id (serials start at 1); entries carry 0. A
// serial, unlike a row, stays right when the oldest entries leave from the front.
constexpr quintptr entryId = 0;

}  // namespace

QString logEntry(const ActionRecord& record, NarrationOptions options) {
    return QStringLiteral("%1. %2").arg(record.serial).arg(fromUtf8(entryText(record, options)));
}

ActionLogModel::ActionLogModel(const History& history, QObject* parent)
    : QAbstractItemModel(parent), history_(history), shown_(static_cast<int>(history.size())),
      shownDropped_(history.dropped()) {}

// Call after the history has changed. With 100 rows shown and 3 entries dropped from a log that is
// again 100 long, rows 0 to 2 are removed, 97 remain, and rows 97 to 99 are inserted.
void ActionLogModel::follow() {
    const std::size_t gone = history_.dropped() - shownDropped_;
    // The second test matters for an empty model: there 0 >= 0 holds, and the first entries would
    // cause a reset instead of an insertion.
    if (gone >= static_cast<std::size_t>(shown_) && gone > 0) {
        // Nothing the views know of is left: starting again is as cheap as anything.
        beginResetModel();
        shown_ = static_cast<int>(history_.size());
        shownDropped_ = history_.dropped();
        endResetModel();
        return;
    }
    if (gone > 0) {
        // A full log drops its oldest entries as new ones come: the views lose those rows and keep the rest.
        beginRemoveRows({}, 0, static_cast<int>(gone) - 1);
        // Both values change together, between the begin and end calls, because rows are turned
        // into serials through shownDropped_.
        shown_ -= static_cast<int>(gone);
        shownDropped_ = history_.dropped();
        endRemoveRows();
    }
    const int now = static_cast<int>(history_.size());
    if (now > shown_) {
        beginInsertRows({}, shown_, now - 1);
        shown_ = now;
        endInsertRows();
    }
}

// Returns nullptr for a row out of range or an entry already dropped. With shownDropped_ 10, row 4
// is serial 15; if the history has since dropped 12, that record is at position 2, and if it has
// dropped 15, it is gone.
const ActionRecord* ActionLogModel::record(int row) const {
    // The history may have moved on since the views last heard of it: a row is found by its serial.
    const std::size_t serial = shownDropped_ + static_cast<std::size_t>(row) + 1;
    if (row < 0 || row >= shown_ || serial <= history_.dropped()) {
        return nullptr;
    }
    const std::size_t at = serial - 1 - history_.dropped();
    return at < history_.size() ? &history_[at] : nullptr;
}

// A full reset, since the narration options go into the text of every entry and into its steps,
// whose number may change.
void ActionLogModel::setFaultHidden(bool hidden) {
    if (narration_.hideFault != hidden) {
        beginResetModel();
        narration_.hideFault = hidden;
        endResetModel();
    }
}

QString ActionLogModel::entry(int row) const {
    const ActionRecord* shown = record(row);
    return shown != nullptr ? logEntry(*shown, narration_) : QString();
}

QStringList ActionLogModel::steps(int row) const {
    QStringList lines;
    if (const ActionRecord* shown = record(row)) {
        for (const std::string& step : stepTexts(*shown, narration_)) {
            lines << fromUtf8(step);
        }
    }
    return lines;
}

// The reverse of the serial computed in index(): serial 15 with 10 dropped is row 4. A serial that
// has left gives a negative row, such as -3 for serial 8, which callers must allow for.
int ActionLogModel::rowOfSerial(quintptr serial) const {
    return static_cast<int>(static_cast<std::size_t>(serial) - shownDropped_ - 1);
}

QString ActionLogModel::plainText() const {
    QString text;
    for (int row = 0; row < shown_; ++row) {
        text += entry(row) + QLatin1Char('\n');
        for (const QString& step : steps(row)) {
            text += QStringLiteral("    ") + step + QLatin1Char('\n');
        }
    }
    return text;
}

// hasIndex() checks against rowCount() and columnCount(), so a step's index is made only while its
// entry can still be found.
QModelIndex ActionLogModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent)) {
        return {};
    }
    if (!parent.isValid()) {
        return createIndex(row, column, entryId);
    }
    const std::size_t serial = shownDropped_ + static_cast<std::size_t>(parent.row()) + 1;
    return createIndex(row, column, static_cast<quintptr>(serial));
}

QModelIndex ActionLogModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == entryId) {
        return {};
    }
    const int row = rowOfSerial(child.internalId());
    // The entry may have been removed while a view still held the step's index; it then has no
    // parent.
    return row >= 0 && row < shown_ ? createIndex(row, 0, entryId) : QModelIndex();
}

int ActionLogModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) {
        return shown_;
    }
    if (parent.internalId() != entryId || parent.column() != 0) {
        return 0;  // steps have no children
    }
    const ActionRecord* shown = record(parent.row());
    return shown != nullptr ? static_cast<int>(stepTexts(*shown, narration_).size()) : 0;
}

// Answers from the trace alone, so a view can decide on an expander without the step texts being
// built, as rowCount() must do.
bool ActionLogModel::hasChildren(const QModelIndex& parent) const {
    if (!parent.isValid()) {
        return shown_ > 0;
    }
    if (parent.internalId() != entryId || parent.column() != 0) {
        return false;
    }
    const ActionRecord* shown = record(parent.row());
    return shown != nullptr && shown->trace.size() > 0;
}

int ActionLogModel::columnCount(const QModelIndex& /*parent*/) const { return 1; }

QVariant ActionLogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return {};
    }
    if (index.internalId() == entryId) {
        return entry(index.row());
    }
    // Builds all the entry's steps to pick one. value() gives an empty string when the step or its
    // entry is no longer there.
    return steps(rowOfSerial(index.internalId())).value(index.row());
}
