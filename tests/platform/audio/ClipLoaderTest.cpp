/*
 * Tests the way a song goes from a file to samples in memory. Good clips are synthesised here,
 * written by WriteClip into a temporary folder and read back whole, checked from their start, or
 * streamed in chunks. Files with false headers are put together byte by byte, since they need
 * sizes that disagree with their contents. Lossy or mixed results are judged by length and RMS
 * level, while two decodes of the same file must agree sample for sample. Each test has its own
 * folder and shares no state with the others.
 */
#include "platform/audio/ClipConverter.h"
#include "platform/audio/ClipLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "platform/audio/ClipReader.h"
#include "platform/audio/ClipWriter.h"
#include "testkit/TempFolder.h"

namespace {

using platform::ClipFormat;
using platform::ClipReader;
using platform::LoadClip;
using platform::LoadClipFromMemory;

using Bytes = std::vector<std::byte>;

void Append(Bytes& out, const void* data, size_t size) {
    const auto* p = static_cast<const std::byte*>(data);
    out.insert(out.end(), p, p + size);
}
// The terminating zero is not written, so a four-letter chunk name adds exactly four bytes.
void AppendText(Bytes& out, const char* text) {
    Append(out, text, std::strlen(text));
}
// The type sets the width of the field, so callers name it: AppendLE<uint16_t>(out, 1) adds two
// bytes, where a bare 1 would add the four of an int.
template <class T>
void AppendLE(Bytes& out, T value) {
    Append(out, &value, sizeof value);  // the test machines are little-endian, as the formats are
}

// A 16-bit PCM WAV whose header says what the caller likes, followed by `dataBytes` bytes of a tone.
Bytes MakeWav(uint16_t channels, uint32_t rate, uint32_t declaredDataBytes, size_t dataBytes) {
    Bytes out;
    AppendText(out, "RIFF");
    // The RIFF size counts what follows its own field: 4 bytes of WAVE, 24 of the fmt chunk and 8
    // of the data chunk's header make 36, plus the data. It repeats the declared size, so the two
    // header fields agree even when the data is short.
    AppendLE<uint32_t>(out, 36 + declaredDataBytes);
    AppendText(out, "WAVEfmt ");
    AppendLE<uint32_t>(out, 16);
    AppendLE<uint16_t>(out, 1);  // PCM
    AppendLE<uint16_t>(out, channels);
    AppendLE<uint32_t>(out, rate);
    // Bytes per second, then below it bytes per frame, at 2 bytes a sample: stereo at 44,100 Hz
    // gives 176,400 and 4.
    AppendLE<uint32_t>(out, rate * channels * 2);
    AppendLE<uint16_t>(out, static_cast<uint16_t>(channels * 2));
    AppendLE<uint16_t>(out, 16);
    AppendText(out, "data");
    AppendLE<uint32_t>(out, declaredDataBytes);
    // Only this loop follows the real size. With 176,400 bytes declared and 88,200 given, the file
    // holds half of the second it promises.
    for (size_t i = 0; i < dataBytes / 2; ++i) {
        AppendLE<int16_t>(out, static_cast<int16_t>(8000 * std::sin(0.05 * double(i))));
    }
    return out;
}

// A Sony Wave64 file (64-bit chunk sizes) whose data chunk claims a terabyte.
Bytes MakeTerabyteW64() {
    const unsigned char riff[16] = {'r',  'i',  'f',  'f',  0x2e, 0x91, 0xcf, 0x11,
                                    0xa5, 0xd6, 0x28, 0xdb, 0x04, 0xc1, 0,    0};
    const unsigned char tail[12] = {0xf3, 0xac, 0xd3, 0x11, 0x8c, 0xd1, 0x00, 0xc0, 0x4f, 0x8e, 0xdb, 0x8a};
    // Wave64 names its chunks with 16 bytes. Here wave, fmt and data are four letters followed by
    // the same 12-byte tail, while riff has its own bytes above.
    auto guid = [&](Bytes& out, const char* name) {
        AppendText(out, name);
        Append(out, tail, sizeof tail);
    };
    Bytes out;
    Append(out, riff, sizeof riff);
    AppendLE<uint64_t>(out, 0);  // riff size: patched below
    guid(out, "wave");
    guid(out, "fmt ");
    // A Wave64 chunk size includes its own header of 24 bytes, 16 for the name and 8 for the size,
    // so 16 bytes of format give 40.
    AppendLE<uint64_t>(out, 24 + 16);
    AppendLE<uint16_t>(out, 1);
    AppendLE<uint16_t>(out, 1);
    AppendLE<uint32_t>(out, 8000);
    AppendLE<uint32_t>(out, 16000);
    AppendLE<uint16_t>(out, 2);
    AppendLE<uint16_t>(out, 16);
    guid(out, "data");
    AppendLE<uint64_t>(out, uint64_t{1} << 40);
    // What really follows is 16,000 bytes, one second of 16-bit mono at 8,000 Hz.
    out.resize(out.size() + 16000, std::byte{0});
    const uint64_t size = out.size();
    // The file size goes to offset 16, right after the riff name, once the total is known. It is
    // true, so the data chunk's size is the only false claim.
    std::memcpy(out.data() + 16, &size, sizeof size);
    return out;
}

// The text passes through a C string, so it would end at a zero byte; the texts used here have
// none.
Bytes TextBytes(const std::string& text) {
    Bytes out;
    AppendText(out, text.c_str());
    return out;
}

void WriteFile(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Bytes out;
    Append(out, text.data(), text.size());
    return out;
}

// A stereo clip: 440 Hz on the left, 660 Hz on the right, at amplitude 0.5.
engine::AudioClip Tone(int rate, double seconds) {
    engine::AudioClip clip;
    clip.sampleRate = rate;
    clip.channels = 2;
    const auto frames = static_cast<size_t>(rate * seconds);
    for (size_t i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        clip.samples.push_back(static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * t)));
        clip.samples.push_back(static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 660 * t)));
    }
    return clip;
}

// The samples are interleaved, so a channel's values lie clip.channels apart. A sine of amplitude
// 0.5 gives 0.5 / √2, about 0.354. An empty clip gives NaN, which fails the EXPECT_NEAR it is used
// in.
double ChannelRms(const engine::AudioClip& clip, int channel) {
    double sum = 0;
    const size_t frames = clip.frameCount();
    for (size_t i = 0; i < frames; ++i) {
        const double v = clip.samples[i * size_t(clip.channels) + size_t(channel)];
        sum += v * v;
    }
    return std::sqrt(sum / double(frames));
}

TEST(ClipLoader, DecodesEveryFormatWithRateChannelsLengthAndName) {
    testkit::TempFolder folder;
    const struct {
        ClipFormat format;
        const char* file;
        int rate;
        bool lossless;
    } cases[] = {
        {ClipFormat::Wav16, "tone.wav", 44100, true},  {ClipFormat::WavFloat, "tone.float.wav", 22050, true},
        {ClipFormat::Flac, "tone.flac", 44100, true},  {ClipFormat::OggVorbis, "tone.ogg", 44100, false},
        {ClipFormat::Opus, "tone.opus", 48000, false}, {ClipFormat::Mp3, "tone.mp3", 44100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const engine::AudioClip source = Tone(c.rate, 1.0);
        ASSERT_EQ(platform::WriteClip(source, folder / c.file, c.format), "");

        const platform::ClipLoadResult loaded = LoadClip(folder / c.file);
        ASSERT_TRUE(loaded) << loaded.error;
        const engine::AudioClip& clip = *loaded.clip;
        // Only the last extension is dropped: tone.float.wav is named tone.float.
        EXPECT_EQ(clip.name, std::filesystem::path(c.file).stem().string());
        EXPECT_EQ(clip.sampleRate, c.rate);
        EXPECT_EQ(clip.channels, 2);
        if (c.lossless) {
            EXPECT_EQ(clip.samples.size(), source.samples.size());
        } else {
            // Lossy codecs work in blocks and may pad or trim the ends, so the length may differ
            // by 30 ms, which is 1,323 frames at 44,100 Hz.
            EXPECT_NEAR(double(clip.frameCount()), double(source.frameCount()), 0.03 * c.rate);
        }
        // The channels keep their order and their level.
        EXPECT_NEAR(ChannelRms(clip, 0), 0.5 / std::sqrt(2.0), 0.03);
        EXPECT_NEAR(ChannelRms(clip, 1), 0.5 / std::sqrt(2.0), 0.03);
    }
}

// An 8-channel clip: 440 Hz on front left, 660 Hz on front right, 880 Hz on the centre, silence
// elsewhere, each at amplitude 0.25.
engine::AudioClip Surround(int rate, double seconds) {
    engine::AudioClip clip;
    clip.sampleRate = rate;
    clip.channels = 8;
    const auto frames = static_cast<size_t>(rate * seconds);
    clip.samples.assign(frames * 8, 0.0f);
    for (size_t i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        clip.samples[i * 8 + 0] = static_cast<float>(0.25 * std::sin(2 * std::numbers::pi * 440 * t));
        clip.samples[i * 8 + 1] = static_cast<float>(0.25 * std::sin(2 * std::numbers::pi * 660 * t));
        clip.samples[i * 8 + 2] = static_cast<float>(0.25 * std::sin(2 * std::numbers::pi * 880 * t));
    }
    return clip;
}

// For play a song is brought to stereo at no more than 48 kHz while it decodes: an 8-channel file at
// 192 kHz takes a sixteenth of the memory, sounds as the mixer would have mixed it, and keeps its
// length. A stereo song at 44.1 or 48 kHz comes out exactly as it is.
TEST(ClipLoader, PlayLoadsMixDownToStereoAndLowerTheRateWhileDecoding) {
    testkit::TempFolder folder;
    // 1.5 seconds at 192 kHz are 288,000 frames, or 2,304,000 samples over 8 channels.
    ASSERT_EQ(platform::WriteClip(Surround(192000, 1.5), folder / "surround.flac", ClipFormat::Flac), "");
    const platform::ClipLoadResult whole = LoadClip(folder / "surround.flac");
    ASSERT_TRUE(whole) << whole.error;
    EXPECT_EQ(whole.clip->channels, 8);
    EXPECT_EQ(whole.clip->sampleRate, 192000);

    const platform::ClipLoadResult played = LoadClip(folder / "surround.flac", platform::ClipLoadOptions::ForPlay());
    ASSERT_TRUE(played) << played.error;
    const engine::AudioClip& clip = *played.clip;
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.sampleRate, 48000);
    // A quarter of 288,000 frames exactly: lowering the rate may neither lose the end of the song
    // nor add a tail.
    EXPECT_EQ(clip.frameCount(), 72000u);
    // A quarter of the channels times a quarter of the rate gives the sixteenth: 144,000 × 16 =
    // 2,304,000.
    EXPECT_EQ(clip.samples.size() * 16, whole.clip->samples.size());
    // Each side: its own tone and the centre's at -3 dB, tones apart so their powers add.
    const double side = std::sqrt(0.25 * 0.25 / 2 + 0.5 * 0.25 * 0.25 / 2);
    // In numbers, the side's own tone has power 0.03125 and the centre, at half power, 0.015625;
    // the root of their sum is about 0.217. Without the centre it would be about 0.177, well
    // outside the tolerance.
    EXPECT_NEAR(ChannelRms(clip, 0), side, 0.01);
    EXPECT_NEAR(ChannelRms(clip, 1), side, 0.01);

    for (const auto& [file, format, rate] : {std::tuple{"stereo.flac", ClipFormat::Flac, 44100},
                                             std::tuple{"stereo.mp3", ClipFormat::Mp3, 48000}}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(platform::WriteClip(Tone(rate, 1.0), folder / file, format), "");
        const platform::ClipLoadResult asItIs = LoadClip(folder / file);
        const platform::ClipLoadResult forPlay = LoadClip(folder / file, platform::ClipLoadOptions::ForPlay());
        ASSERT_TRUE(asItIs && forPlay);
        EXPECT_EQ(forPlay.clip->sampleRate, rate);
        // Exact equality shows that the samples bypass mixing and resampling. The 44.1 kHz file
        // also shows that 48 kHz is an upper limit, not a rate every song is brought to.
        EXPECT_EQ(forPlay.clip->samples, asItIs.clip->samples);
    }
}

// No song takes more decoded memory than the cap: a file whose header says it would is refused before
// its samples are allocated, with the sizes in the message; the check of a picked file says the same
// from its first seconds and its stated length, and a file cut after its first seconds passes the
// check (only the play load, which decodes it all, finds the cut).
TEST(ClipLoader, TheDecodedSizeIsCappedAndACheckReadsOnlyTheFirstSeconds) {
    testkit::TempFolder folder;
    ASSERT_EQ(platform::WriteClip(Surround(96000, 20.0), folder / "long.flac", ClipFormat::Flac), "");
    platform::ClipLoadOptions small = platform::ClipLoadOptions::ForPlay();
    // The cap applies to the converted clip: 20 × 48,000 frames × 2 channels × 4 bytes =
    // 7,680,000. Decoded as it stands, the 8-channel source at 96 kHz would take about 61 MB.
    small.maxDecodedBytes = 4'000'000;  // 20 s of stereo at 48 kHz take 7.7 MB
    const platform::ClipLoadResult refused = LoadClip(folder / "long.flac", small);
    EXPECT_FALSE(refused);
    // The message gives whole megabytes, so 7.68 appears as 8.
    EXPECT_EQ(refused.error,
              "cannot read 'long.flac': it would take 8 MB of memory to play, more than the 4 MB a song may take");
    EXPECT_EQ(platform::CheckClip(folder / "long.flac", small).error, refused.error);

    // Without play options the check reports the file's own channels and rate, not those it would
    // be played at.
    const platform::ClipCheckResult checked = platform::CheckClip(folder / "long.flac");
    EXPECT_TRUE(checked) << checked.error;
    EXPECT_EQ(checked.channels, 8);
    EXPECT_EQ(checked.sampleRate, 96000);
    EXPECT_DOUBLE_EQ(checked.declaredSeconds, 20.0);

    const Bytes flac = ReadFile(folder / "long.flac");
    // The header at the front still states 20 seconds although half the bytes are gone, so the
    // missing end shows only when decoding gets there.
    WriteFile(folder / "cut.flac", Bytes(flac.begin(), flac.begin() + static_cast<std::ptrdiff_t>(flac.size() / 2)));
    EXPECT_TRUE(platform::CheckClip(folder / "cut.flac")) << platform::CheckClip(folder / "cut.flac").error;
    const platform::ClipLoadResult cut = LoadClip(folder / "cut.flac", platform::ClipLoadOptions::ForPlay());
    EXPECT_FALSE(cut);
    EXPECT_NE(cut.error.find("truncated"), std::string::npos) << cut.error;

    // The extension claims MP3 but the content is text, so the check has to go by the content.
    WriteFile(folder / "notes.mp3", TextBytes("These are the lyrics, not the song.\n" + std::string(400, 'l')));
    EXPECT_FALSE(platform::CheckClip(folder / "notes.mp3"));
}

// A header may claim any length: sizes worked out from it saturate instead of overflowing, so such
// a claim is refused as too large rather than wrapping round to a small one.
TEST(ClipLoader, SizesFromAClaimedLengthNeverOverflow) {
    constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(platform::DecodedBytes(kLargest, 2), kLargest);
    // A stereo frame takes 8 bytes. This count is 2^60, the first whose size, 2^63, no longer fits
    // in int64_t; one frame fewer would still fit.
    EXPECT_EQ(platform::DecodedBytes(kLargest / 8 + 1, 2), kLargest);
    EXPECT_EQ(platform::DecodedBytes(1000, 2), 8000);
    // A negative length counts as no data, so it cannot turn into a negative or a huge size.
    EXPECT_EQ(platform::DecodedBytes(-5, 2), 0);
    const platform::ClipConverter lowered(8, 192000, 2, 48000);
    // A quarter of this count would fit, but the result stays at the largest value, so an absurd
    // claim still exceeds any cap after conversion. The next line shows the ordinary case, one
    // second in and one second out.
    EXPECT_EQ(lowered.GetOutputFrames(kLargest), kLargest);
    EXPECT_EQ(lowered.GetOutputFrames(192000), 48000);
    const platform::ClipConverter kept(2, 44100, 2, 48000);
    EXPECT_EQ(kept.GetOutputFrames(kLargest), kLargest);
}

TEST(ClipLoader, RefusesBadFilesWithOneClearLine) {
    testkit::TempFolder folder;
    // Twenty minutes is the limit; 21 of silence in FLAC take a few kilobytes.
    engine::AudioClip longSilence;
    longSilence.sampleRate = 8000;
    longSilence.channels = 1;
    longSilence.samples.assign(size_t{8000} * 21 * 60, 0.0f);
    ASSERT_EQ(platform::WriteClip(longSilence, folder / "long.flac", ClipFormat::Flac), "");
    engine::AudioClip shortTone = Tone(44100, 1.0);
    ASSERT_EQ(platform::WriteClip(shortTone, folder / "cut.flac", ClipFormat::Flac), "");
    Bytes cutFlac = ReadFile(folder / "cut.flac");
    // Half of the compressed bytes remain, while the header at the front still states the full
    // second.
    cutFlac.resize(cutFlac.size() / 2);

    const struct {
        const char* file;
        Bytes bytes;
        const char* reason;  // part of the message
    } cases[] = {
        {"empty.wav", {}, "empty"},
        {"notes.txt", TextBytes(std::string(3000, 'x') + "this is not audio\n"), "not an audio file"},
        {"noise.mp3",
         [] {
             Bytes b;
             // Fixed arithmetic in place of a random generator gives the same bytes on every run.
             // The multiplier is odd, so each stretch of 256 bytes holds every byte value once.
             for (int i = 0; i < 20000; ++i) b.push_back(std::byte((i * 7919 + 13) & 0xff));
             return b;
         }(),
         "not an audio file"},
        {"half.wav", MakeWav(2, 44100, 176400, 88200), "truncated"},
        {"header-only.wav", MakeWav(2, 44100, 176400, 0), "truncated"},
        {"claims-4-gigabytes.wav", MakeWav(1, 44100, 0xFFFFFFF0u, 88200), "truncated"},
        {"claims-a-terabyte.w64", MakeTerabyteW64(), "truncated"},
        {"zero-channels.wav", MakeWav(0, 44100, 8000, 8000), "cannot read"},
        {"rate-zero.wav", MakeWav(1, 0, 8000, 8000), "cannot read"},
        {"rate-four.wav", MakeWav(1, 4, 8000, 8000), "sample rate of 4 Hz"},
        {"many-channels.wav", MakeWav(40, 44100, 8000, 8000), "40 channels"},
        {"cut.flac", cutFlac, "truncated"},
        {"long.flac", ReadFile(folder / "long.flac"), "20-minute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto file = folder / c.file;
        // For cut.flac and long.flac this writes over the files made above, which is why the table
        // holds their bytes already.
        WriteFile(file, c.bytes);
        const platform::ClipLoadResult fromFile = LoadClip(file);
        // The same bytes go in without a path, so the name is passed for the message. Both ways in
        // must refuse with the same kind of line.
        const platform::ClipLoadResult fromMemory = LoadClipFromMemory(c.bytes, c.file);
        for (const auto* result : {&fromFile, &fromMemory}) {
            EXPECT_FALSE(*result);
            // The name is quoted with its extension, unlike a loaded clip's name, so the user can
            // tell which file was meant.
            EXPECT_NE(result->error.find(std::string("cannot read '") + c.file + "'"), std::string::npos)
                << result->error;
            EXPECT_NE(result->error.find(c.reason), std::string::npos) << result->error;
            EXPECT_EQ(result->error.find('\n'), std::string::npos);
        }
    }

    // A missing file and a folder have no bytes to load from memory, so they are tested by path
    // alone, outside the table.
    EXPECT_NE(LoadClip(folder / "missing.mp3").error.find("no such file"), std::string::npos);
    EXPECT_NE(LoadClip(folder.Path()).error.find("not a regular file"), std::string::npos);
}

TEST(ClipLoader, NonFiniteAndOverloudSamplesComeBackSafe) {
    testkit::TempFolder folder;
    engine::AudioClip clip;
    clip.sampleRate = 44100;
    clip.channels = 1;
    clip.samples = {0.25f,
                    std::numeric_limits<float>::quiet_NaN(),
                    std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity(),
                    3.0f,
                    -2.0f,
                    -0.5f};
    // The float format is needed here: 16-bit samples could not hold NaN, infinities or values
    // beyond 1.
    ASSERT_EQ(platform::WriteClip(clip, folder / "wild.wav", ClipFormat::WavFloat), "");
    const platform::ClipLoadResult loaded = LoadClip(folder / "wild.wav");
    ASSERT_TRUE(loaded) << loaded.error;
    // Values that are not finite become silence, not full scale, while finite ones beyond the
    // range are clamped: 3 to 1 and -2 to -1. A NaN left in place would fail too, since it never
    // compares equal.
    EXPECT_EQ(loaded.clip->samples, (std::vector<float>{0.25f, 0.0f, 0.0f, 0.0f, 1.0f, -1.0f, -0.5f}));
}

TEST(ClipReader, StreamsTheSameSamplesInChunksOfAnySize) {
    testkit::TempFolder folder;
    ASSERT_EQ(platform::WriteClip(Tone(44100, 0.5), folder / "tone.mp3", ClipFormat::Mp3), "");
    const platform::ClipLoadResult whole = LoadClip(folder / "tone.mp3");
    ASSERT_TRUE(whole) << whole.error;

    // One frame is the smallest read. 333 does not divide the 1,152 frames of an MP3 block, so
    // reads end inside blocks. 100,000 exceeds the whole clip of about 22,050 frames, so the
    // buffer is never filled.
    for (size_t chunkFrames : {size_t{1}, size_t{333}, size_t{100000}}) {
        SCOPED_TRACE(chunkFrames);
        platform::ClipReaderResult opened = ClipReader::Open(folder / "tone.mp3");
        ASSERT_TRUE(opened.reader) << opened.error;
        ClipReader& reader = *opened.reader;
        EXPECT_EQ(reader.GetName(), "tone");
        EXPECT_EQ(reader.GetSampleRate(), 44100);
        EXPECT_EQ(reader.GetChannels(), 2);
        std::vector<float> all;
        std::vector<float> chunk(chunkFrames * 2 + 1);  // an odd value left over must not be filled
        // Read counts frames, not values, so twice as many floats are copied. A zero ends the loop
        // without saying why, so GetError is checked after it to tell the end of the song from a
        // failure.
        while (const size_t frames = reader.Read(chunk)) {
            ASSERT_LE(frames, chunkFrames);
            all.insert(all.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t(frames * 2));
        }
        EXPECT_EQ(reader.GetError(), "");
        EXPECT_EQ(reader.GetFramesRead() * 2, int64_t(all.size()));
        // MP3 is lossy, so the comparison is with LoadClip's decode of the same file, not with the
        // tone. A frame lost, repeated or shifted at a chunk's edge would show here.
        EXPECT_EQ(all, whole.clip->samples);
    }
}

}  // namespace
