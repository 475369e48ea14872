/*
 * Checks sound at three levels: the frames ClipReader decodes, what AudioSource and the global
 * Mixer report as time is waited out, and the frames Speaker mixes when a test calls Fill itself.
 * Most expectations follow from the sample tone's length and pitch, so a change to that clip
 * changes the numbers here.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_reader.h"
#include "engine/audio/speaker.h"
#include "engine/base/files.h"
#include "tests/support/harness.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre, testing::IsEmpty;

class AudioTest : public testing::Test {
protected:
    // Comes first because members are built in this order, and the two below load an archive and
    // create a node.
    Testing::Harness game;
    /// Half a second at 441 Hz.
    const ClipRef tone = Assets::LoadArchive(Assets::PathOf(ArchiveFormat::kTests))->Load<AudioClip>("SampleTone");
    AudioSource* source = Node::Create("Source")->Add<AudioSource>();
};

TEST_F(AudioTest, AClipReadFromItsFileSoundsAsOneHeldInMemoryEvenAfterItsArchiveIsGone) {
    const std::string path = Assets::PathOf(ArchiveFormat::kTests);
    const ClipRef held = Assets::LoadArchiveFromBytes("held", *ReadWholeFile(path))->Load<AudioClip>("SampleTone");
    const ArchiveRef archive = Assets::LoadArchive(path);
    const ClipRef streamed = archive->Load<AudioClip>("SampleTone");
    ASSERT_TRUE(held && streamed);
    EXPECT_TRUE(streamed->ogg.empty());
    // An emptied buffer may keep its capacity, so empty() alone would not show that the bytes were
    // let go.
    EXPECT_LT(streamed->ogg.capacity(), 32u) << "the file's bytes are still held";
    // Comes before any decoding, so the streamed clip has to read its sound with its archive
    // already unloaded.
    Assets::Unload(archive);

    // Decodes a clip to its end, then rewinds and reads one frame more, so that a reader which has
    // run out is also shown to start over from the same first frame.
    const auto frames = [](const ClipRef& clip) {
        ClipReader reader(clip);
        std::vector<StereoFrame> all;
        for (StereoFrame frame; reader.Next(frame);) all.push_back(frame);
        EXPECT_EQ(all.size(), std::lround(reader.Seconds() * reader.FramesPerSecond())) << "frames lost in decoding";
        reader.Rewind();
        StereoFrame first{};
        EXPECT_TRUE(reader.Next(first));
        EXPECT_EQ(first, all.front());
        return all;
    };
    const std::vector<StereoFrame> expected = frames(held);
    // Half a second in 22,050 frames means about 44,100 a second.
    EXPECT_NEAR(static_cast<double>(expected.size()), 22050, 50);
    EXPECT_EQ(frames(streamed), expected);
}

TEST_F(AudioTest, AClipIsDecodedInLongBlocksAfterAShortFirstOne) {
    // More than a block holds, so the size of what Take returns is the reader's own limit and not
    // the caller's.
    constexpr std::size_t kAll = 100'000;
    // A second long, longer than a block.
    ClipReader reader(Assets::LoadArchive(Assets::PathOf(ArchiveFormat::kTests))->Load<AudioClip>("LongTone"));
    EXPECT_EQ(reader.Take(kAll).size(), ClipReader::kFirstBlockFrames) << "sounds starting together hold up the device";
    EXPECT_EQ(reader.Take(kAll).size(), ClipReader::kBlockFrames);
    reader.Rewind();
    EXPECT_EQ(reader.Take(kAll).size(), ClipReader::kBlockFrames) << "a loop's wrap needs no short block";

    // A short effect needs no more room than its own length.
    ClipReader shorter(tone);
    const auto frames = static_cast<std::size_t>(std::lround(shorter.Seconds() * shorter.FramesPerSecond()));
    // Were the tone longer than a block, its remainder could not be expected in one piece below.
    ASSERT_LT(frames, ClipReader::kBlockFrames);
    EXPECT_EQ(shorter.Take(kAll).size(), ClipReader::kFirstBlockFrames);
    EXPECT_EQ(shorter.Take(kAll).size(), frames - ClipReader::kFirstBlockFrames) << "the rest comes in one block";
}

TEST_F(AudioTest, OneShotsOverlapAndEndByTheRealClock) {
    // Stops the scaled clock, so the voices can only end by real time. The first shot runs from 0
    // to 500 ms and the second from 300 to 800 ms: at 700 ms one still sounds, at 850 ms none.
    Time::SetScale(0);
    source->PlayOneShot(tone);
    game.Wait(300ms);
    source->PlayOneShot(tone);
    EXPECT_THAT(Global<Mixer>().Sounding(), ElementsAre("SampleTone", "SampleTone"));
    game.Wait(400ms);
    EXPECT_TRUE(source->IsPlaying());
    game.Wait(150ms);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, PlayGoesOnAfterAPauseAndPitchSetsThePace) {
    source->SetClip(tone);
    source->Play();
    game.Wait(300ms);
    source->Pause();
    game.Wait(1s);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    // With 300 ms played before the pause, 200 ms are left, and at double pitch they take 100 ms.
    // The wait of 120 ms is thus long enough only if the pause used up nothing and the new pitch
    // applies to a voice already playing.
    source->SetPitch(2);
    EXPECT_TRUE(source->IsPlaying());
    game.Wait(120ms);
    EXPECT_FALSE(source->IsPlaying());
    // Going on after a pause does not count as a second play.
    EXPECT_THAT(Global<Mixer>().TakePlayed(), ElementsAre("SampleTone"));
}

TEST_F(AudioTest, ALoopLastsUntilItsSourceIsDestroyed) {
    source->SetClip(tone);
    source->SetLoop(true);
    source->Play();
    game.Wait(2s);
    EXPECT_TRUE(source->IsPlaying());
    DestroyNow(source->GetNode());
    EXPECT_THAT(Global<Mixer>().Sounding(), IsEmpty());
}

TEST_F(AudioTest, TheSpeakerGivesEachVoiceItsPitchAndLength) {
    struct Case {
        bool loop;
        VoiceSettings settings;
        int cyclesInASecond;
    };
    // Each case fills one second. Played once, the half-second tone gives 441 / 2, about 220
    // cycles; looped it gives 441, and at double pitch 882. A silent or paused voice gives none.
    for (const Case& c : {Case{false, {}, 220}, Case{true, {}, 441}, Case{true, {.pitch = 2}, 882},
                          Case{true, {.volume = 0}, 0}, Case{true, {.isPaused = true}, 0}}) {
        Speaker speaker;
        speaker.Start(1, tone, c.loop, c.settings);
        std::vector<StereoFrame> frames(Speaker::kFramesPerSecond);
        speaker.Fill(frames);
        int cycles = 0;
        // Counts a cycle where the wave rises through .05; a threshold above zero keeps silence
        // from counting.
        for (std::size_t i = 1; i < frames.size(); ++i) cycles += frames[i - 1][1] < .05f && frames[i][1] >= .05f;
        EXPECT_NEAR(cycles, c.cyclesInASecond, 8);
    }
}

TEST_F(AudioTest, ALoopAtItsOwnPaceSoundsEachFrameOfItsClipInTurnAcrossBlocksAndItsEnd) {
    ClipReader reader(tone);
    std::vector<StereoFrame> clip;
    for (StereoFrame frame; reader.Next(frame);) clip.push_back(frame);
    // Only at equal rates does one frame heard match one frame of the clip, which the comparison
    // below relies on.
    ASSERT_EQ(reader.FramesPerSecond(), Speaker::kFramesPerSecond);

    Speaker speaker;
    speaker.Start(1, tone, true, {.volume = .5f});
    // A second and 777 frames is over two passes of the tone, so the loop wraps within the blocks
    // of 1000, and the last block is a short one.
    std::vector<StereoFrame> heard(Speaker::kFramesPerSecond + 777);
    for (std::size_t from = 0; from < heard.size(); from += 1000) {
        speaker.Fill(std::span(heard).subspan(from, std::min<std::size_t>(1000, heard.size() - from)));
    }
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const StereoFrame& played = clip[i % clip.size()];
        // Exact comparison is possible because the volume of .5 scales the samples without
        // rounding. Mismatches are counted and checked once, which spares a failure message for
        // each frame.
        wrong += heard[i] != StereoFrame{.5f * played[0], .5f * played[1]};
    }
    EXPECT_EQ(wrong, 0);
}

// When logic runs ahead of the device, the engine ends a voice long before the device would have played it out.
TEST_F(AudioTest, AVoiceThatTheEngineHasEndedSoundsOnlyAsLongAsTheDeviceCanLag) {
    Speaker speaker;
    speaker.Start(1, tone, false, {.pitch = .25f});  // two seconds long on the device
    speaker.Outlive(1);
    std::vector<StereoFrame> frames(Speaker::kFramesPerSecond);
    speaker.Fill(frames);
    // The peak of the second channel over a range. An empty range gives 0, so the silence check
    // below means something only while kOutlivingFrames stays well under a second.
    const auto loudest = [&](std::size_t from, std::size_t to) {
        float most = 0;
        for (std::size_t i = from; i < to; ++i) most = std::max(most, std::abs(frames[i][1]));
        return most;
    };
    EXPECT_GT(loudest(Speaker::kOutlivingFrames - 2000, Speaker::kOutlivingFrames), .1f);
    // The first 1000 frames past the limit go unchecked, so the voice need not stop on an exact
    // frame.
    EXPECT_EQ(loudest(Speaker::kOutlivingFrames + 1000, frames.size()), 0);
}

}  // namespace
}  // namespace Engine
