#include "drill/lampsender.h"

#include "drill/drillsession.h"
#include "morse/morsesettings.h"
#include "morse/morsesounder.h"

#include <algorithm>

LampSender::LampSender(WavePlayer& player, QObject* parent)
    : QObject(parent), m_sounder(std::make_unique<MorseSounder>(player))
{
    connect(m_sounder.get(), &MorseSounder::lampChanged, this, &LampSender::setLit);
    connect(m_sounder.get(), &MorseSounder::aboutToSound, this, [this] {
        ++m_elements;
        emit aboutToSignal();
    });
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
    settings.effectiveWpm =
        m_letterSpacingWpm > 0 && m_letterSpacingWpm < m_wpm ? m_letterSpacingWpm : m_wpm;
    settings.toneHz = m_toneHz;
    settings.volume = m_volume;
    m_sounder->setSettings(settings);
    m_sounder->setAudible(!m_lightOnly);
}

bool LampSender::send(const QString& group)
{
    if (m_sending)
        return false;
    QStringList patterns;
    m_expected = 0;
    for (const QByteArray& pattern : drill::patterns(group)) {
        patterns << QString::fromLatin1(pattern);
        m_expected += pattern.size();
    }
    m_sending = true;
    m_cut = false;
    m_elements = 0;
    m_sounder->present(patterns, {}, [this] {
        m_sending = false;
        // A group is whole when every element began: another presentation cutting in leaves
        // some out.
        emit sent(!m_cut && m_elements == m_expected);
    });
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
