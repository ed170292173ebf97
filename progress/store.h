#pragma once
// The learner's progress in an SQLite file: one card per item and direction with its FSRS
// schedule, every answer given, and the signal-lamp drills. Each answer is one transaction,
// committed before record() returns, so that two Pennolo programs at once and a program killed
// mid-answer both keep every answer. A file that is broken or not Pennolo's is moved aside and
// the store starts afresh; a folder that cannot be written leaves it working without saving.
// The launcher makes one store for the program; the practice and progress windows and
// --export-progress use it. Widgets never hold SQL: this class does.

#include "progress/records.h"
#include "scheduler/fsrs.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <thread>

class QSqlDatabase;
class QSqlQuery;

namespace progress {

class Store : public QObject
{
    Q_OBJECT
public:
    /** Opens (or creates) the progress file at `path`, or works in memory when it cannot. */
    explicit Store(const QString& path = defaultPath(), QObject* parent = nullptr);
    ~Store() override;

    /** The usual file: pennolo/progress.sqlite in the user's data folder. */
    static QString defaultPath();

    /** The file this store was asked to use. */
    QString path() const { return m_path; }
    /** Whether answers reach the file; false when the store works in memory. */
    bool saving() const { return m_saving; }
    /** What went wrong with the file, for the window to show; empty when nothing did. */
    QString problem() const { return m_problem; }

    /** Keeps one answer of any kind in one transaction; a card's answer reschedules its card.
     *  Nothing is kept, and the card keeps its schedule, when it fails. */
    AnswerResult record(const Attempt& attempt);
    /** The retention the scheduler aims at from the next answer on; false, with nothing changed,
     *  outside (0, 1]. */
    bool setRetention(double retention);
    /** The retention the scheduler aims at. */
    double retention() const { return m_scheduler.parameters().requestRetention; }

    /** Takes an answer back and restores its card; refuses when the card was answered since. */
    bool undo(qint64 reviewId);

    /** One card, if it was ever answered. */
    std::optional<CardRow> card(const QString& item, const QString& direction);
    /** Every card ever answered, by item and direction. */
    QList<CardRow> cards();
    /** New cards first answered on the local calendar day of nowMs, practice only. */
    int newCardsToday(qint64 nowMs);
    /** Cards answered before that are due at nowMs. */
    int dueCount(qint64 nowMs);
    /** When the next card falls due after nowMs, if any will. */
    std::optional<qint64> nextDue(qint64 nowMs);
    /** The cards due at nowMs, most overdue first; at most `limit` unless it is negative. */
    QList<CardRow> dueCards(qint64 nowMs, int limit = -1);

    /** Each card's answers, right answers, last answer and due time. */
    QList<CardStats> cardStats();
    /** Answers of every kind per local calendar day over the `days` days up to the day of
     *  nowMs, oldest first, days without answers included. */
    QList<DayCount> reviewsPerDay(qint64 nowMs, int days = 30);
    /** Answers and right answers over the `days` days up to the day of nowMs: per direction for
     *  the cards, then per kind for the tasks that ask no card. */
    QList<DirectionScore> rightByDirection(qint64 nowMs, int days = 30);
    /** Every right answer kept (none taken back) with the time it took: its kind, item,
     *  direction, correctness, elapsedMs and answeredAt only. */
    QList<Attempt> rightAnswerTimes();
    /** The last `perCard` answers kept of each card, newest first, one card after another, with
     *  the same fields as rightAnswerTimes(). */
    QList<Attempt> lastCardAnswers(int perCard);
    /** The items most often given for another item, most first. */
    QList<Confusion> confusions(int top = 10);
    /** The answers to the cards of single flags, not taken back, oldest first. */
    QList<Attempt> flagCardAnswers();
    /** The most recent exam that asked cards, and its wrong answers. */
    std::optional<ExamSummary> lastExam();

    /** Keeps a signal-lamp drill; its id, or -1 when it was refused or not kept. */
    qint64 recordDrill(const Drill& drill);
    /** The last `n` texts sent with the key, newest first. */
    QList<SentText> lastSentTexts(int n);
    /** The figures kept with the answers of `kind` (none taken back), oldest first, each with
     *  when it was given. */
    QList<QPair<qint64, QString>> figuresOf(const QString& kind);
    /** The last `n` drills, newest first. */
    QList<Drill> lastDrills(int n);

    /** Keeps an answer of a hoist drill; its id, or -1 when it was refused or not kept. */
    qint64 recordHoistAnswer(const HoistAnswer& answer);
    /** The last `n` hoist answers, newest first. */
    QList<HoistAnswer> lastHoistAnswers(int n);
    /** Per rule of the substitutes and the decimal point: answers that needed it, and right. */
    QList<RuleScore> hoistRuleScores();
    /** The last `n` sittings of the drill `source`, newest first. */
    QList<SittingScore> lastSittings(const QString& source, int n);

    /** The answers never written to a shared folder's log, oldest first, undone ones too. */
    QList<LoggedAnswer> unloggedAnswers();
    /** The answers written to the log of `device`, by their place in it, undone ones too. */
    QList<LoggedAnswer> answersLoggedBy(const QString& device);
    /** The ids of answers written to a log and taken back here since, whose undo is not. */
    QList<LogId> unloggedUndos();
    /** Notes answers (store id, sequence number) as written to the log of `device`, and the
     *  undos of `undone` as written; false when nothing could be noted. */
    bool markLogged(const QString& device, const QList<QPair<qint64, qint64>>& answers,
                    const QList<LogId>& undone);
    /** Every answer that has a place in a log, and whether it is taken back. */
    QHash<LogId, bool> loggedAnswers();
    /** Adds answers read from other devices' logs, takes back the answers named in `takenBack`
     *  and rebuilds the schedule of each card concerned by replaying its answers in time order
     *  (an answer dated after nowMs counts as given at nowMs), in one transaction; false, with
     *  nothing changed, when that fails. */
    bool applyMerge(const QList<LoggedAnswer>& added, const QList<LogId>& takenBack, qint64 nowMs);

    /** Writes every kind of record into `dir` (the files of exportFiles()), replacing all
     *  earlier files or none; false with a message on failure. */
    bool exportCsv(const QString& dir, QString* error);
    /** The names of the files exportCsv() writes. */
    static QStringList exportFiles();
    /** Writes the progress file at `path` as exportCsv() does, only reading it: a missing,
     *  damaged, foreign or newer file is left as it is, and false comes with a message. */
    static bool exportFile(const QString& path, const QString& dir, QString* error);
    /** Why `folder` cannot be made, in the learner's words, with what to do about it. */
    static QString cannotMakeFolder(const QString& folder);
    /** Keeps the file, whole, as progress.sqlite.reset-<time> and starts afresh. */
    bool resetProgress();
    /** Runs SQLite's full integrity check now; a broken file is moved aside. */
    bool checkIntegrity();

signals:
    /** The progress was reset: the old file kept aside and a new one started. */
    void progressReset();
    /** The file turned out broken while in use, or was replaced; see problem(). */
    void problemChanged(const QString& problem);
    /** An answer or a drill was kept, or an answer taken back: the figures may have changed. */
    void answersChanged();

private:
    enum class Opened { Ready, Broken, Foreign, Newer, Unwritable, Busy };
    struct CheckResult
    {
        bool broken = false;
        QString detail;
    };

    void open();
    Opened openFile(QString* detail);
    void openInMemory(const QString& problem);
    void close();
    QString asideName(const QString& kind) const;
    bool copyAside(const QString& kind, QString* copiedTo);
    bool moveAside(const QString& kind, QString* movedTo);
    void startBackgroundCheck();
    void finishCheck(int generation, const CheckResult& result);
    static CheckResult runIntegrityCheck(const QString& path, const QString& connection);
    bool noteError(const QSqlError& error);
    void noteSaved(bool announce = true);
    bool settleBrokenFile();
    void replaceBrokenFile(const QString& detail);
    void setProblem(const QString& problem);
    AnswerResult recordOnce(const Attempt& attempt);
    std::optional<qint64> rescheduleCard(QSqlQuery& query, const Attempt& attempt,
                                         AnswerResult& result, bool& damagedCard);
    bool inTransaction(const std::function<bool(QSqlQuery&)>& work, bool announce = true);
    QSqlDatabase database();
    bool fileReplaced() const;

    QString m_path;
    QString m_connection;
    QString m_problem;
    QString m_saveProblem; // the last write that failed, until one succeeds
    bool m_saving = false;
    bool m_open = false;
    QString m_brokenDetail; // damage found by a statement, until the file is replaced
    int m_generation = 0;   // counts openings, so that a stale check result is dropped
    quint64 m_device = 0;   // the open file's device and inode, to notice it being replaced
    quint64 m_inode = 0;
    QSet<QString> m_damagedCards; // cards whose damaged schedule was reset and reported
    std::thread m_checker;
    fsrs::Scheduler m_scheduler;
};

} // namespace progress
