// The music room: the safe's dials turned to rest and its handle pulled, the crawl through the duct held only while
// the teachers talk, and the bow on the cello, or Mina herself, for the talk.

#include "game/chapters/ch5/duct_crawl.h"
#include "game/chapters/ch5/safe.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;
using namespace std::chrono_literals;

namespace {

/// Long enough for the slowest crawl: the way along the duct with every warning sat out.
constexpr int kMostCrawlFrames = 60 * 240;

}  // namespace

// The buttons that the search finds, then the handle, which opens the safe once every dial is at rest.
LOCK_SOLVER(M5MRSafetyBoxLock) {
    bot.WaitForInput();
    for (const int button : MovesFor(lock.Board())) {
        bot.Touch(lock.m_Triggers[button]);
        bot.Wait(0.2s);
    }
    bot.Touch(lock.GetNode()->Name() + "/Handle");
    bot.Wait(2.5s);
    bot.Settle();
}

// Held while the teachers talk and let go as soon as the mark shows, before they look up; held again once they look
// down. A fall, which wandering could cause, is crawled again from the start.
LOCK_SOLVER(M5MRPipelinePop) {
    const std::string duct = lock.GetNode()->Name();
    bool isPressed = false;
    for (int frame = 0; frame < kMostCrawlFrames && !bot.IsDone(lock.m_OpreationName); ++frame) {
        if (lock.m_GameOver->IsActiveInTree()) {
            if (isPressed) bot.Release();
            isPressed = false;
            bot.WaitForInput();
            bot.Touch(duct + "/Restart");
            bot.Wait(2.5s);
            continue;
        }
        const M5MRPipelinePop::GameType state = lock.State();
        const bool isTalking = state == M5MRPipelinePop::GameTypeNone || state == M5MRPipelinePop::GameTypeMove;
        if (!isPressed && isTalking) {
            bot.Press(duct + "/Hold");
            isPressed = true;
        } else if (isPressed && !isTalking) {
            bot.Release();
            isPressed = false;
        }
        bot.Step();
    }
    if (isPressed) bot.Release();
    if (!bot.IsDone(lock.m_OpreationName)) throw Failure("the crawl never reached the duct's far end");
    bot.Wait(2s);
    bot.Settle();
}

// The bow on the cello brings Mina and begins the talk; once she is there, she is asked again.
SOLVER(MinaOnThePlatform) {
    if (bot.IsShown("C5MusicRoom/Cello")) return bot.Do("use QNW_5CR_Bow C5MusicRoom/Cello");
    bot.Touch("C5MusicRoom/MinaBy/Mina");
}

}  // namespace Playthrough
