/*
 * Registers the component and exposes its two choices to scene data.
 */
#include "services/publisher/quor/game_setting.h"

#include "engine/scene/type.h"

REGISTER_COMPONENT(GameSetting);
void GameSetting::Describe(Engine::Type<GameSetting>& type) {
    type.Field<&GameSetting::appChannelType>().Field<&GameSetting::analyticsType>();
}
