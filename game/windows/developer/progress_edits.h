#pragma once

#include <span>

namespace Hollowmere {
struct SectionData;
}

/// The developers' shortcuts through the save files. Those that name a chapter leave that chapter's stores open.
namespace Hollowmere::ProgressEdits {

/// The tutorial takes one day, the first case two, and each later one three.
constexpr int LastDayOf(int chapter) {
    return chapter > 0 ? chapter * 3 - 1 : 0;
}

/// Kept within the calendar.
void SetDay(int day);
void SkipTutorials();
/// Closes every case up to `chapter`, and goes to that one's last day.
void FinishChaptersThrough(int chapter, std::span<const SectionData> cases);
void CatchAllTransformations(int chapter);
void FindAllClues(int chapter);
void SeeAllDialogues(int chapter);
void SetScore(int chapter, int score);

/// Forgets all but the language and the two sound switches.
void WipeAll();
void WipeChapter(int chapter);

}  // namespace Hollowmere::ProgressEdits
