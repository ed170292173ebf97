#pragma once
// Wave files in memory, for the wave player. Any standard wave file reads (8, 16, 24 or 32-bit
// integer or floating-point samples, any channel count up to a few, any usual rate) and comes out
// as interleaved 16-bit samples at the file's own rate and channel count. A file that is
// missing, not a regular file, not a wave file, cut short, silent for want of any sample, or
// whose header promises more than a short sound gives nothing, so memory stays bounded whatever
// the file holds.

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct Wave
{
    int rate = 0;                      // frames a second
    int channels = 0;                  // samples a frame
    std::vector<std::int16_t> samples; // interleaved, frame by frame

    qint64 frames() const { return channels > 0 ? qint64(samples.size()) / channels : 0; }
    /** How long the sound lasts, in microseconds. */
    qint64 durationUs() const { return rate > 0 ? frames() * 1'000'000 / rate : 0; }
};

namespace wavelimits {
inline constexpr int kMaxChannels = 8;
inline constexpr int kMinRate = 1000;
inline constexpr int kMaxRate = 192000;
inline constexpr int kMaxSeconds = 60;
// A minute of stereo at 48 kHz; faster or wider sounds must be shorter.
inline constexpr qint64 kMaxSamples = qint64(kMaxSeconds) * 48000 * 2;
// Larger files are not read at all: the longest sound in 64-bit samples, and room for metadata.
inline constexpr qint64 kMaxFileBytes = kMaxSamples * 8 + (1 << 20);
} // namespace wavelimits

/** Reads the wave file at `path`; nothing when it cannot be played. Never blocks on a pipe. */
std::optional<Wave> readWave(const QString& path);

/** Decodes the bytes of a wave file; nothing when they cannot be played. */
std::optional<Wave> decodeWave(QByteArrayView bytes);

/** Writes `wave` as a wave file in the given libsndfile format (16-bit PCM unless told). */
bool writeWave(const QString& path, const Wave& wave, int sndfileFormat = 0);

/** The sound played in place of a file that cannot be played: a short high tone of its own. */
const Wave& defaultWave();

/** The sound of the wave file at `path`, or the default sound when it cannot be played; the
 *  first time a file fails, one line on stderr names it. */
Wave readSoundOrDefault(const QString& path);

/** `wave` at `percent` of its loudness (0 to 100). */
Wave withVolume(Wave wave, int percent);
