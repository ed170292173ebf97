/*
 * Keeps this device's answers in its own log file in the shared folder and merges every device's
 * logs into the progress store. Answers, undos, names and resets go out through push, which
 * numbers them after the last sequence number saved in the settings. merge pushes first, then
 * reads only the changed parts of the log files into m_logs and hands the resulting plan to the
 * store, caching in m_known which logged answers the store holds. Merges run on a timer, after
 * changes to the folder settle, and when a folder is chosen; the device id is replaced when
 * another computer is found using it.
 */
#include "sync/synchronizer.h"

#include "progress/store.h"
#include "sync/logfile.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QRandomGenerator>
#include <QSettings>
#include <QSysInfo>

namespace logsync {

namespace {

// A merge runs at least this often even when the watcher reports nothing.
constexpr int kPollMs = 60 * 1000;
// Changes to the folder come in bursts (a tool writing a file in pieces): merge once they stop.
constexpr int kSettleMs = 500;

const QString kFolderKey = QStringLiteral("sync/folder");
const QString kDeviceKey = QStringLiteral("sync/device");
const QString kMachineKey = QStringLiteral("sync/machine");
const QString kNameKey = QStringLiteral("sync/name");
const QString kLastSeqKey = QStringLiteral("sync/lastSeq");
const QString kLastAtKey = QStringLiteral("sync/lastAt");

QString newDeviceId()
{
    const quint64 value = QRandomGenerator::system()->generate64();
    // 64 random bits as 16 zero-padded lower-case hex digits, the shape isDeviceId accepts; 0xff
    // becomes "00000000000000ff".
    return QStringLiteral("%1").arg(value, 16, 16, QLatin1Char('0'));
}

QString machineId()
{
    // Saved beside the id, so loadIdentity can tell settings copied from another computer.
    return QString::fromLatin1(QSysInfo::machineUniqueId());
}

} // namespace

Synchronizer::Synchronizer(progress::Store& store, const QString& settingsFile, QObject* parent)
    : QObject(parent), m_store(store),
      m_settings(settingsFile.isEmpty()
                     ? std::make_unique<QSettings>()
                     : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat)),
      m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    m_folder = m_settings->value(kFolderKey).toString();
    // The id is made once a folder is chosen (or asked for), not by merely starting.
    if (!m_folder.isEmpty())
        loadIdentity();
    m_poll.setInterval(kPollMs);
    m_settle.setInterval(kSettleMs);
    m_settle.setSingleShot(true);
    m_watcher = new QFileSystemWatcher(this);
    // Both signals restart the single-shot settle timer, so a burst of changes leads to one poll
    // kSettleMs after the last of them.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle,
            qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_poll, &QTimer::timeout, this, &Synchronizer::poll);
    connect(&m_settle, &QTimer::timeout, this, &Synchronizer::poll);
    // Every change to the answers is written to the log at once.
    connect(&m_store, &progress::Store::answersChanged, this, [this] { push(); });
    connect(&m_store, &progress::Store::progressReset, this, &Synchronizer::onReset);
    watch();
}

Synchronizer::~Synchronizer() = default;

void Synchronizer::loadIdentity()
{
    m_device = m_settings->value(kDeviceKey).toString();
    m_lastSeq = m_settings->value(kLastSeqKey).toLongLong();
    m_lastAt = m_settings->value(kLastAtKey).toLongLong();
    const QString machine = m_settings->value(kMachineKey).toString();
    // A missing or malformed id is replaced quietly; a valid id saved on another machine is
    // replaced with a message, since two computers numbering entries in one log would clash.
    if (!isDeviceId(m_device)) {
        startNewId();
    } else if (!machine.isEmpty() && machine != machineId()) {
        takeNewId(tr("This computer's settings came from another computer, so it now keeps "
                     "its answers under a device id of its own."));
    }
}

void Synchronizer::startNewId()
{
    m_device = newDeviceId();
    // A new id has a log of its own, so numbering restarts and its first entry gets 1.
    m_lastSeq = 0;
    m_lastAt = 0;
    m_settings->setValue(kDeviceKey, m_device);
    m_settings->setValue(kMachineKey, machineId());
    m_settings->setValue(kLastSeqKey, m_lastSeq);
    m_settings->setValue(kLastAtKey, m_lastAt);
    // Written at once, so another instance reading the settings sees the new id.
    m_settings->sync();
}

void Synchronizer::takeNewId(const QString& why)
{
    startNewId();
    // The name goes with the new id to the other computers.
    const QString name = m_settings->value(kNameKey).toString();
    if (!name.isEmpty()) {
        LogEntry entry;
        entry.kind = EntryKind::Name;
        entry.at = now();
        entry.name = name;
        // Queued rather than written: push gives it its number, ahead of any answers.
        m_pending.append(entry);
    }
    // The key holds the new id, so each new id is announced once.
    report(QStringLiteral("new-id:") + m_device, why);
    emit deviceChanged();
}

QString Synchronizer::deviceId()
{
    // Asked for before a folder is chosen, the id is made here.
    if (m_device.isEmpty())
        loadIdentity();
    return m_device;
}

QString Synchronizer::deviceName() const
{
    const QString name = m_settings->value(kNameKey).toString();
    // The host name is only shown; only a name the learner set is logged.
    return name.isEmpty() ? QSysInfo::machineHostName() : name;
}

QList<DeviceSeen> Synchronizer::devices() const
{
    QList<DeviceSeen> found = m_logs.devices();
    const bool listed = std::any_of(found.cbegin(), found.cend(),
                                    [this](const DeviceSeen& d) { return d.id == m_device; });
    // This device is listed even before any entry of its own has been read, with its saved name
    // and number.
    if (!m_folder.isEmpty() && !m_device.isEmpty() && !listed)
        found.append(DeviceSeen{m_device, m_settings->value(kNameKey).toString(), {}, m_lastSeq});
    return found;
}

void Synchronizer::setDeviceName(const QString& name)
{
    const QString trimmed = name.trimmed();
    // An unchanged name logs nothing; clearing the name is logged like any other.
    if (trimmed == m_settings->value(kNameKey).toString())
        return;
    m_settings->setValue(kNameKey, trimmed);
    m_settings->sync();
    LogEntry entry;
    entry.kind = EntryKind::Name;
    entry.at = now();
    entry.name = trimmed;
    m_pending.append(entry);
    push();
    emit deviceChanged();
}

void Synchronizer::setFolder(const QString& folder)
{
    // cleanPath makes "a/b/" and "a/b" the same folder, so choosing it again does nothing.
    const QString cleaned = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
    if (cleaned == m_folder)
        return;
    m_settings->setValue(kFolderKey, cleaned);
    m_settings->sync();
    m_folder = cleaned;
    if (m_device.isEmpty() && !m_folder.isEmpty())
        loadIdentity();
    // What was read belongs to the old folder, so marks, entries, cache and reported problems are
    // dropped and the new folder is read from its start.
    m_logs.clear();
    m_marks.clear();
    m_known.reset();
    m_reported.clear();
    m_status = {};
    watch();
    // A folder that has no log of this device yet gets what it wrote elsewhere.
    if (!m_folder.isEmpty() && !QFileInfo::exists(ownLog()))
        republish();
    merge();
}

bool Synchronizer::republish()
{
    // The answers keep their places, so that a folder holding them already counts each once;
    // those taken back get their undo again.
    const QList<progress::LoggedAnswer> answers = m_store.answersLoggedBy(m_device);
    const QString name = m_settings->value(kNameKey).toString();
    if (answers.isEmpty() && name.isEmpty())
        return true;
    QByteArray lines;
    qint64 seq = m_lastSeq;
    qint64 lastAt = m_lastAt;
    // Numbered entries keep their seq and leave seq and lastAt alone; others take the next number.
    // With m_lastSeq 7, two undos and a name get 8, 9 and 10.
    auto add = [&](LogEntry& entry, bool numbered) {
        if (!numbered) {
            entry.seq = ++seq;
            lastAt = entry.at;
        }
        lines += encode(entry);
    };
    for (const progress::LoggedAnswer& answer : answers) {
        LogEntry entry;
        entry.at = answer.attempt.answeredAt;
        entry.seq = answer.id.seq;
        entry.answer = answer;
        add(entry, true);
    }
    for (const progress::LoggedAnswer& answer : answers) {
        if (!answer.undone)
            continue;
        LogEntry undo;
        undo.kind = EntryKind::Undo;
        undo.at = now();
        undo.target = answer.id;
        add(undo, false);
    }
    if (!name.isEmpty()) {
        LogEntry entry;
        entry.kind = EntryKind::Name;
        entry.at = now();
        entry.name = name;
        add(entry, false);
    }
    QString error;
    if (!QDir().mkpath(logFolder(m_folder)) || !appendLines(ownLog(), lines, &error))
        return false; // the merge that follows says why
    m_lastSeq = seq;
    m_lastAt = lastAt;
    m_settings->setValue(kLastSeqKey, m_lastSeq);
    m_settings->setValue(kLastAtKey, m_lastAt);
    m_settings->sync();
    return true;
}

QString Synchronizer::ownLog() const
{
    return QDir(logFolder(m_folder)).filePath(logFileName(m_device));
}

void Synchronizer::report(const QString& key, const QString& problem)
{
    m_status.problems.append(problem);
    if (m_reported.contains(key))
        return;
    m_reported.insert(key);
    emit problemFound(problem);
}

void Synchronizer::onReset()
{
    // The reset takes back, on every computer, each device's answers up to its last entry
    // merged here; what a device wrote after that (its clock may lag) stays.
    LogEntry entry;
    entry.kind = EntryKind::Reset;
    entry.at = now();
    // The limits are what this computer has merged, plus its own last entry, which m_logs may not
    // hold yet.
    entry.upTo = m_logs.lastSeqs();
    entry.upTo.insert(m_device, m_lastSeq);
    // The store's answers changed, so the cache is reloaded at the next merge.
    m_known.reset();
    if (m_folder.isEmpty())
        return;
    // The reset stays pending until push writes it; merge reads no logs while it waits.
    m_pending.append(entry);
    push();
}

bool Synchronizer::push()
{
    if (m_folder.isEmpty())
        return true;
    // Another Pennolo on this computer may have written since.
    m_settings->sync();
    m_lastSeq = std::max(m_lastSeq, m_settings->value(kLastSeqKey).toLongLong());
    const QList<progress::LoggedAnswer> answers = m_store.unloggedAnswers();
    const QList<progress::LogId> undos = m_store.unloggedUndos();
    if (answers.isEmpty() && undos.isEmpty() && m_pending.isEmpty())
        return true;

    qint64 seq = m_lastSeq;
    qint64 lastAt = m_lastAt;
    QByteArray lines;
    auto add = [&](LogEntry& entry) {
        entry.seq = ++seq;
        lastAt = entry.at;
        lines += encode(entry);
    };
    // Copies are numbered, so m_pending keeps its entries unnumbered if the write fails; pending
    // entries come before this push's answers.
    for (LogEntry entry : std::as_const(m_pending))
        add(entry);
    QList<QPair<qint64, qint64>> written;
    QList<progress::LogId> undone = undos;
    for (const progress::LoggedAnswer& answer : answers) {
        LogEntry entry;
        entry.kind = EntryKind::Answer;
        entry.at = answer.attempt.answeredAt;
        entry.answer = answer;
        add(entry);
        // Pairs the store's attempt id with its new number, for markLogged.
        written.append({answer.attempt.id, entry.seq});
        if (answer.undone)
            undone.append({m_device, entry.seq});
    }
    for (const progress::LogId& id : std::as_const(undone)) {
        LogEntry entry;
        entry.kind = EntryKind::Undo;
        // An undo is dated when it is written, not when the answer was given.
        entry.at = now();
        entry.target = id;
        add(entry);
    }

    QString error;
    if (!QDir().mkpath(logFolder(m_folder))) {
        report(QStringLiteral("write:") + ownLog(),
               tr("The folder %1 cannot be made. Answers are kept on this computer and written "
                  "there once it can be.")
                   .arg(QDir::toNativeSeparators(logFolder(m_folder))));
        return false;
    }
    if (!appendLines(ownLog(), lines, &error)) {
        report(QStringLiteral("write:") + ownLog(),
               tr("%1 cannot be written (%2). Answers are kept on this computer and written "
                  "there once it can be.")
                   .arg(QDir::toNativeSeparators(ownLog()), error));
        return false;
    }
    // Saved only once the lines are on the disk.
    m_lastSeq = seq;
    m_lastAt = lastAt;
    m_settings->setValue(kLastSeqKey, m_lastSeq);
    m_settings->setValue(kLastAtKey, m_lastAt);
    m_settings->sync();
    m_pending.clear();
    if (!m_store.markLogged(m_device, written, undone)) {
        report(QStringLiteral("mark"), tr("The progress file could not note which answers are "
                                          "in the shared folder."));
        // The cache is dropped, so the next merge reads what the store now holds.
        m_known.reset();
        return false;
    }
    // A loaded cache is updated in place: this device's new answers stand and its undone ones are
    // taken back.
    if (m_known) {
        for (const auto& pair : std::as_const(written))
            m_known->insert({m_device, pair.second}, false);
        for (const progress::LogId& id : std::as_const(undone))
            m_known->insert(id, true);
    }
    return true;
}

void Synchronizer::checkOwnEntries(const QList<LogEntry>& entries, bool* foreign) const
{
    for (const LogEntry& entry : entries)
        if (entry.seq > m_lastSeq || (entry.seq == m_lastSeq && entry.at != m_lastAt))
            *foreign = true;
}

bool Synchronizer::readLogs()
{
    const QString folder = logFolder(m_folder);
    const QDir dir(folder);
    if (!dir.exists()) {
        // A shared folder without a log folder yet is fine; only a missing shared folder is
        // reported.
        if (!QFileInfo(m_folder).isDir()) {
            report(QStringLiteral("missing:") + m_folder,
                   tr("The folder %1 is not there. Answers are kept on this computer and "
                      "merged once it is back.")
                       .arg(QDir::toNativeSeparators(m_folder)));
            return false;
        }
        return true;
    }
    bool ok = true;
    bool foreign = false;
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        const std::optional<LogName> name = parseLogName(info.fileName());
        if (!name)
            continue;
        const QString path = info.absoluteFilePath();
        const QString shown = QDir::toNativeSeparators(path);
        FileMark& mark = m_marks[path];
        // Same size and time as last read: nothing new to parse.
        if (info.size() == mark.size && info.lastModified() == mark.modified)
            continue;
        // A file that shrank was replaced: read it again from its start (entries already held
        // are known by their ids).
        if (info.size() < mark.consumed)
            mark = {};
        LogRead read;
        if (!readFile(path, mark.consumed, &read)) {
            report(QStringLiteral("unreadable:") + path,
                   tr("%1 cannot be read; it is tried again at the next merge.").arg(shown));
            ok = false;
            continue;
        }
        // The mark moves only after a successful read, so an unreadable file is retried from the
        // same place.
        mark.consumed = read.consumed;
        mark.size = info.size();
        mark.modified = info.lastModified();
        if (name->conflictCopy)
            report(QStringLiteral("conflict:") + path,
                   tr("%1 is a copy that a synchronisation tool made after a conflict; its "
                      "answers were read with the others.")
                       .arg(shown));
        if (read.damaged > 0)
            report(QStringLiteral("damaged:") + path,
                   tr("Lines of %1 that could not be read were left out: %2.")
                       .arg(shown)
                       .arg(read.damaged));
        if (read.newer > 0)
            report(QStringLiteral("newer:") + path,
                   tr("Entries of %1 written by a newer version of Pennolo were left out: %2. "
                      "Update Pennolo on this computer to take them in.")
                       .arg(shown)
                       .arg(read.newer));
        // Conflict copies of this device's own log are checked too.
        if (name->device == m_device)
            checkOwnEntries(read.entries, &foreign);
        m_logs.add(name->device, std::move(read.entries));
    }
    // A new id queues its name, which merge writes right after this returns.
    if (foreign)
        takeNewId(tr("Another computer wrote under this computer's device id (its settings "
                     "were probably copied from here), so this computer now keeps its answers "
                     "under a new id."));
    return ok;
}

bool Synchronizer::merge()
{
    // Problems are listed afresh at each merge; report still announces each key only once.
    m_status.problems.clear();
    if (m_folder.isEmpty())
        return true;
    bool ok = push();
    // A reset not yet written must reach the log before anything is merged, or the answers it
    // takes back would come back.
    if (m_pending.isEmpty()) {
        // The logs are read even when push failed; ok keeps both results.
        ok = readLogs() && ok;
        // The entries taken under a new id are written at once.
        if (!m_pending.isEmpty())
            ok = push() && ok;
        // The store's logged answers are loaded only when the cache was dropped.
        if (!m_known)
            m_known = m_store.loggedAnswers();
        const qint64 at = now();
        const MergePlan plan = m_logs.plan(*m_known, at);
        int future = 0;
        for (const progress::LogId& id : plan.future)
            if (!m_reported.contains(QStringLiteral("future:%1:%2").arg(id.device).arg(id.seq))) {
                m_reported.insert(QStringLiteral("future:%1:%2").arg(id.device).arg(id.seq));
                ++future;
            }
        if (future > 0) {
            const QString problem = tr("Answers dated later than this computer's clock count "
                                       "as given now: %1.")
                                        .arg(future);
            m_status.problems.append(problem);
            emit problemFound(problem);
        }
        // On success the cache records the changes, so the next plan does not repeat them; on
        // failure it is left alone and the same plan is made again.
        if (m_store.applyMerge(plan.added, plan.takenBack, at)) {
            for (const progress::LoggedAnswer& answer : plan.added)
                m_known->insert(answer.id, false);
            for (const progress::LogId& id : plan.takenBack)
                m_known->insert(id, true);
            m_status.added = plan.added.size();
            m_status.takenBack = plan.takenBack.size();
        } else {
            report(QStringLiteral("apply"),
                   tr("The progress file could not take in the answers from the shared folder; "
                      "they are tried again at the next merge."));
            ok = false;
        }
        // Watches log files and the log folder made since the last merge.
        watch();
    } else {
        // A reset could not be written, so nothing is merged and the merge counts as failed.
        ok = false;
    }
    m_status.at = now();
    m_status.ok = ok;
    emit merged();
    return ok;
}

void Synchronizer::poll()
{
    // While the callback reports busy, the poll is skipped; the next tick or change tries again.
    if (m_busy && m_busy())
        return;
    merge();
}

void Synchronizer::watch()
{
    // Paths already watched are kept; only missing ones are added.
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    if (m_folder.isEmpty()) {
        if (!watched.isEmpty())
            m_watcher->removePaths(watched);
        m_poll.stop();
        return;
    }
    if (!m_poll.isActive())
        m_poll.start();
    // The shared folder itself is watched, so the log folder appearing is noticed.
    QStringList paths = {m_folder};
    const QDir dir(logFolder(m_folder));
    if (dir.exists()) {
        paths << dir.absolutePath();
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files))
            if (parseLogName(info.fileName()))
                paths << info.absoluteFilePath();
    }
    for (const QString& path : std::as_const(paths))
        if (!watched.contains(path))
            m_watcher->addPath(path);
}

} // namespace logsync
