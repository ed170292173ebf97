#include "morse/morsesounder.h"

#include "codes/appdir.h"
#include "morse/morsetiming.h"
#include "morse/tone.h"
#include "morse/waveplayer.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

constexpr QChar kDah = u'0';
constexpr QChar kDit = u'1';
constexpr QStringView kNoMorse = u" ";

// Every sounder of the program, so that one that starts playing can quieten the others.
std::vector<MorseSounder*>& liveSounders()
{
    static std::vector<MorseSounder*> sounders;
    return sounders;
}

} // namespace

MorseSounder::MorseSounder(WavePlayer& player, QObject* parent) : QObject(parent), m_player(player)
{
    Timer.setTimerType(Qt::PreciseTimer);
    Timer.setInterval(100);
    connect(&Timer, &QTimer::timeout, this, &MorseSounder::onTimer);
    liveSounders().push_back(this);
    makeTones();
}

MorseSounder::~MorseSounder()
{
    std::erase(liveSounders(), this);
}

void MorseSounder::DoMorse(std::string_view pattern)
{
    // One sound at a time: any other sounder's playback ends after the element it is in.
    for (MorseSounder* other : liveSounders()) {
        if (other != this && other->isPlaying())
            other->cutShort();
    }
    if (isPlaying())
        ++m_interruptions; // this playback moves the position on for the one it interrupts
    ++m_depth;
    const struct Depth
    {
        int& depth;
        ~Depth() { --depth; }
    } depth{m_depth};

    clearText();
    MorsePattern = QString::fromLatin1(pattern.data(), qsizetype(pattern.size()));
    if (MorsePattern == kNoMorse)
        return;
    // The position lives in the sounder: a nested playback or a cut moves it on for this loop too.
    for (MorsePos = 1; MorsePos <= MorsePattern.size() && !m_stopped; ++MorsePos) {
        waitForTimer();
        if (m_stopped)
            return;
        if (elementAt(MorsePos) == kDah)
            DoDah(MorsePos);
        if (elementAt(MorsePos) == kDit)
            DoDit(MorsePos);
    }
}

void MorseSounder::playWord(const std::vector<std::string_view>& patterns)
{
    const int interruptions = m_interruptions;
    for (const std::string_view pattern : patterns) {
        if (m_stopped || m_interruptions != interruptions)
            return;
        DoMorse(pattern);
    }
}

void MorseSounder::DoDit(int xmorse)
{
    element(xmorse, false);
}

void MorseSounder::DoDah(int xmorse)
{
    element(xmorse, true);
}

void MorseSounder::element(int xmorse, bool dah)
{
    if (m_stopped)
        return;
    setLamp(true);
    const int length = int(MorsePattern.size());
    if (xmorse <= length) {
        const char* more = dah ? "dah-" : "di-";
        const char* last = dah ? "dah" : "dit";
        m_text += QLatin1String(xmorse < length ? more : last);
        emit textChanged(m_text);
    }
    if (m_settings.recorded) {
        recordedElement(dah ? "Dah.wav" : "Dit.wav",
                        dah ? morsetiming::kDahMs : morsetiming::kDitMs);
    } else {
        synthesisedElement(dah);
    }
}

void MorseSounder::recordedElement(const char* file, int pauseMs)
{
    SoundFile = appdir::path(QLatin1String(file));
    DoSound();
    if (m_stopped)
        return;
    waitFor(pauseMs);
    SoundFile = appdir::path(QStringLiteral("Silence.wav"));
    DoSound();
}

void MorseSounder::synthesisedElement(bool dah)
{
    emit aboutToSound();
    m_player.play(dah ? m_dahTone : m_ditTone);
    if (m_stopped)
        return;
    setLamp(false);
    const morsetiming::Timing timing =
        morsetiming::standard(m_settings.wpm, m_settings.effectiveWpm);
    // After the last element (or a cut) the character is over.
    const bool last = MorsePos >= MorsePattern.size();
    waitFor(int(std::lround(last ? timing.characterGapMs : timing.elementGapMs)));
}

void MorseSounder::DoSound()
{
    if (m_stopped)
        return;
    emit aboutToSound();
    playFile(SoundFile);
}

void MorseSounder::playFile(const QString& path)
{
    if (m_settings.volume >= MorseSettings::kMaxVolume)
        m_player.play(path);
    else
        m_player.play(withVolume(readSoundOrDefault(path), m_settings.volume));
}

void MorseSounder::waitFor(int ms)
{
    Timer.setInterval(ms);
    Timer.start();
    waitForTimer();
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

void MorseSounder::cutShort()
{
    if (!isPlaying())
        return;
    // Past the end, so that neither a dah nor a dit at the position follows the current element.
    MorsePos = qint16(MorsePattern.size() + 1);
    ++m_interruptions;
}

void MorseSounder::stop()
{
    m_stopped = true;
    Timer.stop();
    setLamp(false);
}

void MorseSounder::setSettings(const MorseSettings& settings)
{
    const MorseSettings s = settings.clamped();
    if (s == m_settings)
        return;
    m_settings = s;
    makeTones();
}

void MorseSounder::makeTones()
{
    const morsetiming::Timing timing =
        morsetiming::standard(m_settings.wpm, m_settings.effectiveWpm);
    const double amplitude =
        morsetiming::kAmplitude * m_settings.volume / MorseSettings::kMaxVolume;
    const auto make = [&](double ms) {
        return Wave{morsetiming::kRate, 1,
                    tone::sine({morsetiming::kRate, double(m_settings.toneHz), ms,
                                morsetiming::kRampMs, amplitude})};
    };
    m_ditTone = make(timing.ditMs);
    m_dahTone = make(timing.dahMs);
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
