#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/namespace.h"

namespace Engine {
struct Sprite;
}

namespace Hollowmere {

enum class ItemType { Normal, BagPop, Tip, Combi, Split };

/// A bag item at run time. Items are identified by their name everywhere.
struct ItemInfo {
    ItemInfo() = default;
    ItemInfo(std::string name, ItemType type) : m_ItemName(std::move(name)), m_ItemType(type) {}
    ItemInfo(std::string name, std::shared_ptr<const Sprite> icon, ItemType type, std::shared_ptr<const Sprite> big)
        : m_ItemName(std::move(name)), m_ItemType(type), m_Sprite(std::move(icon)), m_BigSprite(std::move(big)) {}

    std::string m_ItemName;
    ItemType m_ItemType = ItemType::Normal;
    std::shared_ptr<const Sprite> m_Sprite;
    std::shared_ptr<const Sprite> m_BigSprite;
    std::vector<std::string> m_SecondaryCompound;  ///< the other parts of its compound
    std::string m_compoundName;
    std::string m_ChatId;
};

}  // namespace Hollowmere
