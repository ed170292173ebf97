#include "drill/lampsender.h"

#include "drill/drillsession.h"
#include "morse/morsesettings.h"
#include "morse/morsesounder.h"
#include "morse/wavefile.h"
#include "morse/waveplayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

// Between the sounder and the real player: passes the tones on, or, for the light alone, holds
// each for its length while the window goes on answering the keyboard.
class LampSender::Gate : public WavePlayer
{
public:
    explicit Gate(WavePlayer& sound) : m_sound(sound) {}

    void play(const QString& path) override
    {
        if (!lightOnly)
            m_sound.play(path);
    }

    void play(const Wave& wave) override
    {
        if (!lightOnly) {
            m_sound.play(wave);
            return;
        }
        const int ms = int(std::lround(double(wave.durationUs()) / 1000.0));
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        timer.start(ms);
        // The same wait as the sounder's own between elements: events are handled meanwhile,
        // and the timer's tick ends it.
        while (timer.isActive() && !stopped)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }

    bool lightOnly = true;
    bool stopped = false;

private:
    WavePlayer& m_sound;
};

LampSender::LampSender(WavePlayer& player, QObject* parent)
    : QObject(parent), m_gate(std::make_unique<Gate>(player)),
      m_sounder(std::make_unique<MorseSounder>(*m_gate))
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

void LampSender::apply()
{
    MorseSettings settings;
    settings.recorded = false; // always timed the standard way, whatever the main window plays
    settings.wpm = m_wpm;
    settings.effectiveWpm = m_wpm;
    settings.toneHz = m_toneHz;
    settings.volume = m_volume;
    m_sounder->setSettings(settings);
    m_gate->lightOnly = m_lightOnly;
}

bool LampSender::send(const QString& group)
{
    if (m_sending || m_sounder->isStopped())
        return false;
    const QList<QByteArray> list = drill::patterns(group);
    std::vector<std::string_view> views;
    qsizetype expected = 0;
    for (const QByteArray& pattern : list) {
        views.emplace_back(pattern.constData(), std::size_t(pattern.size()));
        expected += pattern.size();
    }
    m_sending = true;
    m_cut = false;
    m_elements = 0;
    m_sounder->playWord(views);
    m_sending = false;
    // A group is whole when every element began: another sounder cutting in leaves some out.
    return !m_cut && !m_sounder->isStopped() && m_elements == expected;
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
    m_gate->stopped = true;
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
