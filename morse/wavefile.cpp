/*
 * Decodes wave files from bytes in memory and writes them through libsndfile. readWave() reads a
 * whole regular file and hands it to decodeWave(). That rejects oversize input and cut-short data
 * chunks, opens the bytes through the Memory callbacks, checks the container and the limits, then
 * reads every frame as interleaved 16-bit samples. readSoundOrDefault() falls back to a built-in
 * tone, and withVolume() scales a wave's samples.
 */
#include "wavefile.h"

#include "tone.h"

#include <QFile>
#include <QMutex>
#include <QSet>

#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// libsndfile reads the bytes through these, from memory.
struct Memory
{
    QByteArrayView bytes;
    sf_count_t pos = 0;
};

sf_count_t memLength(void* user)
{
    return static_cast<Memory*>(user)->bytes.size();
}

// A seek outside 0..size is refused with -1 and leaves pos unchanged; otherwise the new position
// is returned.
sf_count_t memSeek(sf_count_t offset, int whence, void* user)
{
    auto* m = static_cast<Memory*>(user);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->pos : m->bytes.size();
    const sf_count_t to = base + offset;
    if (to < 0 || to > m->bytes.size())
        return -1;
    return m->pos = to;
}

sf_count_t memRead(void* out, sf_count_t count, void* user)
{
    auto* m = static_cast<Memory*>(user);
    // Reads at most what remains after pos; a negative count reads nothing.
    const sf_count_t n =
        std::clamp<sf_count_t>(m->bytes.size() - m->pos, 0, std::max<sf_count_t>(count, 0));
    if (n > 0)
        std::memcpy(out, m->bytes.data() + m->pos, size_t(n));
    m->pos += n;
    return n;
}

sf_count_t memTell(void* user)
{
    return static_cast<Memory*>(user)->pos;
}

struct SndfileCloser
{
    void operator()(SNDFILE* f) const { sf_close(f); }
};
using Sndfile = std::unique_ptr<SNDFILE, SndfileCloser>;

quint32 readU32(const char* p, bool bigEndian)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    // The bytes 10 00 00 00 read as 16 little-endian and as 268435456 big-endian.
    return bigEndian ? quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3]
                     : quint32(b[3]) << 24 | quint32(b[2]) << 16 | quint32(b[1]) << 8 | b[0];
}

// A RIFF wave file whose sample data is cut short still opens in libsndfile, which then plays
// what is there. Such a file is damaged: find the data chunk and check that it is all present.
bool dataChunkComplete(QByteArrayView bytes)
{
    const qint64 size = bytes.size();
    if (size < 12)
        return true; // too short to be RIFF: libsndfile turns it down
    const bool bigEndian = bytes.first(4) == QByteArrayView("RIFX");
    // Chunks start after the 12-byte header of form id, size and type; each has a 4-byte id and a
    // 4-byte length.
    qint64 pos = 12;
    while (pos + 8 <= size) {
        const qint64 length = readU32(bytes.data() + pos + 4, bigEndian);
        if (bytes.sliced(pos, 4) == QByteArrayView("data"))
            return length <= size - (pos + 8);
        // Odd-length chunks carry a pad byte: a "fmt " chunk of 16 at offset 12 puts the next
        // chunk at 36, one of 17 puts it at 38.
        pos += 8 + length + (length & 1);
    }
    // When no data chunk is found, the decision is left to libsndfile.
    return true;
}

bool isFloat(int format)
{
    const int subtype = format & SF_FORMAT_SUBMASK;
    return subtype == SF_FORMAT_FLOAT || subtype == SF_FORMAT_DOUBLE;
}

bool readSamples(SNDFILE* file, const SF_INFO& info, std::vector<std::int16_t>& samples)
{
    // samples holds frames × channels values, but the read counts frames, so a short read fails
    // the whole decode.
    if (!isFloat(info.format))
        return sf_readf_short(file, samples.data(), info.frames) == info.frames;
    // Floating-point samples are clipped to full scale here rather than wrapped by libsndfile.
    std::vector<float> floats(samples.size());
    if (sf_readf_float(file, floats.data(), info.frames) != info.frames)
        return false;
    std::transform(floats.begin(), floats.end(), samples.begin(), [](float f) {
        const float clipped = std::isnan(f) ? 0.0f : std::clamp(f, -1.0f, 1.0f);
        // A sample of 0.5 becomes lround(16383.5) = 16384; NaN becomes silence.
        return static_cast<std::int16_t>(std::lround(clipped * INT16_MAX));
    });
    return true;
}

} // namespace

std::optional<Wave> decodeWave(QByteArrayView bytes)
{
    if (bytes.size() > wavelimits::kMaxFileBytes || !dataChunkComplete(bytes))
        return std::nullopt;

    Memory memory{bytes};
    SF_VIRTUAL_IO io{memLength, memSeek, memRead, nullptr, memTell};
    SF_INFO info{};
    const Sndfile file(sf_open_virtual(&io, SFM_READ, &info, &memory));
    if (!file)
        return std::nullopt;

    const int type = info.format & SF_FORMAT_TYPEMASK;
    if (type != SF_FORMAT_WAV && type != SF_FORMAT_WAVEX)
        return std::nullopt;
    // The frame limit is checked by dividing the sample limit by the channel count, so frames ×
    // channels is never formed before it is known to fit.
    if (info.channels < 1 || info.channels > wavelimits::kMaxChannels ||
        info.samplerate < wavelimits::kMinRate || info.samplerate > wavelimits::kMaxRate ||
        info.frames < 1 || info.frames > qint64(wavelimits::kMaxSeconds) * info.samplerate ||
        info.frames > wavelimits::kMaxSamples / info.channels)
        return std::nullopt;

    Wave wave;
    wave.rate = info.samplerate;
    wave.channels = info.channels;
    wave.samples.resize(size_t(info.frames) * size_t(info.channels));
    if (!readSamples(file.get(), info, wave.samples))
        return std::nullopt;
    return wave;
}

std::optional<Wave> readWave(const QString& path)
{
    // Opened without blocking, so that a pipe or device in the file's place cannot hang us, and
    // checked to be a regular file of a sensible size before a byte is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // Closes the descriptor on every return below.
    const struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st
    {
    };
    // An empty file is refused here, before any read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
        st.st_size > wavelimits::kMaxFileBytes)
        return std::nullopt;

    QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        // n is 0 at end of file; a failed read other than EINTR also stops here, and only the
        // bytes read so far are decoded.
        if (n <= 0)
            break; // the file shrank while we read it: decode what is there
        got += n;
    }
    bytes.truncate(got);
    return decodeWave(bytes);
}

bool writeWave(const QString& path, const Wave& wave, int sndfileFormat)
{
    SF_INFO info{};
    info.samplerate = wave.rate;
    info.channels = wave.channels;
    // A format of 0 means 16-bit PCM WAV. sf_format_check turns down combinations libsndfile
    // cannot write before any file is created.
    info.format = sndfileFormat != 0 ? sndfileFormat : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (!sf_format_check(&info))
        return false;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    sf_command(file, SFC_SET_SCALE_INT_FLOAT_WRITE, nullptr, SF_TRUE); // full scale is 1.0
    const bool written = sf_writef_short(file, wave.samples.data(), wave.frames()) == wave.frames();
    // The file is closed even after a short write, and both the write and the close must succeed.
    return sf_close(file) == 0 && written;
}

const Wave& defaultWave()
{
    static const Wave wave = [] {
        // 44100 samples a second, 880 Hz, 150 ms (6615 samples), 5 ms ramps, 0.4 of full scale;
        // made once, on first use.
        constexpr tone::Shape shape{44100, 880, 150, 5, 0.4};
        return Wave{shape.rate, 1, tone::sine(shape)};
    }();
    return wave;
}

Wave readSoundOrDefault(const QString& path)
{
    if (std::optional<Wave> wave = readWave(path))
        return std::move(*wave);
    static QMutex mutex;
    static QSet<QString> reported;
    // The set is shared across threads, so each path is warned about once however many callers
    // fail on it.
    const QMutexLocker lock(&mutex);
    if (!reported.contains(path)) {
        reported.insert(path);
        qWarning("pennolo: the sound %s is missing or cannot be played; a default sound is "
                 "played in its place",
                 qUtf8Printable(path));
    }
    // Each call returns a copy of the shared default.
    return defaultWave();
}

Wave withVolume(Wave wave, int percent)
{
    const int p = std::clamp(percent, 0, 100);
    if (p == 100)
        return wave;
    for (std::int16_t& s : wave.samples)
        s = static_cast<std::int16_t>(s * p / 100); // toward zero: never louder than the scale
    return wave;
}
