// Keeping progress in step through a folder, as the dialog shows it: nothing on while no folder
// is chosen, the computers found with their names and last answers once one is, a new name
// reaching the other computers, and the dialog whole on a small screen.

#include "../support/cardanswers.h"
#include "../support/layoutfit.h"
#include "progress/store.h"
#include "settings/syncdialog.h"
#include "sync/synchronizer.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// 2026-03-02 10:00 UTC.
constexpr qint64 kMorning = 1772445600000;

template <class W> W* child(QWidget& dialog, const char* name)
{
    W* w = dialog.findChild<W*>(QLatin1String(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

// A computer: its progress file and settings in a folder of its own.
struct Computer
{
    explicit Computer(const QString& dir)
        : store(dir + QStringLiteral("/progress.sqlite")),
          sync(store, dir + QStringLiteral("/pennolo.conf"))
    {
    }
    progress::Store store;
    logsync::Synchronizer sync;
};

} // namespace

class TestSyncDialog : public QObject
{
    Q_OBJECT
private slots:
    void showsTheFolderAndItsComputers();
    void wholeOnASmallScreen();
};

void TestSyncDialog::showsTheFolderAndItsComputers()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString folder = temp.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(folder));
    Computer here(temp.filePath(QStringLiteral("here")));
    Computer boat(temp.filePath(QStringLiteral("boat")));
    boat.sync.setFolder(folder);
    boat.sync.setDeviceName(QStringLiteral("Boat laptop"));
    QVERIFY(answerCard(boat.store, QStringLiteral("flag:a"), QStringLiteral("name"),
                       fsrs::Rating::Good, true, QStringLiteral("flag:a"), 1000, kMorning)
                .saved);

    SyncDialog dialog(here.sync);
    QVERIFY(child<QPushButton>(dialog, "close")->isDefault());
    QVERIFY(!child<QPushButton>(dialog, "stopSync")->isEnabled());
    QVERIFY(!child<QPushButton>(dialog, "mergeNow")->isEnabled());
    QCOMPARE(child<QLabel>(dialog, "deviceId")->text(), here.sync.deviceId());
    QCOMPARE(child<QTreeWidget>(dialog, "devices")->topLevelItemCount(), 0);

    here.sync.setFolder(folder);
    auto* devices = child<QTreeWidget>(dialog, "devices");
    QCOMPARE(devices->topLevelItemCount(), 2);
    auto row = [devices](const QString& id) -> QTreeWidgetItem* {
        const QList<QTreeWidgetItem*> rows = devices->findItems(id, Qt::MatchExactly, 1);
        return rows.size() == 1 ? rows.first() : nullptr;
    };
    QVERIFY(row(boat.sync.deviceId()) && row(here.sync.deviceId()));
    QCOMPARE(row(boat.sync.deviceId())->text(0), QStringLiteral("Boat laptop"));
    QVERIFY(row(boat.sync.deviceId())->text(2) != QStringLiteral("No answer yet"));
    QVERIFY(row(here.sync.deviceId())->text(0).endsWith(QStringLiteral("(this computer)")));
    QVERIFY2(
        child<QLabel>(dialog, "mergeState")->text().contains(QStringLiteral("other computers: 1.")),
        qPrintable(child<QLabel>(dialog, "mergeState")->text()));
    QVERIFY(child<QPushButton>(dialog, "stopSync")->isEnabled());

    // This computer, named here, shows by its name there.
    auto* name = child<QLineEdit>(dialog, "deviceName");
    name->setText(QStringLiteral("Club desktop"));
    emit name->editingFinished();
    QVERIFY(row(here.sync.deviceId())->text(0).startsWith(QStringLiteral("Club desktop")));
    QVERIFY(boat.sync.merge());
    bool found = false;
    for (const logsync::DeviceSeen& device : boat.sync.devices())
        found = found || (device.id == here.sync.deviceId() &&
                          device.name == QStringLiteral("Club desktop"));
    QVERIFY(found);

    child<QPushButton>(dialog, "stopSync")->click();
    QVERIFY(here.sync.folder().isEmpty());
    QCOMPARE(devices->topLevelItemCount(), 0);
}

void TestSyncDialog::wholeOnASmallScreen()
{
    // The offscreen screen is 800x600: the dialog opens within it, every text whole.
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    Computer here(temp.path());
    SyncDialog dialog(here.sync);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.layout()->activate();
    const QStringList clipped = clippedTexts(&dialog);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestSyncDialog)
#include "tst_syncdialog.moc"
