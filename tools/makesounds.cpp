// Writes the three wave files of the Morse sounder into the directory given on the command line:
// the short and the long element as a tone that rises and falls in a few milliseconds, and the
// short silence played after every element, 16-bit mono, as morse/morsetiming.h gives them.

#include "morse/morsetiming.h"
#include "morse/tone.h"
#include "morse/wavefile.h"

#include <QDir>
#include <QString>

#include <array>
#include <cstdio>

namespace {

struct Sound
{
    const char* fileName;
    double lengthMs;
    bool toned; // a tone, or silence
};

using morsetiming::kAmplitude;
using morsetiming::kPitchHz;
using morsetiming::kRampMs;
using morsetiming::kRate;

// clang-format off
// file name        length ms                   tone
constexpr auto kSounds = std::to_array<Sound>({
    {"Dit.wav",     morsetiming::kDitMs,        true},
    {"Dah.wav",     morsetiming::kDahMs,        true},
    {"Silence.wav", morsetiming::kSilenceMs,    false},
});
// clang-format on
static_assert(kSounds.size() == 3);

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "makesounds: cannot make %s\n", argv[1]);
        return 1;
    }
    for (const Sound& sound : kSounds) {
        const Wave wave{kRate, 1,
                        sound.toned
                            ? tone::sine({kRate, kPitchHz, sound.lengthMs, kRampMs, kAmplitude})
                            : tone::silence(kRate, sound.lengthMs)};
        const QString path = dir.filePath(QString::fromLatin1(sound.fileName));
        if (!writeWave(path, wave)) {
            std::fprintf(stderr, "makesounds: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
