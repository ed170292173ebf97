/*
 * The engine drives a sounder through startElement, startSilence and pauseMs. The sounder turns
 * each call into a lamp change, a piece of text and a sound handed to the player, and returns the
 * sound's length so the engine can time the next step. Recorded files are read once into caches,
 * and tones are made at the settings' pitch and volume and kept by length. Each presentation goes
 * through the engine, with finished() chained after the caller's own onFinish.
 */
#include "morse/morsesounder.h"

#include "codes/appdir.h"
#include "morse/morsetiming.h"
#include "morse/tone.h"
#include "morse/waveplayer.h"

#include <cmath>

namespace {

int lengthMs(const Wave& wave)
{
    // Microseconds rounded to the nearest millisecond: 70,499 µs gives 70.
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
    // The engine's entries hold a pointer to this voice; forgetting drops them without calling
    // onFinish.
    m_engine.forget(*this);
}

void MorseSounder::DoMorse(std::string_view pattern)
{
    present({morse::pattern(pattern)}, {}, {});
}

void MorseSounder::playWord(const morse::Word& patterns)
{
    present(patterns, {}, {});
}

void MorseSounder::present(const morse::Word& patterns, std::function<void()> onShow,
                           std::function<void()> onFinish)
{
    MorseEngine::Presentation p;
    p.words = {patterns};
    p.onShow = std::move(onShow);
    p.onFinish = std::move(onFinish);
    present(std::move(p));
}

void MorseSounder::present(MorseEngine::Presentation presentation)
{
    // The caller's callback runs first, then finished() is emitted.
    presentation.onFinish = [this, done = std::move(presentation.onFinish)] {
        if (done)
            done();
        emit finished();
    };
    m_engine.present(*this, std::move(presentation));
}

void MorseSounder::cutShort()
{
    m_engine.cutShort(*this);
}

void MorseSounder::stop()
{
    m_engine.stop(*this);
    // An element cut off mid-way gets no later step to put its lamp out, so it is put out here.
    setLamp(false);
}

bool MorseSounder::isPlaying() const
{
    return m_engine.isBusy(*this);
}

int MorseSounder::startElement(bool dah, bool last, bool muted, int toneMs)
{
    setLamp(true);
    // The pattern's last element has no hyphen: dah, di, dit gives "dah-di-dit".
    m_text += QLatin1String(last ? (dah ? "dah" : "dit") : (dah ? "dah-" : "di-"));
    emit textChanged(m_text);
    emit aboutToSound();
    // A length of 0 or less means recorded: the file's own length is returned.
    if (toneMs <= 0)
        return dah ? playFile("Dah.wav", m_dahFile, muted) : playFile("Dit.wav", m_ditFile, muted);
    const Wave& wave = toneOf(toneMs);
    // Muted or inaudible, the length is still returned, so the timing holds without sound.
    if (m_audible && !muted)
        m_player.play(wave);
    return lengthMs(wave);
}

int MorseSounder::startSilence(bool muted)
{
    return playFile("Silence.wav", m_silenceFile, muted);
}

int MorseSounder::pauseMs(bool dah) const
{
    return dah ? morsetiming::kDahMs : morsetiming::kDitMs;
}

int MorseSounder::playFile(const char* name, std::optional<Wave>& cache, bool muted)
{
    const QString path = appdir::path(QLatin1String(name));
    if (!cache)
        cache = readSoundOrDefault(path);
    if (!m_audible || muted)
        return lengthMs(*cache);
    // At full volume the file is handed to the player by path; below it, the cached samples are
    // scaled. The length always comes from the cache.
    if (m_settings.volume >= MorseSettings::kMaxVolume)
        m_player.play(path);
    else
        m_player.play(withVolume(*cache, m_settings.volume));
    return lengthMs(*cache);
}

void MorseSounder::setSettings(const MorseSettings& settings)
{
    const MorseSettings s = settings.clamped();
    // Unchanged settings keep the tones; otherwise they are dropped, since pitch and volume are in
    // their samples.
    if (s == m_settings)
        return;
    m_settings = s;
    m_tones.clear();
}

const Wave& MorseSounder::toneOf(int ms)
{
    // A few lengths recur (a dit, a dah); lengths drawn by hand come and go.
    constexpr std::size_t kKept = 8;
    if (const auto it = m_tones.find(ms); it != m_tones.end())
        return it->second;
    // A ninth length clears the whole map, as does a settings change; the returned reference holds
    // until then.
    if (m_tones.size() >= kKept)
        m_tones.clear();
    // Linear in volume: at 50 percent, half of kAmplitude.
    const double amplitude =
        morsetiming::kAmplitude * m_settings.volume / MorseSettings::kMaxVolume;
    return m_tones[ms] = Wave{morsetiming::kRate, 1,
                              tone::sine({morsetiming::kRate, double(m_settings.toneHz), double(ms),
                                          morsetiming::kRampMs, amplitude})};
}

void MorseSounder::clearText()
{
    m_text.clear();
    emit textChanged(m_text);
}

void MorseSounder::setLamp(bool lit)
{
    // Emits only on a change.
    if (lit == m_lamp)
        return;
    m_lamp = lit;
    emit lampChanged(lit);
}
