// The main window: presenting a flag by click and by key, the Morse it plays, and what happens
// when a click or key press arrives in the middle of a playback.

#include "../support/recordingplayer.h"
#include "../support/virtualtime.h"
#include "app/imagecontrol.h"
#include "codes/appdir.h"
#include "flagboard/mmflags.h"
#include "morse/morsesounder.h"
#include "morse/morsetiming.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kDit = QStringLiteral("Dit.wav");
const QString kDah = QStringLiteral("Dah.wav");
const QString kSilence = QStringLiteral("Silence.wav");

// Posts a click to the queue: it is handled at the next pause, not at once.
void postClick(QWidget* widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QCoreApplication::postEvent(widget,
                                new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget,
                                new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void postKey(QWidget* widget, char c, bool autoRepeat = false)
{
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier,
                                                      QString(QChar::fromLatin1(c)), autoRepeat));
}

} // namespace

class TestMMFlags : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsAsLaidOut();
    void presentsInOrder();
    void morseOfEachKind_data();
    void morseOfEachKind();
    void replayBeforeAnyChoice();
    void clickDuringPause();
    void clickDuringSilence();
    void lampClickReplaysCurrentFlag();
    void keysPresent_data();
    void keysPresent();
    void otherKeysChangeNothing_data();
    void otherKeysChangeNothing();
    void keyDuringPauseNests();
    void heldKeyStaysShallow_data();
    void heldKeyStaysShallow();
    void brokenBitmapShowsMessage_data();
    void brokenBitmapShowsMessage();
    void closeBoxThenReopenSounds();
    void iconAfterFirstFrame();

private:
    ImageControl* thumb(int index) const;
    ImageControl* control(const QString& description) const;
    QLabel* label(const char* name) const;
    QString flagName() const { return label("FlagName")->text(); }
    QString morse() const { return label("Morse")->text(); }
    QString meaning() const { return label("SpecialMeaning")->text(); }

    std::unique_ptr<MMFlags> m_window;
    RecordingPlayer* m_player = nullptr;
    VirtualTimer* m_time = nullptr;
};

void TestMMFlags::initTestCase()
{
    m_time = &useVirtualTime();
}

void TestMMFlags::init()
{
    auto player = std::make_unique<RecordingPlayer>([this] { return m_time->now(); });
    m_player = player.get();
    m_window = std::make_unique<MMFlags>(std::move(player));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMMFlags::cleanup()
{
    m_window.reset();
    appdir::overrideDirectory({});
}

ImageControl* TestMMFlags::thumb(int index) const
{
    return control(flagDescription(FlagIndex(index)));
}

ImageControl* TestMMFlags::control(const QString& description) const
{
    for (auto* c : m_window->findChildren<ImageControl*>())
        if (c->accessibleName() == description)
            return c;
    return nullptr;
}

QLabel* TestMMFlags::label(const char* name) const
{
    auto* found = m_window->findChild<QLabel*>(QLatin1String(name));
    if (!found)
        qFatal("no label %s", name);
    return found;
}

void TestMMFlags::startsAsLaidOut()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tarnwick Pennolo"));
    QCOMPARE(m_window->size(), QSize(468, 449));
    QCOMPARE(m_window->palette().color(QPalette::Window), QColor(0x80, 0x80, 0xFF));
    QCOMPARE(label("Title")->text(), QStringLiteral("International Code of Signals"));
    QCOMPARE(label("MeaningHeading")->text(), QStringLiteral("Special meanings"));
    QCOMPARE(label("HelpCaption")->text(), QStringLiteral("Help"));
    QVERIFY(flagName().isEmpty());
    QVERIFY(meaning().isEmpty());
    QVERIFY(morse().isEmpty());
    // Thumbnails: column i div 10, row i mod 10, 600 and 480 twips apart, 32 x 32 pixels.
    for (int i = 0; i < kFlagCount; ++i) {
        ImageControl* t = thumb(i);
        QVERIFY2(t, qPrintable(flagDescription(FlagIndex(i))));
        QCOMPARE(t->geometry(), QRect(10 + 50 * (i / 10), 50 + 40 * (i % 10), 32, 32));
        QCOMPARE(t->flag(), i);
        QCOMPARE(t->cursor().shape(), Qt::BitmapCursor);
    }
    QVERIFY(!control(QStringLiteral("Lamp: play the Morse again"))->isVisible());
    QCOMPARE(control(QStringLiteral("Two-flag signals"))->flag(), 20);
    QCOMPARE(control(QStringLiteral("Exit"))->flag(), 25);
    QCOMPARE(control(QStringLiteral("Two-flag signals"))->geometry(), QRect(320, 410, 36, 36));
    QCOMPARE(m_window->currentFlag(), FlagIndex(0));
}

void TestMMFlags::presentsInOrder()
{
    ImageControl* b = thumb(11);
    const QRect before = b->geometry();
    bool checked = false;
    m_player->during = [&](int n) {
        if (n != 0)
            return;
        // During the first element: border on, picture, name and meaning in place, not yet current.
        QCOMPARE(b->border(), ImageControl::Border::Single);
        QCOMPARE(flagName(), QStringLiteral("B Bravo"));
        QCOMPARE(meaning(),
                 QStringLiteral("I am taking in, or discharging, or carrying dangerous goods."));
        QCOMPARE(morse(), QStringLiteral("dah-"));
        QVERIFY(m_window->sounder().lampLit());
        QCOMPARE(m_window->currentFlag(), FlagIndex(0));
        checked = true;
    };
    QTest::mouseClick(b, Qt::LeftButton);
    runMorse();
    QVERIFY(checked);
    QCOMPARE(m_player->files,
             (QStringList{kDah, kSilence, kDit, kSilence, kDit, kSilence, kDit, kSilence}));
    QCOMPARE(morse(), QStringLiteral("dah-di-di-dit"));
    QCOMPARE(b->border(), ImageControl::Border::None);
    QCOMPARE(b->geometry(), before);
    QCOMPARE(m_window->currentFlag(), FlagIndex(11));
    QVERIFY(!m_window->sounder().lampLit());
    // Each pause lasts at least its element's time: 210 ms after a dah, 70 ms after a dit.
    QVERIFY(m_player->times[1] - m_player->times[0] >= morsetiming::kDahMs - 1);
    QVERIFY(m_player->times[3] - m_player->times[2] >= morsetiming::kDitMs - 1);
    // The picture came from the bitmap file.
    const auto big = m_window->findChildren<ImageControl*>();
    const bool fromFile = std::any_of(big.begin(), big.end(), [](ImageControl* c) {
        return c->image().size() == QSize(482, 402) && c->accessibleName() == flagDescription(11);
    });
    QVERIFY(fromFile);
}

void TestMMFlags::morseOfEachKind_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("files");
    const QStringList dah{kDah, kSilence}, dit{kDit, kSilence};
    QTest::newRow("E one dit") << 14 << "dit" << dit;
    QTest::newRow("T one dah") << 29 << "dah" << dah;
    QTest::newRow("D dah dit dit") << 13 << "dah-di-dit" << (dah + dit + dit);
    QTest::newRow("G dah dah dit") << 16 << "dah-dah-dit" << (dah + dah + dit);
    QTest::newRow("5 five dits") << 5 << "di-di-di-di-dit" << (dit + dit + dit + dit + dit);
    QTest::newRow("9 four dahs and a dit")
        << 9 << "dah-dah-dah-dah-dit" << (dah + dah + dah + dah + dit);
    QTest::newRow("first substitute silent") << 36 << "" << QStringList();
    QTest::newRow("code and answering silent") << 39 << "" << QStringList();
}

void TestMMFlags::morseOfEachKind()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QStringList, files);
    bool lampSeen = false;
    // The window outlives this function and its lamp goes out when the window goes: the
    // connection ends with the function, before lampSeen does.
    QObject watching;
    connect(&m_window->sounder(), &MorseSounder::lampChanged, &watching,
            [&](bool lit) { lampSeen |= lit; });
    m_window->ShowFlag(FlagIndex(index));
    runMorse();
    QCOMPARE(morse(), text);
    QCOMPARE(m_player->files, files);
    QCOMPARE(lampSeen, !files.isEmpty());
    QCOMPARE(m_window->currentFlag(), FlagIndex(index));
    QCOMPARE(flagName(), QString::fromLatin1(FlagTable[std::size_t(index)].displayName.data()));
}

void TestMMFlags::replayBeforeAnyChoice()
{
    // Before any choice the Morse button plays numeral zero, five dahs, and changes nothing else;
    // its border is off while it plays.
    ImageControl* key = control(QStringLiteral("Play the Morse again"));
    QCOMPARE(key->border(), ImageControl::Border::Single);
    m_player->during = [&](int) { QCOMPARE(key->border(), ImageControl::Border::None); };
    QTest::mouseClick(key, Qt::LeftButton);
    runMorse();
    QCOMPARE(morse(), QStringLiteral("dah-dah-dah-dah-dah"));
    QCOMPARE(m_player->files.count(kDah), 5);
    QVERIFY(flagName().isEmpty());
    QCOMPARE(key->border(), ImageControl::Border::Single);
    QCOMPARE(m_window->currentFlag(), FlagIndex(0));
}

void TestMMFlags::clickDuringPause()
{
    // B is playing its first dah when E is clicked: E is presented in the pause, plays in full,
    // and B stops after the element it was in.
    m_player->during = [&](int n) {
        if (n == 0)
            postClick(thumb(14));
    };
    QTest::mouseClick(thumb(11), Qt::LeftButton);
    runMorse();
    QCOMPARE(m_player->files, (QStringList{kDah, kDit, kSilence, kSilence}));
    QCOMPARE(morse(), QStringLiteral("dit"));
    QCOMPARE(flagName(), QStringLiteral("E Echo"));
    // The presentation started first finishes last and stays current.
    QCOMPARE(m_window->currentFlag(), FlagIndex(11));
    QCOMPARE(thumb(11)->border(), ImageControl::Border::None);
    QCOMPARE(thumb(14)->border(), ImageControl::Border::None);
}

void TestMMFlags::clickDuringSilence()
{
    // A click during the silence after element 1 of B lets element 2 sound first.
    m_player->during = [&](int n) {
        if (n == 1)
            postClick(thumb(14));
    };
    QTest::mouseClick(thumb(11), Qt::LeftButton);
    runMorse();
    QCOMPARE(m_player->files, (QStringList{kDah, kSilence, kDit, kDit, kSilence, kSilence}));
    QCOMPARE(morse(), QStringLiteral("dit"));
    QCOMPARE(m_window->currentFlag(), FlagIndex(11));
}

void TestMMFlags::lampClickReplaysCurrentFlag()
{
    m_window->ShowFlag(14); // E is current
    runMorse();
    m_player->files.clear();
    ImageControl* lamp = control(QStringLiteral("Lamp: play the Morse again"));
    m_player->during = [&](int n) {
        if (n == 0) {
            QVERIFY(lamp->isVisible());
            postClick(lamp);
        }
    };
    // T's dah is playing when the lamp is clicked: E (current) plays from its first element.
    m_window->ShowFlag(29);
    runMorse();
    QCOMPARE(m_player->files, (QStringList{kDah, kDit, kSilence, kSilence}));
    QCOMPARE(morse(), QStringLiteral("dit"));
    QCOMPARE(m_window->currentFlag(), FlagIndex(29));
    QVERIFY(!lamp->isVisible());
}

void TestMMFlags::keysPresent_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("index");
    QTest::newRow("0") << '0' << 0;
    QTest::newRow("b") << 'b' << 11;
    QTest::newRow("z") << 'z' << 35;
    QTest::newRow(",") << ',' << 36;
    QTest::newRow(". is the second substitute") << '.' << 37;
    QTest::newRow("/") << '/' << 38;
    QTest::newRow("#") << '#' << 39;
}

void TestMMFlags::keysPresent()
{
    QFETCH(char, key);
    QFETCH(int, index);
    QTest::keyClick(m_window.get(), key);
    runMorse();
    QCOMPARE(m_window->currentFlag(), FlagIndex(index));
    QCOMPARE(flagName(), QString::fromLatin1(FlagTable[std::size_t(index)].displayName.data()));
    QCOMPARE(m_player->files.count(kSilence),
             int(FlagTable[std::size_t(index)].pattern.find(' ') == 0
                     ? 0
                     : FlagTable[std::size_t(index)].pattern.size()));
}

void TestMMFlags::otherKeysChangeNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("upper-case B") << int(Qt::Key_B) << "B";
    QTest::newRow("space") << int(Qt::Key_Space) << " ";
    QTest::newRow("enter") << int(Qt::Key_Return) << "\r";
    QTest::newRow("!") << int(Qt::Key_Exclam) << "!";
    QTest::newRow("dead key") << int(Qt::Key_Dead_Acute) << "";
    QTest::newRow("e acute") << int(Qt::Key_Eacute) << QStringLiteral("\u00e9");
    QTest::newRow("greek alpha") << 0 << QStringLiteral("\u03b1");
    QTest::newRow("arrow") << int(Qt::Key_Left) << "";
}

void TestMMFlags::otherKeysChangeNothing()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    m_window->ShowFlag(13);
    runMorse();
    m_player->files.clear();
    const QString name = flagName(), morseBefore = morse(), meaningBefore = meaning();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(m_window.get(), &press);
    runMorse();
    QVERIFY(m_player->files.isEmpty());
    QCOMPARE(flagName(), name);
    QCOMPARE(morse(), morseBefore);
    QCOMPARE(meaning(), meaningBefore);
    QCOMPARE(m_window->currentFlag(), FlagIndex(13));
}

void TestMMFlags::keyDuringPauseNests()
{
    m_player->during = [&](int n) {
        if (n == 0)
            postKey(m_window.get(), 't');
    };
    QTest::keyClick(m_window.get(), 'b');
    runMorse();
    QCOMPARE(m_player->files, (QStringList{kDah, kDah, kSilence, kSilence}));
    QCOMPARE(morse(), QStringLiteral("dah"));
    QCOMPARE(flagName(), QStringLiteral("T Tango"));
    QCOMPARE(m_window->currentFlag(), FlagIndex(11));
}

void TestMMFlags::heldKeyStaysShallow_data()
{
    QTest::addColumn<bool>("marked");
    // Qt marks a repeat when it sees the window system's release and press together; when they
    // arrive apart (while a sound plays) they come as a plain release and press at one instant.
    QTest::newRow("repeats marked as such") << true;
    QTest::newRow("release and press at one instant") << false;
}

void TestMMFlags::heldKeyStaysShallow()
{
    // A held key sends repeats throughout the playback; the ones that arrive while the same flag
    // is still being presented are dropped, so the flag plays in full and nothing piles up. The
    // first repeat after the presentation starts a whole new one.
    QFETCH(bool, marked);
    quint64 now = 1000;
    const auto postRepeat = [&] {
        now += 33;
        if (marked) {
            postKey(m_window.get(), 'b', true);
            return;
        }
        for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            auto* event = new QKeyEvent(type, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
            event->setTimestamp(now);
            QCoreApplication::postEvent(m_window.get(), event);
        }
    };
    int repeats = 0;
    int deepest = 0;
    m_player->during = [&](int) {
        deepest = std::max(deepest, m_window->presentationDepth());
        if (repeats++ < 40) {
            postRepeat();
            postRepeat();
        }
    };
    QTest::keyClick(m_window.get(), 'b');
    runMorse();
    const QStringList bravo{kDah, kSilence, kDit, kSilence, kDit, kSilence, kDit, kSilence};
    QCOMPARE(m_player->files, bravo);
    QCOMPARE(morse(), QStringLiteral("dah-di-di-dit"));
    QCOMPARE(deepest, 1);
    QCOMPARE(m_window->presentationDepth(), 0);

    m_player->files.clear();
    repeats = 40;
    postRepeat();
    runMorse();
    QCOMPARE(m_player->files, bravo);
}

void TestMMFlags::brokenBitmapShowsMessage_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("directory");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("not a picture") << QByteArray("this is not a bitmap at all") << false;
    QTest::newRow("truncated")
        << QByteArray("BM\x36\x00\x0c\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00", 16) << false;
    QTest::newRow("a directory") << QByteArray() << true;
}

void TestMMFlags::brokenBitmapShowsMessage()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, directory);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bravo.bmp"));
    if (directory) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bravo.bmp")));
    } else if (!content.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    appdir::overrideDirectory(dir.path());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("bravo\\.bmp")));
    m_window->ShowFlag(11);
    runMorse();
    // The rest of the presentation goes on.
    QCOMPARE(flagName(), QStringLiteral("B Bravo"));
    QCOMPARE(morse(), QStringLiteral("dah-di-di-dit"));
    QCOMPARE(m_window->currentFlag(), FlagIndex(11));
    ImageControl* big = nullptr;
    for (auto* c : m_window->findChildren<ImageControl*>())
        if (!c->message().isEmpty())
            big = c;
    QVERIFY(big);
    QVERIFY(big->message().contains(path));
}

void TestMMFlags::closeBoxThenReopenSounds()
{
    // The close box quietens the window at once; shown again, it presents and sounds as before.
    m_player->during = [&](int n) {
        if (n == 0)
            m_window->close();
    };
    m_window->ShowFlag(11);
    runMorse();
    QCOMPARE(m_player->files, QStringList{kDah});
    QVERIFY(!m_window->sounder().lampLit());
    QVERIFY(!m_window->sounder().isPlaying());

    m_player->during = nullptr;
    m_player->files.clear();
    m_window->show();
    bool lampSeen = false;
    QObject watching;
    connect(&m_window->sounder(), &MorseSounder::lampChanged, &watching,
            [&](bool lit) { lampSeen |= lit; });
    m_window->ShowFlag(14);
    runMorse();
    QCOMPARE(m_player->files, (QStringList{kDit, kSilence}));
    QVERIFY(lampSeen);
    QCOMPARE(morse(), QStringLiteral("dit"));
    QCOMPARE(flagName(), QStringLiteral("E Echo"));
}

void TestMMFlags::iconAfterFirstFrame()
{
    // The window icon is drawn from artwork: it waits until the window has shown its first frame.
    MMFlags window(std::make_unique<RecordingPlayer>());
    window.show();
    QVERIFY(window.windowIcon().isNull());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!window.windowIcon().isNull());
    QVERIFY(!window.windowIcon().pixmap(32, 32).isNull());
}

QTEST_MAIN(TestMMFlags)
#include "tst_mmflags.moc"
