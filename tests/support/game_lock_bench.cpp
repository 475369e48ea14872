/*
 * Builds a one-room chapter around a lock sample, opens it, and turns short strings into gestures
 * and the lock's parts back into a string to compare. The constructor composes the chapter as JSON
 * and boots it through OpenFixture. Play and Poke share Move and differ only in whether a gesture
 * has to reach its node.
 */
#include "tests/support/game_lock_bench.h"

#include <fmt/core.h>

#include "engine/assets/sprite.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/windows/bag/window_bag.h"

namespace Testing {
namespace {

using namespace Engine;

// Each character up to 'Z' in ASCII order starts a new word, digits included, so "Lock2Dial"
// becomes "lock_2_dial".
std::string SnakeCase(std::string_view name) {
    std::string snake;
    for (const char letter : name) {
        if (letter <= 'Z' && !snake.empty()) snake += '_';
        snake += letter;
    }
    return ToLower(snake);
}

// An image without a sprite falls through to the position. Numbers are rounded, so a part at 49.6,
// 0.2 turned by 90.3 reads "50,0@90", and a turn that rounds to 0 is left out.
std::string LookOf(const Node* part, const Node* lock) {
    if (const Text* text = part->Get<Text>()) return text->GetText();
    if (const Image* image = part->Get<Image>(); image && image->GetSprite())
        return Split(image->GetSprite()->name, '/').back();
    const Vec2 place = lock->CanvasToLocal(part->CanvasPosition());
    const long angle = std::lround(part->Rotation());
    return fmt::format("{},{}", std::lround(place.x), std::lround(place.y)) + (angle ? fmt::format("@{}", angle) : "");
}

}  // namespace

LockBench::LockBench(const std::string& family, const std::string& fields, const std::string& children) {
    // Has to precede OpenFixture, which boots the game and with it reads the save.
    PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
    // Doubled braces stand for single ones in the JSON. The four open places take the sample's
    // file name, the children, the family as component name, and the extra fields with a leading
    // comma only when there are some.
    OpenFixture(fmt::format(
        R"({{"MissionBase": {{}}, "children": [{{"name": "Room", "stretch": true, "MPanelBase": {{}}, "children": [
        {{"name": "Opener", "size": 50, "pos": [0, 100], "Button": {{"onClick": "Lock.Btn_Open"}}}},
        {{"name": "Lock", "use": "tests/locks/{}", "ComponentSkip": {{}}, "ComponentReset": {{}}, "children": [{}],
          "{}": {{"m_OpreationName": "Solved", "m_GetItemNames": "Shed_Key"{}}}}}]}}]}})",
        SnakeCase(family), children, family, fields.empty() ? "" : ", " + fields));
    OpenLock();
}

void LockBench::OpenLock() {
    TapWhenReady("Opener");
    Wait(1.2s);
}

void LockBench::ReloadAndOpen() {
    Reload();
    OpenLock();
}

void LockBench::Play(std::string_view moves) {
    for (const std::string& move : Split(moves, ' ')) Move(move, true);
}

void LockBench::Poke(std::string_view moves) {
    for (const std::string& move : Split(moves, ' ')) Move(move, false);
}

// When it must reach, a gesture throws if the node is covered. Otherwise it goes to the node's
// position and hits whatever lies there, and the two bag moves only wait. A missing node throws
// either way.
void LockBench::Move(const std::string& move, bool mustReach) {
    Hollowmere::Window_Bag& bag = *Hollowmere::GameBase::Bag();
    if (move.starts_with('+')) {
        if (mustReach) bag.GetItemId(move.substr(1), false);
    } else if (move.starts_with('@')) {
        if (mustReach) Tap(bag.GetItemByName(move.substr(1))->m_Trigger);
    } else {
        const std::vector<std::string> words = Split(move, '>');
        // Names of one or two characters are keys: "2" means "Lock/Key2", while "Delete" means
        // "Lock/Delete".
        const Node* node = Find("Lock/" + (words[0].size() <= 2 ? "Key" + words[0] : words[0]));
        const Target target = mustReach ? Target(node) : Target(node->CanvasPosition());
        if (words.size() == 1) {
            Tap(target);
        } else {
            const std::vector<std::string> offset = Split(words[1], ',');
            // "Part0>50,0" drags by 50 across and 0 up. Both numbers must be present and parse.
            DragBy(target, {*ParseFloat(offset[0]), *ParseFloat(offset[1])});
        }
    }
    Wait(1.1s);
}

std::string LockBench::Look() const {
    const Node* lock = Find("Lock");
    std::vector<std::string> looks;
    // The count so far is the next index, so the parts must be numbered from 0 without gaps: with
    // Part0, Part1 and Part3 only two are read.
    while (const Node* part = lock->FindDescendant(fmt::format("Part{}", looks.size()))) {
        const Graphic* graphic = part->Get<Graphic>();
        looks.push_back(LookOf(part, lock) + (graphic && graphic->Alpha() == 0 ? "~" : ""));
    }
    return Join(looks, " ");
}

int LockBench::Rewards() const {
    return static_cast<int>(std::ranges::count(BagItems(), "Shed_Key"));
}

}  // namespace Testing
