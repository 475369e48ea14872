/*
 * Builds the role record that is submitted after a login and writes it as JSON. `Fixed` supplies
 * constant values and passes them through the builder, which replaces what was left empty or zero.
 */
#include "services/publisher/quor/user_extra_data.h"

#include "core/io/json_util.h"
#include "engine/host.h"

// Both times are left at 0 here, so the builder sets them to the moment of the call.
QUORUserExtraData QUORUserExtraData::Fixed() {
    return QUORUserExtraDataBuilder{{.dataType = 2,
                                     .roleID = "角色_ID",
                                     .roleName = "角色名称",
                                     .roleLevel = "1",
                                     .serverID = 12345,
                                     .serverName = "1大区",
                                     .moneyNum = 100,
                                     .vip = "1",
                                     .roleGender = 1,
                                     .professionID = "123",
                                     .professionName = "圣骑士",
                                     .power = "123456789",
                                     .partyID = "123",
                                     .partyName = "宇宙无敌超级厉害帮"}}
        .builder();
}

std::string QUORUserExtraData::ToJson() const {
    return Velmora::Core::JsonUtil::ToJson(*this);
}

QUORUserExtraData QUORUserExtraDataBuilder::builder() {
    // The publisher counts from 1970 on the local clock, not in UTC.
    const Engine::Host& host = Engine::GetHost();
    const std::int64_t now = host.UnixMillis();
    // The offset is asked for and given in seconds: at UTC+8 it is 28800, which adds 28,800,000
    // milliseconds. The 64-bit factor keeps the product from overflowing.
    const std::int64_t localMillis = now + std::int64_t{1000} * host.UtcOffset(now / 1000);
    // Zero means not set; both times get the same moment if neither was given.
    if (roleCreateTime == 0) roleCreateTime = localMillis;
    if (roleLevelUpTime == 0) roleLevelUpTime = localMillis;
    if (vip.empty()) vip = "0";
    for (std::string* text : {&professionID, &professionName, &power, &partyID, &partyName}) {
        if (text->empty()) *text = "1";
    }
    // Copies only the record part of the builder, after it has been filled in place.
    return *this;
}
