#include "morse/morsesounder.h"

#include "codes/appdir.h"
#include "morse/morsetiming.h"
#include "morse/tone.h"
#include "morse/waveplayer.h"

#include <cmath>

namespace {

int lengthMs(const Wave& wave)
{
    return int(std::lround(double(wave.durationUs()) / 1000.0));
}

} // namespace

MorseSounder::MorseSounder(WavePlayer& player, QObject* parent)
    : MorseSounder(player, MorseEngine::shared(), parent)
{
}

MorseSounder::MorseSounder(WavePlayer& player, MorseEngine& engine, QObject* parent)
    : QObject(parent), m_player(player), m_engine(engine)
{
}

MorseSounder::~MorseSounder()
{
    m_engine.forget(*this);
}

void MorseSounder::DoMorse(std::string_view pattern)
{
    present({QString::fromLatin1(pattern.data(), qsizetype(pattern.size()))}, {}, {});
}

void MorseSounder::playWord(const std::vector<std::string_view>& patterns)
{
    QStringList list;
    for (const std::string_view p : patterns)
        list << QString::fromLatin1(p.data(), qsizetype(p.size()));
    present(list, {}, {});
}

void MorseSounder::present(const QStringList& patterns, std::function<void()> onShow,
                           std::function<void()> onFinish)
{
    m_engine.present(*this, {patterns, std::move(onShow), [this, done = std::move(onFinish)] {
                                 if (done)
                                     done();
                                 emit finished();
                             }});
}

void MorseSounder::cutShort()
{
    m_engine.cutShort(*this);
}

void MorseSounder::stop()
{
    m_engine.stop(*this);
    setLamp(false);
}

bool MorseSounder::isPlaying() const
{
    return m_engine.isBusy(*this);
}

int MorseSounder::startElement(bool dah, bool last)
{
    setLamp(true);
    m_text += QLatin1String(last ? (dah ? "dah" : "dit") : (dah ? "dah-" : "di-"));
    emit textChanged(m_text);
    emit aboutToSound();
    if (m_settings.recorded)
        return dah ? playFile("Dah.wav", m_dahFile) : playFile("Dit.wav", m_ditFile);
    if (!m_ditTone)
        makeTones();
    return play(dah ? *m_dahTone : *m_ditTone);
}

int MorseSounder::startSilence()
{
    return playFile("Silence.wav", m_silenceFile);
}

int MorseSounder::pauseMs(bool dah) const
{
    return dah ? morsetiming::kDahMs : morsetiming::kDitMs;
}

int MorseSounder::gapMs(bool last) const
{
    const morsetiming::Timing timing =
        morsetiming::standard(m_settings.wpm, m_settings.effectiveWpm);
    return int(std::lround(last ? timing.characterGapMs : timing.elementGapMs));
}

int MorseSounder::playFile(const char* name, std::optional<Wave>& cache)
{
    const QString path = appdir::path(QLatin1String(name));
    if (!cache)
        cache = readSoundOrDefault(path);
    if (!m_audible)
        return lengthMs(*cache);
    if (m_settings.volume >= MorseSettings::kMaxVolume)
        m_player.play(path);
    else
        m_player.play(withVolume(*cache, m_settings.volume));
    return lengthMs(*cache);
}

int MorseSounder::play(const Wave& wave)
{
    if (m_audible)
        m_player.play(wave);
    return lengthMs(wave);
}

void MorseSounder::setSettings(const MorseSettings& settings)
{
    const MorseSettings s = settings.clamped();
    if (s == m_settings)
        return;
    m_settings = s;
    m_ditTone.reset();
    m_dahTone.reset();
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
    if (lit == m_lamp)
        return;
    m_lamp = lit;
    emit lampChanged(lit);
}
