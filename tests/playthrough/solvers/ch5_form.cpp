// The form room and her phone: the blackboard copied from the letters chalked on it, the ceiling played by tapping,
// each time, the lamp that has just come on, and the phone's two apps walked from whatever screen it shows.

#include <set>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/chapters/ch5/ceiling_lights.h"
#include "game/chapters/ch5/phone.h"
#include "game/framework/locks/code_locks.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {
namespace {

constexpr char kPhone[] = "QNW_5C_Phone(Clone)";

/// Taps back until the phone shows its lock screen.
void PhoneHome(Bot& bot) {
    for (int press = 0; press < 3 && bot.Get<M5CFonixPop>(kPhone)->State() != M5CFonixPop::FonixAppStateHome; ++press) {
        bot.Touch(std::string(kPhone) + "/Back");
        bot.Wait(0.4s);
    }
}

bool IsPageUp(Bot& bot, const std::string& page) {
    return bot.Get<CanvasGroup>(std::string(kPhone) + "/Screen/App1/" + page)->Alpha() > 0.99f;
}

}  // namespace

// Each tile's letter is read from the chalk it shows, and whatever a wandering hand left on the board is rubbed out.
LOCK_SOLVER(LockEnglishWordBase) {
    for (std::size_t typed = 0; typed < lock.m_CorrectKeys.size(); ++typed) bot.Touch(lock.GetNode()->Find("Delete"));
    for (const Image* tile : lock.m_TipsImage) {
        for (std::size_t letter = 0; letter < lock.m_TipsSprite.size(); ++letter) {
            if (tile->GetSprite() != lock.m_TipsSprite[letter]) continue;
            bot.Touch(lock.GetNode()->Find(std::string("Key") + LockEnglishWordBase::kLetters[letter]));
        }
    }
}

// The lamp to tap is the one lit now that was dark before the last tap; after a wrong tap every lamp goes dark and
// the game starts again from one.
LOCK_SOLVER(M5CLightLock) {
    std::set<int> before;
    for (int tap = 0; tap < 4 * static_cast<int>(lock.m_Triggers.size()) && !lock.m_LockOpend; ++tap) {
        bot.WaitUntil([&lock] { return !lock.IsBusy() && !lock.Lit().empty(); }, 10s, "a lamp to be lit");
        std::set<int> lit;
        for (int lamp = 0; lamp < static_cast<int>(lock.m_Triggers.size()); ++lamp) {
            if (lock.m_Triggers[lamp]->GetNode()->Find("downLight")->Get<Image>()->GetColor().a > 0.99f)
                lit.insert(lamp);
        }
        if (lit.size() <= 1) before.clear();
        int newest = -1;
        for (const int lamp : lit) {
            if (!before.contains(lamp)) newest = lamp;
        }
        if (newest < 0) throw Failure("no lamp has just come on");
        before = lit;
        bot.Touch(lock.m_Triggers[newest]);
    }
}

// The centre app's report, which takes the badge away.
SOLVER(C5PhoneReport) {
    PhoneHome(bot);
    bot.Touch(std::string(kPhone) + "/Screen/Icon0");
    bot.Touch(std::string(kPhone) + "/Screen/App0/Appraise");
    bot.Wait(0.5s);
    PhoneHome(bot);
}

// The weight app's password, the time on the clocks, then its history page, read.
SOLVER(C5PhoneHistory) {
    PhoneHome(bot);
    const std::string app = std::string(kPhone) + "/Screen/App1/";
    bot.Touch(std::string(kPhone) + "/Screen/Icon1");
    if (!IsPageUp(bot, "History")) {
        if (!IsPageUp(bot, "Record")) {
            bot.Touch(app + "Password");
            bot.Do("type 1109");
            bot.Touch(app + "Enter");
        }
        bot.Touch(app + "Record/ToHistory");
    }
    bot.Touch(app + "History");
}

}  // namespace Playthrough
