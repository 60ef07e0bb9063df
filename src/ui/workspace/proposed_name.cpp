#include "ui/workspace/proposed_name.h"

QString proposedFileName(const QString& subject, const QDateTime& when, const QString& suffix) {
    // Letters without their diacritics and no blanks or punctuation: a name every file system, shell
    // and mail program takes as it is.
    QString name;
    for (const QChar c : subject.normalized(QString::NormalizationForm_KD)) {
        if (c.isLetterOrNumber() && c.unicode() < 0x80) {
            name += c;
        } else if (c == u'ł' || c == u'Ł') {
            name += c == u'ł' ? u'l' : u'L';
        } else if ((c.isSpace() || c.isPunct()) && !name.isEmpty() && !name.endsWith(u'-')) {
            name += u'-';
        }
    }
    if (!name.isEmpty() && !name.endsWith(u'-')) {
        name += u'-';
    }
    name += when.toString(QStringLiteral("yyyy-MM-dd-HHmm"));
    return suffix.isEmpty() ? name : name + u'.' + suffix;
}
