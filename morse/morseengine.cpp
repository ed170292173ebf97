#include "morse/morseengine.h"

#include "morse/enginetimer.h"
#include "morse/morsesounder.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace {

// Qt's precise timer on the thread that runs the windows.
class QtEngineTimer : public EngineTimer
{
public:
    QtEngineTimer()
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // The call may start the timer again: it is moved out first.
            const std::function<void()> done = std::exchange(m_done, {});
            if (done)
                done();
        });
        m_clock.start();
    }

    void start(int ms, std::function<void()> done) override
    {
        m_done = std::move(done);
        m_timer.start(std::max(0, ms));
    }

    void stop() override
    {
        m_timer.stop();
        m_done = {};
    }

    qint64 now() const override { return m_clock.elapsed(); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    std::function<void()> m_done;
};

constexpr QChar kDah = u'0';
constexpr QChar kDit = u'1';

} // namespace

MorseEngine::MorseEngine(std::unique_ptr<EngineTimer> timer, QObject* parent)
    : QObject(parent), m_timer(timer ? std::move(timer) : std::make_unique<QtEngineTimer>())
{
}

MorseEngine::~MorseEngine() = default;

MorseEngine& MorseEngine::shared()
{
    static MorseEngine engine;
    return engine;
}

void MorseEngine::setTimer(std::unique_ptr<EngineTimer> timer)
{
    m_timer->stop();
    m_timerOwner = 0;
    m_timer = timer ? std::move(timer) : std::make_unique<QtEngineTimer>();
}

void MorseEngine::present(MorseSounder& voice, Presentation presentation)
{
    Entry entry;
    entry.id = m_nextId++;
    entry.voice = &voice;
    entry.presentation = std::move(presentation);
    const bool soundPlays = !m_stack.empty() && (m_stack.back().stage == Stage::Sound ||
                                                 m_stack.back().stage == Stage::Silence);
    m_waiting.push_back(std::move(entry));
    // While a sound plays the request waits for the next pause, as does one made from inside a
    // step of the engine (a window's answer to one of its signals).
    if (soundPlays || m_inStep)
        return;
    takeWaiting();
    if (m_timerOwner == 0)
        step();
}

void MorseEngine::take(Entry entry)
{
    for (Entry& below : m_stack)
        below.cut = true;
    const quint64 id = entry.id;
    m_stack.push_back(std::move(entry));
    if (Entry* e = find(id)) {
        if (e->presentation.patterns.isEmpty() || e->presentation.patterns.front().isEmpty())
            e->stage = Stage::Done;
        e->voice->clearText();
        if (auto show = e->presentation.onShow)
            show();
    }
}

void MorseEngine::takeWaiting()
{
    while (!m_waiting.empty()) {
        Entry entry = std::move(m_waiting.front());
        m_waiting.pop_front();
        take(std::move(entry));
    }
}

MorseEngine::Entry* MorseEngine::find(quint64 id)
{
    const auto it =
        std::find_if(m_stack.begin(), m_stack.end(), [id](const Entry& e) { return e.id == id; });
    return it == m_stack.end() ? nullptr : &*it;
}

void MorseEngine::startTimer(int ms, quint64 owner)
{
    m_timerOwner = owner;
    m_timer->start(ms, [this] { onTimer(); });
}

void MorseEngine::onTimer()
{
    const quint64 owner = std::exchange(m_timerOwner, 0);
    Entry* e = find(owner);
    if (e && e->stage == Stage::Sound) {
        const bool dah = e->presentation.patterns.at(e->pattern).at(e->element) == kDah;
        const int ms =
            e->recorded
                ? e->voice->pauseMs(dah)
                : e->voice->gapMs(e->cut ||
                                  e->element + 1 >= e->presentation.patterns.at(e->pattern).size());
        e->stage = Stage::Pause;
        startTimer(ms, owner);
        if (!e->recorded) {
            m_inStep = true;
            e->voice->setLamp(false);
            m_inStep = false;
        }
        // A pause begins: what was asked for meanwhile is taken now.
        takeWaiting();
        if (m_timerOwner == 0)
            step(); // the pause's presentation was stopped meanwhile
        return;
    }
    if (e && e->stage == Stage::Pause) {
        e->stage = Stage::PauseDone;
        if (e->recorded) {
            m_inStep = true;
            e->voice->setLamp(false);
            m_inStep = false;
        }
    } else if (e && e->stage == Stage::Silence) {
        e->stage = Stage::ElementDone;
    }
    step();
}

bool MorseEngine::moreElements(const Entry& e) const
{
    const QStringList& patterns = e.presentation.patterns;
    if (e.element + 1 < patterns.at(e.pattern).size())
        return true;
    return e.pattern + 1 < patterns.size();
}

void MorseEngine::step()
{
    // Takes steps until one runs on the timer, or nothing is left.
    while (m_timerOwner == 0) {
        if (m_stack.empty()) {
            if (m_waiting.empty()) {
                emit idle();
                return;
            }
            takeWaiting();
            continue;
        }
        Entry& top = m_stack.back();
        switch (top.stage) {
        case Stage::Fresh:
            startElement(top);
            break;
        case Stage::PauseDone:
            if (top.recorded)
                startSilence(top);
            else
                top.stage = Stage::ElementDone;
            break;
        case Stage::ElementDone:
            if (!top.cut && moreElements(top))
                startElement(top);
            else
                top.stage = Stage::Done;
            break;
        case Stage::Done:
            finishTop();
            break;
        case Stage::Sound:
        case Stage::Pause:
        case Stage::Silence:
            // Its timer was stopped from outside: the element counts as over.
            top.stage = Stage::ElementDone;
            break;
        }
    }
}

void MorseEngine::startElement(Entry& e)
{
    const QStringList& patterns = e.presentation.patterns;
    int pattern = e.pattern;
    int element = e.element + 1;
    if (e.stage == Stage::Fresh) {
        pattern = 0;
        element = 0;
    } else if (element >= patterns.at(pattern).size()) {
        ++pattern;
        element = 0;
    }
    // A pattern of anything but dahs and dits (" ", no Morse) plays nothing.
    if (pattern >= patterns.size() || patterns.at(pattern).isEmpty() ||
        (patterns.at(pattern).at(element) != kDah && patterns.at(pattern).at(element) != kDit)) {
        e.stage = Stage::Done;
        return;
    }
    if (pattern != e.pattern)
        e.voice->clearText();
    e.pattern = pattern;
    e.element = element;
    const QString& p = patterns.at(pattern);
    const quint64 id = e.id;
    MorseSounder* voice = e.voice;
    e.stage = Stage::Sound;
    e.recorded = voice->settings().recorded;
    m_inStep = true;
    const int ms = voice->startElement(p.at(element) == kDah, element + 1 == p.size());
    m_inStep = false;
    if (find(id))
        startTimer(ms, id);
}

void MorseEngine::startSilence(Entry& e)
{
    e.stage = Stage::Silence;
    const quint64 id = e.id;
    m_inStep = true;
    const int ms = e.voice->startSilence();
    m_inStep = false;
    if (find(id))
        startTimer(ms, id);
}

void MorseEngine::finishTop()
{
    Entry done = std::move(m_stack.back());
    m_stack.pop_back();
    done.voice->setLamp(false);
    m_inStep = true;
    if (done.presentation.onFinish)
        done.presentation.onFinish();
    m_inStep = false;
    emit presentationFinished();
}

void MorseEngine::cutShort(const MorseSounder& voice)
{
    for (Entry& e : m_stack)
        if (e.voice == &voice)
            e.cut = true;
    for (Entry& e : m_waiting)
        if (e.voice == &voice)
            e.cut = true;
}

void MorseEngine::stop(MorseSounder& voice)
{
    std::vector<Presentation> ended;
    const auto take = [&](auto& list) {
        for (auto it = list.begin(); it != list.end();) {
            if (it->voice == &voice) {
                if (it->id == m_timerOwner) {
                    m_timer->stop();
                    m_timerOwner = 0;
                }
                ended.push_back(std::move(it->presentation));
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    };
    take(m_stack);
    take(m_waiting);
    if (ended.empty())
        return;
    voice.setLamp(false);
    // The last asked for finishes first, as they would have come off the stack.
    for (auto it = ended.rbegin(); it != ended.rend(); ++it)
        if (it->onFinish)
            it->onFinish();
    emit presentationFinished();
    if (m_timerOwner == 0 && !m_inStep)
        step();
}

void MorseEngine::forget(const MorseSounder& voice)
{
    const auto mine = [&](const Entry& e) { return e.voice == &voice; };
    if (std::any_of(m_stack.begin(), m_stack.end(),
                    [&](const Entry& e) { return mine(e) && e.id == m_timerOwner; })) {
        m_timer->stop();
        m_timerOwner = 0;
    }
    std::erase_if(m_stack, mine);
    std::erase_if(m_waiting, mine);
    if (m_timerOwner == 0 && !m_inStep) {
        // Moves on from a timer event, never from inside the destructor that forgets.
        m_timer->start(0, [this] {
            if (m_timerOwner == 0)
                step();
        });
    }
}

bool MorseEngine::isBusy(const MorseSounder& voice) const
{
    const auto mine = [&](const Entry& e) { return e.voice == &voice; };
    return std::any_of(m_stack.begin(), m_stack.end(), mine) ||
           std::any_of(m_waiting.begin(), m_waiting.end(), mine);
}
