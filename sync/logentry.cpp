#include "sync/logentry.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace logsync {

namespace {

constexpr int kChecksumDigits = 8;

QByteArray checksum(QByteArrayView json)
{
    return QCryptographicHash::hash(json, QCryptographicHash::Md5).toHex().left(kChecksumDigits);
}

// The letters of each kind of entry in the "t" field.
QString kindWord(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Answer:
        return QStringLiteral("answer");
    case EntryKind::Undo:
        return QStringLiteral("undo");
    case EntryKind::Reset:
        return QStringLiteral("reset");
    case EntryKind::Name:
        return QStringLiteral("name");
    }
    return {};
}

bool isWhole(const QJsonValue& v)
{
    return v.isDouble() && std::floor(v.toDouble()) == v.toDouble() &&
           std::abs(v.toDouble()) < 9.0e15;
}

// A whole number of `o[key]`, or `fallback` when absent; false when present but not whole.
bool whole(const QJsonObject& o, const QString& key, qint64* out, qint64 fallback = 0)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined()) {
        *out = fallback;
        return true;
    }
    if (!isWhole(v))
        return false;
    *out = qint64(v.toDouble());
    return true;
}

QJsonObject answerObject(const progress::LoggedAnswer& logged)
{
    const progress::Attempt& a = logged.attempt;
    QJsonObject o;
    o.insert(QStringLiteral("kind"), a.kind);
    o.insert(QStringLiteral("mode"), a.mode);
    if (!a.source.isEmpty())
        o.insert(QStringLiteral("source"), a.source);
    if (a.sitting >= 0)
        o.insert(QStringLiteral("sitting"), a.sitting);
    o.insert(QStringLiteral("item"), a.item);
    if (a.isCard()) {
        o.insert(QStringLiteral("direction"), a.direction);
        o.insert(QStringLiteral("rating"), int(a.rating));
        o.insert(QStringLiteral("retention"), logged.retention);
    }
    o.insert(QStringLiteral("given"), a.given);
    o.insert(QStringLiteral("expected"), a.expected);
    o.insert(QStringLiteral("correct"), a.correct);
    o.insert(QStringLiteral("elapsed"), a.elapsedMs);
    if (a.needs)
        o.insert(QStringLiteral("needs"), a.needs);
    if (!a.figures.isEmpty())
        o.insert(QStringLiteral("figures"), a.figures);
    return o;
}

bool readAnswer(const QJsonObject& o, progress::LoggedAnswer* logged)
{
    progress::Attempt& a = logged->attempt;
    a.kind = o.value(QStringLiteral("kind")).toString();
    a.mode = o.value(QStringLiteral("mode")).toString();
    a.source = o.value(QStringLiteral("source")).toString();
    a.item = o.value(QStringLiteral("item")).toString();
    a.direction = o.value(QStringLiteral("direction")).toString();
    a.given = o.value(QStringLiteral("given")).toString();
    a.expected = o.value(QStringLiteral("expected")).toString();
    a.figures = o.value(QStringLiteral("figures")).toString();
    a.correct = o.value(QStringLiteral("correct")).toBool();
    qint64 rating = 0;
    qint64 needs = 0;
    if (a.kind.isEmpty() || a.mode.isEmpty() || a.item.isEmpty() ||
        !whole(o, QStringLiteral("sitting"), &a.sitting, -1) ||
        !whole(o, QStringLiteral("elapsed"), &a.elapsedMs) ||
        !whole(o, QStringLiteral("needs"), &needs) || needs < 0 || needs > 0xffff ||
        !whole(o, QStringLiteral("rating"), &rating))
        return false;
    a.needs = int(needs);
    if (a.isCard()) {
        const double retention = o.value(QStringLiteral("retention")).toDouble(-1);
        if (rating < 1 || rating > 4 || !(retention > 0 && retention <= 1))
            return false;
        a.rating = fsrs::Rating(rating);
        logged->retention = retention;
    }
    return true;
}

} // namespace

QByteArray encode(const LogEntry& entry)
{
    QJsonObject o;
    o.insert(QStringLiteral("t"), kindWord(entry.kind));
    o.insert(QStringLiteral("seq"), entry.seq);
    o.insert(QStringLiteral("at"), entry.at);
    switch (entry.kind) {
    case EntryKind::Answer:
        o.insert(QStringLiteral("answer"), answerObject(entry.answer));
        break;
    case EntryKind::Undo:
        o.insert(QStringLiteral("device"), entry.target.device);
        o.insert(QStringLiteral("of"), entry.target.seq);
        break;
    case EntryKind::Reset: {
        QJsonObject upTo;
        for (auto it = entry.upTo.cbegin(); it != entry.upTo.cend(); ++it)
            upTo.insert(it.key(), it.value());
        o.insert(QStringLiteral("upTo"), upTo);
        break;
    }
    case EntryKind::Name:
        o.insert(QStringLiteral("name"), entry.name);
        break;
    }
    const QByteArray json = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return QByteArray::number(kLogFormat) + ' ' + checksum(json) + ' ' + json + '\n';
}

LineStatus decode(QByteArrayView line, LogEntry* entry)
{
    const qsizetype space = line.indexOf(' ');
    if (space <= 0)
        return LineStatus::Damaged;
    bool ok = false;
    const int format = line.first(space).toInt(&ok);
    if (!ok || format < 1)
        return LineStatus::Damaged;
    if (format > kLogFormat)
        return LineStatus::Newer;
    const QByteArrayView rest = line.sliced(space + 1);
    if (rest.size() < kChecksumDigits + 2 || rest.at(kChecksumDigits) != ' ')
        return LineStatus::Damaged;
    const QByteArrayView json = rest.sliced(kChecksumDigits + 1);
    if (checksum(json) != rest.first(kChecksumDigits))
        return LineStatus::Damaged;
    QJsonParseError error;
    // Read in place: the line outlives the document.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(json.data(), json.size()), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return LineStatus::Damaged;
    const QJsonObject o = document.object();
    *entry = LogEntry();
    if (!whole(o, QStringLiteral("seq"), &entry->seq) || entry->seq < 1 ||
        !whole(o, QStringLiteral("at"), &entry->at))
        return LineStatus::Damaged;
    const QString kind = o.value(QStringLiteral("t")).toString();
    if (kind == kindWord(EntryKind::Answer)) {
        entry->kind = EntryKind::Answer;
        entry->answer.attempt.answeredAt = entry->at;
        if (!readAnswer(o.value(QStringLiteral("answer")).toObject(), &entry->answer))
            return LineStatus::Damaged;
    } else if (kind == kindWord(EntryKind::Undo)) {
        entry->kind = EntryKind::Undo;
        entry->target.device = o.value(QStringLiteral("device")).toString();
        if (entry->target.device.isEmpty() || !whole(o, QStringLiteral("of"), &entry->target.seq) ||
            entry->target.seq < 1)
            return LineStatus::Damaged;
    } else if (kind == kindWord(EntryKind::Reset)) {
        entry->kind = EntryKind::Reset;
        const QJsonObject upTo = o.value(QStringLiteral("upTo")).toObject();
        for (auto it = upTo.constBegin(); it != upTo.constEnd(); ++it) {
            if (!isWhole(it.value()))
                return LineStatus::Damaged;
            entry->upTo.insert(it.key(), qint64(it.value().toDouble()));
        }
    } else if (kind == kindWord(EntryKind::Name)) {
        entry->kind = EntryKind::Name;
        entry->name = o.value(QStringLiteral("name")).toString();
    } else {
        // A kind of entry this version does not know is a newer program's.
        return LineStatus::Newer;
    }
    return LineStatus::Good;
}

} // namespace logsync
