// The demo's sounds as the sound engine gets them: every file the station hands to the
// engine is a PCM WAV file (16 bits, one channel, 22050 samples a second) of a second
// or more, loud enough and not clipped, none like another; and each sounds like what
// it is: the message chime rings out, the airlock hisses, the air conditioning is a
// steady loop without a seam, and a sound played once starts and ends at silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// The station's sounds: the engine's background (aircond.wav, ambiance1..9.wav) and
// the message sound.
const char* const kStationSounds[] = {
    "aircond.wav",   "ambiance1.wav", "ambiance2.wav", "ambiance3.wav",
    "ambiance4.wav", "ambiance5.wav", "ambiance6.wav", "ambiance7.wav",
    "ambiance8.wav", "ambiance9.wav", "ding.wav",
};

uint32_t Word32(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
           static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t Word16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1])
                                                                   << 8);
}

struct Wave {
    std::string bytes;
    std::vector<double> samples; // -1 .. 1
};

// The file's samples; a failure when it is not the WAV file the engine is given.
Wave ReadWave(const std::string& name) {
    Wave wave;
    std::ifstream in(STATION_SOURCE_DIR "/demo/Sound/ZAZUROZ/" + name, std::ios::binary);
    wave.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const std::string& b = wave.bytes;
    EXPECT_GE(b.size(), 44u);
    if (b.size() < 44) return wave;
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(Word32(b, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Word32(b, 16), 16u);
    EXPECT_EQ(Word16(b, 20), 1) << "PCM";
    EXPECT_EQ(Word16(b, 22), 1) << "one channel";
    EXPECT_EQ(Word32(b, 24), 22050u);
    EXPECT_EQ(Word32(b, 28), 44100u);
    EXPECT_EQ(Word16(b, 32), 2);
    EXPECT_EQ(Word16(b, 34), 16);
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(Word32(b, 40), b.size() - 44);
    for (size_t at = 44; at + 1 < b.size(); at += 2)
        wave.samples.push_back(static_cast<int16_t>(Word16(b, at)) / 32768.0);
    return wave;
}

double Rms(const std::vector<double>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += s[i] * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// The share of neighbouring samples whose signs differ: high for a hiss, low for a hum.
double CrossingRate(const std::vector<double>& s) {
    size_t crossings = 0;
    for (size_t i = 1; i < s.size(); ++i)
        crossings += (s[i - 1] < 0) != (s[i] < 0);
    return static_cast<double>(crossings) / static_cast<double>(s.size());
}

TEST(DemoSounds, EachIsAWaveFileOfItsOwnLoudEnoughAndNotClipped) {
    std::set<std::string> seen;
    for (const char* name : kStationSounds) {
        SCOPED_TRACE(name);
        const Wave wave = ReadWave(name);
        const double seconds = static_cast<double>(wave.samples.size()) / 22050;
        EXPECT_GE(seconds, 1.0) << "no blip";
        EXPECT_LE(seconds, 6.0);
        double peak = 0;
        for (double s : wave.samples)
            peak = std::max(peak, std::fabs(s));
        EXPECT_GE(peak, 0.25);
        EXPECT_LT(peak, 0.99) << "clipped";
        EXPECT_TRUE(seen.insert(wave.bytes).second) << "the same as another sound";
    }
}

TEST(DemoSounds, EachSoundsLikeWhatItIs) {
    const Wave ding = ReadWave("ding.wav");
    const size_t n = ding.samples.size();
    ASSERT_GT(n, 1000u);
    EXPECT_LT(Rms(ding.samples, 4 * n / 5, n), Rms(ding.samples, 0, n / 5) / 4)
        << "the chime rings out";

    const Wave airlock = ReadWave("ambiance1.wav");
    EXPECT_GT(CrossingRate(airlock.samples), 0.3) << "air rushing: a hiss";
    EXPECT_LT(CrossingRate(ding.samples), 0.2) << "a chime is no hiss";

    const Wave aircond = ReadWave("aircond.wav");
    const std::vector<double>& s = aircond.samples;
    ASSERT_GT(s.size(), 1000u);
    std::vector<double> steps;
    for (size_t i = 1; i < s.size(); ++i)
        steps.push_back(std::fabs(s[i] - s[i - 1]));
    std::sort(steps.begin(), steps.end());
    EXPECT_LE(std::fabs(s.back() - s.front()), steps[steps.size() * 99 / 100])
        << "the loop's end leads into its start";
    const double whole = Rms(s, 0, s.size());
    for (int part = 0; part < 4; ++part)
        EXPECT_NEAR(Rms(s, part * s.size() / 4, (part + 1) * s.size() / 4), whole, 0.1 * whole)
            << "a steady background";

    for (const char* name : kStationSounds) {
        if (std::strcmp(name, "aircond.wav") == 0) continue;
        SCOPED_TRACE(name);
        const Wave once = ReadWave(name);
        ASSERT_FALSE(once.samples.empty());
        EXPECT_LT(std::fabs(once.samples.front()), 0.01) << "starts at silence";
        EXPECT_LT(std::fabs(once.samples.back()), 0.01) << "ends at silence";
    }
}

} // namespace
