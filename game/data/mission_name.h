#pragma once

#include <string>

#include "game/data/namespace.h"

namespace Hollowmere {

/// A chapter. The enumerator's name is also the name of the chapter's template.
enum class MissionName { Mission0, Mission1, Mission2, Mission3, Mission4, Mission5, Mission6, Mission7, Mission8 };

inline constexpr int kLastChapter = static_cast<int>(MissionName::Mission8);

inline std::string ChapterTemplateArchive(int chapter) {
    return "hm_prefabchapter" + std::to_string(chapter);
}
inline std::string ChapterTextureArchive(int chapter) {
    return "hm_textureschapter" + std::to_string(chapter);
}

}  // namespace Hollowmere
