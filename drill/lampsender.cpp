#include "drill/lampsender.h"

#include "drill/drillsession.h"
#include "morse/morsesettings.h"
#include "morse/morsesounder.h"
#include "morse/morsetiming.h"

#include <algorithm>

LampSender::LampSender(WavePlayer& player, QObject* parent)
    : QObject(parent), m_sounder(std::make_unique<MorseSounder>(player))
{
    connect(m_sounder.get(), &MorseSounder::lampChanged, this, &LampSender::setLit);
    connect(m_sounder.get(), &MorseSounder::aboutToSound, this, [this] { ++m_elements; });
    apply();
}

LampSender::~LampSender()
{
    // Going away: no one hears of the group it ends.
    blockSignals(true);
    stop();
}

void LampSender::setSpeed(int wpm)
{
    m_wpm = std::clamp(wpm, MorseSettings::kMinWpm, MorseSettings::kMaxWpm);
    apply();
}

void LampSender::setLightOnly(bool lightOnly)
{
    m_lightOnly = lightOnly;
    apply();
}

void LampSender::setTone(int hz, int volume)
{
    m_toneHz = hz;
    m_volume = volume;
    apply();
}

void LampSender::setLetterSpacing(int wpm)
{
    m_letterSpacingWpm = std::max(0, wpm);
    apply();
}

void LampSender::apply()
{
    MorseSettings settings;
    settings.recorded = false; // always timed the standard way, whatever the main window plays
    settings.wpm = m_wpm;
    settings.effectiveWpm = morsetiming::overallWpm(m_wpm, m_letterSpacingWpm);
    settings.toneHz = m_toneHz;
    settings.volume = m_volume;
    m_sounder->setSettings(settings);
    m_sounder->setAudible(!m_lightOnly);
}

namespace {

// How a sending with priority goes: after a word gap of darkness for the eye to settle on the
// lamp, to its last element and no further.
MorseEngine::Presentation withPriority(const QList<morse::Word>& words,
                                       std::optional<quint32> handSentSeed)
{
    MorseEngine::Presentation p;
    p.words = words;
    p.priority = true;
    p.handSentSeed = handSentSeed;
    p.frame = {morse::Mark::WordGap, std::nullopt};
    return p;
}

} // namespace

bool LampSender::send(const QString& group)
{
    return start({drill::patterns(group)}, false, std::nullopt);
}

bool LampSender::sendWithPriority(const QList<morse::Word>& words,
                                  std::optional<quint32> handSentSeed)
{
    return start(words, true, handSentSeed);
}

qint64 LampSender::priorityLengthMs(const QList<morse::Word>& words,
                                    std::optional<quint32> handSentSeed) const
{
    return morse::totalMs(
        MorseEngine::timeline(withPriority(words, handSentSeed), m_sounder->settings()));
}

bool LampSender::start(QList<morse::Word> words, bool priority, std::optional<quint32> handSentSeed)
{
    if (m_sending)
        return false;
    m_expected = 0;
    for (const morse::Word& w : words)
        for (const morse::Pattern& p : w)
            m_expected += p.size();
    m_sending = true;
    m_cut = false;
    m_elements = 0;
    MorseEngine::Presentation p;
    if (priority) {
        p = withPriority(words, handSentSeed);
        p.onWord = [this](int word) { emit wordStarted(word); };
    } else {
        p.words = std::move(words);
    }
    p.onFinish = [this] {
        m_sending = false;
        // Whole when every element began: another presentation cutting in leaves some out.
        emit sent(!m_cut && m_elements == m_expected);
    };
    m_sounder->present(std::move(p));
    return true;
}

void LampSender::cutShort()
{
    if (!m_sending)
        return;
    m_cut = true;
    m_sounder->cutShort();
}

void LampSender::stop()
{
    m_cut = true;
    m_sounder->stop();
}

void LampSender::setLit(bool lit)
{
    // The sounder darkens the lamp again as a gap ends; the window hears of changes only.
    if (lit == m_lit)
        return;
    m_lit = lit;
    emit lampChanged(lit);
}
