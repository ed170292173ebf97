// The Morse settings dialog: it shows the saved settings, saves and announces each change at
// once, keeps the effective speed within the character speed, greys out what "Play as recorded"
// leaves unused, plays its test word through the shared player, and names every control.

#include "../support/recordingplayer.h"
#include "../support/virtualtime.h"
#include "morse/morsesettings.h"
#include "settings/morsesettingsdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

class TestMorseSettingsDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_config;
    RecordingPlayer m_player;
    std::unique_ptr<MorseSettingsDialog> m_dialog;

    template <class W> W* control(const char* name) const
    {
        return m_dialog->findChild<W*>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        // The settings file goes where the program's would, under a configuration home of ours.
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        QCoreApplication::setOrganizationName(QStringLiteral("pennolo"));
        QCoreApplication::setApplicationName(QStringLiteral("pennolo"));
        useVirtualTime();
    }

    void init()
    {
        QSettings().clear();
        m_player.files.clear();
        m_player.waves.clear();
        m_dialog = std::make_unique<MorseSettingsDialog>(m_player);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    void cleanup() { m_dialog.reset(); }

    void showsTheDefaultsAtFirst()
    {
        QCOMPARE(m_dialog->settings(), MorseSettings{});
        QVERIFY(control<QCheckBox>("recorded")->isChecked());
        for (const char* name : {"wpm", "effectiveWpm", "toneHz"})
            QVERIFY2(!control<QWidget>(name)->isEnabled(), name);
        QVERIFY(control<QWidget>("volume")->isEnabled());
    }

    void changesAreSavedAndAnnounced()
    {
        QSignalSpy changed(m_dialog.get(), &MorseSettingsDialog::settingsChanged);
        control<QCheckBox>("recorded")->click();
        QVERIFY(control<QWidget>("toneHz")->isEnabled());
        control<QSpinBox>("toneHz")->setValue(650);
        control<QSlider>("volume")->setValue(40);
        QCOMPARE(changed.size(), 3);
        const auto last = changed.last().at(0).value<MorseSettings>();
        QCOMPARE(last.toneHz, 650);
        QCOMPARE(last.volume, 40);
        QVERIFY(!last.recorded);
        QSettings saved;
        QCOMPARE(MorseSettings::load(saved), last);

        // A new dialog shows what was saved.
        MorseSettingsDialog again(m_player);
        QCOMPARE(again.settings(), last);
    }

    void effectiveSpeedFollowsCharacterSpeed()
    {
        control<QCheckBox>("recorded")->click();
        auto* wpm = control<QSpinBox>("wpm");
        auto* effective = control<QSpinBox>("effectiveWpm");
        wpm->setValue(30);
        effective->setValue(25);
        wpm->setValue(12);
        QCOMPARE(effective->maximum(), 12);
        QCOMPARE(effective->value(), 12);
        QCOMPARE(m_dialog->settings().effectiveWpm, 12);
        wpm->setValue(35);
        QCOMPARE(effective->maximum(), 35);
        QCOMPARE(effective->value(), 12);
    }

    void testPlaysParisAtTheValuesShown()
    {
        control<QCheckBox>("recorded")->click();
        control<QSpinBox>("wpm")->setValue(40);
        QTest::mouseClick(control<QAbstractButton>("test"), Qt::LeftButton);
        runMorse();
        // P .--.  A .-  R .-.  I ..  S ...: fourteen tones made in memory, 30 ms a dit.
        QCOMPARE(m_player.files, QStringList(14, RecordingPlayer::kSamples));
        QCOMPARE(m_player.waves.front().durationUs(), 30'000);
        QCOMPARE(m_player.waves[1].durationUs(), 90'000);
    }

    void everyControlIsNamed()
    {
        for (QWidget* w : m_dialog->findChildren<QWidget*>()) {
            if (!w->focusPolicy() || w->objectName().startsWith(u"qt_"))
                continue;
            QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        }
    }
};

QTEST_MAIN(TestMorseSettingsDialog)
#include "tst_morsesettingsdialog.moc"
