#pragma once

#include <cstdint>
#include <string>

#include "core/io/json_fields.h"

/// The player's role as the publisher wants to hear of it after a login.
struct QUORUserExtraData {
    int dataType = 0;
    std::string roleID;
    std::string roleName;
    std::string roleLevel;
    int serverID = 0;
    std::string serverName;
    int moneyNum = 0;
    std::int64_t roleCreateTime = 0;
    std::int64_t roleLevelUpTime = 0;
    std::string vip;
    int roleGender = 0;
    std::string professionID;
    std::string professionName;
    std::string power;
    std::string partyID;
    std::string partyName;

    JSON_FIELDS(dataType, roleID, roleName, roleLevel, serverID, serverName, moneyNum, roleCreateTime, roleLevelUpTime,
                vip, roleGender, professionID, professionName, power, partyID, partyName)

    /// The game has no roles, so it submits these fixed values.
    static QUORUserExtraData Fixed();
    std::string ToJson() const;
};

struct QUORUserExtraDataBuilder : QUORUserExtraData {
    /// Fills in what was left empty and gives the record.
    QUORUserExtraData builder();
};
