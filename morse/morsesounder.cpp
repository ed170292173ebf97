#include "morse/morsesounder.h"

#include "codes/appdir.h"
#include "morse/waveplayer.h"

#include <QCoreApplication>

namespace {
constexpr QChar kDah = u'0';
constexpr QChar kDit = u'1';
constexpr QStringView kNoMorse = u" ";
} // namespace

MorseSounder::MorseSounder(WavePlayer& player, QObject* parent) : QObject(parent), m_player(player)
{
    Timer.setTimerType(Qt::PreciseTimer);
    Timer.setInterval(100);
    connect(&Timer, &QTimer::timeout, this, &MorseSounder::onTimer);
}

void MorseSounder::DoMorse(std::string_view pattern)
{
    clearText();
    MorsePattern = QString::fromLatin1(pattern.data(), qsizetype(pattern.size()));
    if (MorsePattern == kNoMorse)
        return;
    const int n = int(MorsePattern.size());
    // The position lives in the sounder: a nested playback moves it on for this loop too.
    for (MorsePos = 1; MorsePos <= n && !m_stopped; ++MorsePos) {
        waitForTimer();
        if (m_stopped)
            return;
        if (elementAt(MorsePos) == kDah)
            DoDah(MorsePos);
        if (elementAt(MorsePos) == kDit)
            DoDit(MorsePos);
    }
}

void MorseSounder::DoDit(int xmorse)
{
    element(xmorse, "di-", "dit", "Dit.wav", kDitPauseMs);
}

void MorseSounder::DoDah(int xmorse)
{
    element(xmorse, "dah-", "dah", "Dah.wav", kDahPauseMs);
}

void MorseSounder::element(int xmorse, const char* more, const char* last, const char* file,
                           int pauseMs)
{
    if (m_stopped)
        return;
    setLamp(true);
    const int length = int(MorsePattern.size());
    if (xmorse <= length) {
        m_text += QLatin1String(xmorse < length ? more : last);
        emit textChanged(m_text);
    }
    SoundFile = appdir::path(QLatin1String(file));
    DoSound();
    if (m_stopped)
        return;
    Timer.setInterval(pauseMs);
    Timer.start();
    waitForTimer();
    SoundFile = appdir::path(QStringLiteral("Silence.wav"));
    DoSound();
}

void MorseSounder::DoSound()
{
    if (m_stopped)
        return;
    emit aboutToSound();
    m_player.play(SoundFile);
}

void MorseSounder::waitForTimer()
{
    // Sleeps until the next event arrives; the element timer's tick is one.
    while (Timer.isActive() && !m_stopped)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void MorseSounder::onTimer()
{
    setLamp(false);
    Timer.stop();
}

void MorseSounder::stop()
{
    m_stopped = true;
    Timer.stop();
    setLamp(false);
    m_player.stop();
}

void MorseSounder::clearText()
{
    m_text.clear();
    emit textChanged(m_text);
}

void MorseSounder::setLamp(bool lit)
{
    m_lamp = lit;
    emit lampChanged(lit);
}

QChar MorseSounder::elementAt(int position) const
{
    return position >= 1 && position <= MorsePattern.size() ? MorsePattern.at(position - 1)
                                                            : QChar();
}
