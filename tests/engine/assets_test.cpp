/*
 * Loads the tests' own archive through Assets and compares what comes out with known values.
 * Assets looks things up by name across the loaded archives, while an ArchiveRef asks one archive
 * alone; the tests go both ways. Much of it is about lifetime: what a caller holds must outlast an
 * unload or a forgotten cache, and what nobody holds must be freed.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/render/texture.h"
#include "tests/support/harness.h"

namespace Engine {
namespace {

using testing::Contains;

class AssetsTest : public testing::Test {
protected:
    Testing::Harness game;
    const std::string fixtures = Assets::PathOf(ArchiveFormat::kTests);
};

TEST_F(AssetsTest, ASpriteKeepsItsPlaceAndOutlivesItsArchive) {
    const ArchiveRef archive = Assets::LoadArchive(fixtures);
    // A sprite answers to its bare name as well as to its name with a folder before it.
    const SpriteRef flag = Assets::FindSprite("asset_samples/SampleFlag"), zone = Assets::FindSprite("SampleZone");
    ASSERT_TRUE(flag && zone);
    EXPECT_EQ(Assets::FindSprite("SampleFlag"), flag);
    EXPECT_EQ(Assets::FindScene("SampleTemplate")->id, "tests/assets/sample");
    EXPECT_EQ(archive->Load<AudioClip>("SampleFlag"), nullptr);

    // Both ways in must close, the lookup by name and the archive still held here, while the
    // sprites already held stay readable, pixels included.
    Assets::Unload(archive);
    EXPECT_EQ(Assets::FindSprite("SampleFlag"), nullptr);
    EXPECT_EQ(archive->Load<Sprite>("SampleFlag"), nullptr);

    EXPECT_EQ(flag->size, Vec2(40, 20));
    EXPECT_EQ(flag->place, Vec2(-60, 30));
    EXPECT_EQ(flag->pivot, Vec2(0, .25f));
    EXPECT_EQ(flag->border, Vec4(1, 2, 3, 4));
    EXPECT_EQ(flag->texture->Size(), Int2(80, 40));
    EXPECT_EQ(flag->texture->GetPixel(0, 0), Color::FromBytes(255, 0, 0));
    EXPECT_TRUE(zone->isZone);
    EXPECT_EQ(zone->place, Vec2(75, -30));
}

TEST_F(AssetsTest, ATextReadInManyBlocksIsHeldAtItsOwnSize) {
    const auto text = Assets::LoadArchive(fixtures)->Load<TextAsset>("LanguageText");
    ASSERT_TRUE(text);
    EXPECT_GT(text->text.size(), 256u << 10);
    // A string grown block by block usually ends with room to spare, so equality shows that the
    // spare room was given back.
    EXPECT_EQ(text->text.capacity(), text->text.size());
}

TEST_F(AssetsTest, ATextLivesOnlyAsLongAsItsReaderHoldsIt) {
    const ArchiveRef archive = Assets::LoadArchive(fixtures);
    // The strong reference is a temporary that dies with this statement, so the weak one survives
    // only if the archive keeps the text itself.
    std::weak_ptr<const TextAsset> read = archive->Load<TextAsset>("LanguageText");
    EXPECT_TRUE(read.expired()) << "a table's text, once parsed, is kept no longer";
    const TextRef held = archive->Load<TextAsset>("LanguageText");
    ASSERT_TRUE(held);
    EXPECT_EQ(archive->Load<TextAsset>("LanguageText")->text, held->text) << "and read again when asked for";
}

TEST_F(AssetsTest, AForgottenSceneIsFreedAndParsedAgainWhenAskedFor) {
    Assets::LoadArchive(fixtures);
    const SceneRef kept = Assets::FindScene("SampleTemplate");
    const std::weak_ptr<const SceneData> parsed = Assets::FindScene("tests/locks/lock_click_base");
    ASSERT_TRUE(kept && !parsed.expired());
    // Copies the tree, since lock() holds the scene for this statement only. A strong reference
    // kept here would stop the scene from being freed below.
    const Json clickBase = *parsed.lock()->root;

    Assets::ForgetParsedScenes();
    EXPECT_TRUE(parsed.expired());
    EXPECT_EQ(*Assets::FindScene("tests/locks/lock_click_base")->root, clickBase);
    EXPECT_EQ(kept->id, "tests/assets/sample");
    EXPECT_EQ(*Assets::FindScene("SampleTemplate")->root, *kept->root);
}

TEST_F(AssetsTest, BackgroundLoadsEndOnTheNextFrameEvenWhenTheyFail) {
    const auto found = Assets::LoadArchiveAsync(fixtures), missing = Assets::LoadArchiveAsync(fixtures + "-missing");
    EXPECT_FALSE(found->isDone);
    game.Step();
    ASSERT_TRUE(found->isDone && missing->isDone);
    EXPECT_EQ(missing->archive, nullptr);
    EXPECT_THAT(found->archive->Names(AssetKind::Clip), Contains("SampleTone"));
}

TEST_F(AssetsTest, DamagedBytesGiveNothing) {
    std::string bytes = *ReadWholeFile(fixtures);
    EXPECT_EQ(Assets::LoadArchiveFromBytes("empty", ""), nullptr);
    EXPECT_EQ(Assets::LoadArchiveFromBytes("cut", bytes.substr(0, bytes.size() / 2)), nullptr);

    // Turns "40 20" into "50 20" without changing the length, so nothing after it shifts. This
    // rests on the sprite's numbers standing in the archive as plain text. Unlike a cut archive,
    // this one still loads, and only the altered sprite is refused.
    bytes[bytes.find("40 20 -60 30")] = '5';
    const ArchiveRef archive = Assets::LoadArchiveFromBytes("altered", bytes);
    EXPECT_EQ(archive->Load<Sprite>("SampleFlag"), nullptr);
    EXPECT_TRUE(game.HasLogged("SampleFlag is damaged in the archive altered"));
    EXPECT_NE(archive->Load<Sprite>("SampleZone"), nullptr);
    game.ClearLog();
}

TEST_F(AssetsTest, EveryArchiveInTheManifestLoads) {
    const auto manifest = ArchiveManifest::From(*Assets::LoadArchive(Assets::PathOf(ArchiveFormat::kPlatform)));
    ASSERT_TRUE(manifest);
    EXPECT_THAT(manifest->DependenciesOf("hm_prefabchapter0"), Contains("hm_textureschapter0"));
    for (const std::string& name : manifest->Archives()) EXPECT_TRUE(Assets::LoadArchive(Assets::PathOf(name))) << name;
}

}  // namespace
}  // namespace Engine
