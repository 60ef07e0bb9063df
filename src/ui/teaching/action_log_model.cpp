#include "ui/teaching/action_log_model.h"

#include "teaching/history.h"
#include "teaching/narration.h"

using namespace torvane;

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Child rows carry their entry's row + 1 as internal id; entries carry 0.
constexpr quintptr entryId = 0;

}  // namespace

QString logEntry(const ActionRecord& record, NarrationOptions options) {
    return QStringLiteral("%1. %2").arg(record.serial).arg(fromUtf8(entryText(record, options)));
}

ActionLogModel::ActionLogModel(const History& history, QObject* parent)
    : QAbstractItemModel(parent), history_(history), shown_(static_cast<int>(history.size())),
      shownDropped_(history.dropped()) {}

void ActionLogModel::follow() {
    if (history_.dropped() != shownDropped_) {
        // The oldest entries have gone from the front: every row has moved.
        beginResetModel();
        shown_ = static_cast<int>(history_.size());
        shownDropped_ = history_.dropped();
        endResetModel();
        return;
    }
    const int now = static_cast<int>(history_.size());
    if (now > shown_) {
        beginInsertRows({}, shown_, now - 1);
        shown_ = now;
        endInsertRows();
    }
}

void ActionLogModel::setFaultHidden(bool hidden) {
    if (narration_.hideFault != hidden) {
        beginResetModel();
        narration_.hideFault = hidden;
        endResetModel();
    }
}

QString ActionLogModel::entry(int row) const { return logEntry(history_[static_cast<std::size_t>(row)], narration_); }

QStringList ActionLogModel::steps(int row) const {
    QStringList lines;
    for (const std::string& step : stepTexts(history_[static_cast<std::size_t>(row)], narration_)) {
        lines << fromUtf8(step);
    }
    return lines;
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

QModelIndex ActionLogModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent)) {
        return {};
    }
    return createIndex(row, column, parent.isValid() ? static_cast<quintptr>(parent.row() + 1) : entryId);
}

QModelIndex ActionLogModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == entryId) {
        return {};
    }
    return createIndex(static_cast<int>(child.internalId() - 1), 0, entryId);
}

int ActionLogModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) {
        return shown_;
    }
    if (parent.internalId() != entryId || parent.column() != 0) {
        return 0;  // steps have no children
    }
    return static_cast<int>(stepTexts(history_[static_cast<std::size_t>(parent.row())], narration_).size());
}

bool ActionLogModel::hasChildren(const QModelIndex& parent) const {
    if (!parent.isValid()) {
        return shown_ > 0;
    }
    if (parent.internalId() != entryId || parent.column() != 0) {
        return false;
    }
    return history_[static_cast<std::size_t>(parent.row())].trace.size() > 0;
}

int ActionLogModel::columnCount(const QModelIndex& /*parent*/) const { return 1; }

QVariant ActionLogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return {};
    }
    if (index.internalId() == entryId) {
        return entry(index.row());
    }
    return steps(static_cast<int>(index.internalId() - 1)).value(index.row());
}
