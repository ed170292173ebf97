#pragma once
// Keeps the progress store in step with other computers through a shared folder that a
// synchronisation tool (or a network share) keeps alike everywhere. Each computer appends its
// own answers, undos and resets to a log of its own, `<folder>/pennolo/<device id>.log`, and
// never writes another's; merging reads every log and takes in what the store lacks, each card
// concerned rebuilt by replaying its answers in time order. The store stays the working copy:
// with no folder set nothing here runs.
//
// It merges when asked (at start, before a session), when the folder changes (a file watcher,
// and a poll every minute, since watchers miss changes on network shares), never while a
// question is open. A bad file (cut short, a conflict copy, a newer version,
// garbage) gives its good entries and is reported once; the store loses nothing by it.
//
// The device id, made once per computer, its name and the folder live in the settings file's
// `sync` group. Entries under this device's id that it did not write (a home folder copied onto
// another computer), or a changed machine id, make it take a new id.
// The directory of windows makes one for the program, on the store it makes.

#include "sync/logset.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QFileSystemWatcher;
class QSettings;

namespace progress {
class Store;
}

namespace logsync {

/** The state of the last merge, for Preferences. */
struct MergeStatus
{
    std::optional<qint64> at; // when it ran, UTC ms; nothing before the first
    bool ok = false;          // whether every log could be read and the store took it all
    int added = 0;            // answers taken in
    int takenBack = 0;        // answers taken back by undos and resets from elsewhere
    QStringList problems;     // what went wrong or was found, in the learner's words
};

class Synchronizer : public QObject
{
    Q_OBJECT
public:
    /** Keeps `store` in step through the folder named in the settings file `settingsFile`
     *  (the program's own when empty). */
    explicit Synchronizer(progress::Store& store, const QString& settingsFile = {},
                          QObject* parent = nullptr);
    ~Synchronizer() override;

    /** The shared folder; empty when progress is kept on this computer only. */
    QString folder() const { return m_folder; }
    /** Chooses the shared folder (empty: off), keeps it in the settings and merges. */
    void setFolder(const QString& folder);

    /** This computer's device id, made (and kept in the settings) when first needed. */
    QString deviceId();
    /** The name the learner gave this computer; its host name until then. */
    QString deviceName() const;
    /** Names this computer, in the settings and in its log. */
    void setDeviceName(const QString& name);

    /** Writes what this device's log lacks; false when it could not be written. */
    bool push();
    /** Writes, then takes in every device's log; false when something could not be read or
     *  kept (see status()). */
    bool merge();
    /** What a change in the folder and the minute's poll do: merges, unless a question is
     *  open (then the next poll merges). */
    void poll();
    /** Says whether a question is open now, when merges wait; none by default. */
    void setBusy(std::function<bool()> busy) { m_busy = std::move(busy); }

    /** The state of the last merge. */
    const MergeStatus& status() const { return m_status; }
    /** The devices found in the folder, this one included while a folder is chosen. */
    QList<DeviceSeen> devices() const;

    /** Where the time comes from (UTC ms); the system clock unless a test says otherwise. */
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    /** The minute's poll, for a test to look at. */
    const QTimer& pollTimer() const { return m_poll; }

signals:
    /** A merge ran; see status(). */
    void merged();
    /** Something found for the first time, in the learner's words (each is said once). */
    void problemFound(const QString& problem);
    /** The device id or name changed. */
    void deviceChanged();

private:
    struct FileMark
    {
        qint64 consumed = 0; // bytes read so far
        qint64 size = -1;    // the size last seen
        QDateTime modified;
    };

    void loadIdentity();
    void startNewId();
    void takeNewId(const QString& why);
    void onReset();
    bool republish();
    void watch();
    bool readLogs();
    void checkOwnEntries(const QList<LogEntry>& entries, bool* foreign) const;
    void report(const QString& key, const QString& problem);
    qint64 now() const { return m_clock(); }
    QString ownLog() const;

    progress::Store& m_store;
    std::unique_ptr<QSettings> m_settings;
    QString m_folder;
    QString m_device;
    qint64 m_lastSeq = 0;      // this device's last entry written
    qint64 m_lastAt = 0;       // and when
    QList<LogEntry> m_pending; // resets and names not yet written; numbered when written
    LogSet m_logs;
    QHash<QString, FileMark> m_marks;                    // by file path
    std::optional<QHash<progress::LogId, bool>> m_known; // what the store holds, once read
    QSet<QString> m_reported;
    MergeStatus m_status;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer m_poll;
    QTimer m_settle; // gathers a burst of changes into one merge
    std::function<bool()> m_busy;
    std::function<qint64()> m_clock;
};

} // namespace logsync
