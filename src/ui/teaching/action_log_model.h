#pragma once

#include <QAbstractItemModel>

#include "teaching/narration.h"

namespace torvane {
class History;
struct ActionRecord;
}  // namespace torvane

// An action's "Przebieg" entry as the log and the relay chart show it: "12. Wbl (stacja A): ...".
[[nodiscard]] QString logEntry(const torvane::ActionRecord& record, torvane::NarrationOptions options = {});

// The "Przebieg" entries as a tree: one row per recorded action, its steps as its children. It reads
// the history in place, so opening the log costs nothing however long the session has been; follow()
// brings it up to date after each action.
class ActionLogModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit ActionLogModel(const torvane::History& history, QObject* parent = nullptr);

    // Takes in the actions recorded since the last call.
    void follow();

    // During an exercise task the entries leave the broken circuit unnamed.
    void setFaultHidden(bool hidden);

    // The whole log as text: each entry on a line, its steps indented under it.
    [[nodiscard]] QString plainText() const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    // Asked of every entry whenever the view lays itself out: answered from the trace's length, without
    // writing out the steps.
    bool hasChildren(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // The record a row shows, or none when the history has dropped it.
    [[nodiscard]] const torvane::ActionRecord* record(int row) const;
    // The row of the entry with that serial number (possibly out of range).
    [[nodiscard]] int rowOfSerial(quintptr serial) const;
    [[nodiscard]] QString entry(int row) const;
    [[nodiscard]] QStringList steps(int row) const;

    const torvane::History& history_;
    int shown_ = 0;  // rows the views know of
    std::size_t shownDropped_ = 0;
    torvane::NarrationOptions narration_;
};
