#pragma once

#include "game/data/namespace.h"

namespace Hollowmere {

/// A window's identity. The enumerator's name is also the name of the window's template.
enum class WindowName {
    Window_Bag = 0,
    Window_AlreadyBuyTip = 1,
    Window_Chat = 2,
    Window_CW = 3,
    Window_Common = 4,
    Window_Setting = 5,
    Window_Pause = 7,
    Window_Aprise = 8,
    Window_Anim = 9,
    Window_Test = 10,
    Window_Collect = 11,
    Window_Lucky = 12,
    Window_GiftKey = 14,
    Window_GamesPlayed = 15,
    Window_GetBagItem = 16,
    Window_Negotiate = 17,
    Window_Dossier = 18,
    Window_Schedule = 19,
    Window_Calendar = 20,
    Window_Start = 21,
    Window_CharacterAttributes = 22,
    Window_Achievement = 23,
    Window_Consciousness = 24,
    Window_CalendarAnim = 25,
    Window_Advance = 26,
    Window_CueTips = 27,
    Window_Cue = 28,
    Window_Mail = 29,
    Window_MoreGame = 30,
    Window_Map = 31,
    Window_End = 33,
    Window_Follow = 34,
};

/// The layer of the UI root on which a window lives, from the bottom up.
enum class Depth { Star, Down, Negotiate, Mid, Chat, Top };

}  // namespace Hollowmere
