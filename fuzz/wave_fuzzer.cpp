// Fuzz target: the bytes of a wave file in the program's directory, through the reader that the
// wave player uses. Whatever the bytes, the reader gives a playable sound within its limits or
// nothing.

#include "morse/wavefile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<Wave> wave =
        decodeWave(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (wave) {
        const bool sound = wave->channels >= 1 && wave->channels <= wavelimits::kMaxChannels &&
                           wave->rate >= wavelimits::kMinRate &&
                           wave->rate <= wavelimits::kMaxRate && !wave->samples.empty() &&
                           qint64(wave->samples.size()) <= wavelimits::kMaxSamples &&
                           wave->samples.size() % std::size_t(wave->channels) == 0;
        if (!sound)
            std::abort();
    }
    return 0;
}
