/*
 * Holds two independent choices, the channel and the analytics service, as enum fields that scene
 * data can set and small predicates read. A scene that sets neither gets Android without
 * analytics.
 */
#pragma once

#include "core/scene/mono_singleton.h"

/// Chooses, in scene data, which variant of the publisher's SDK the build talks to.
class GameSetting : public SingletonSceneComponent<GameSetting> {
public:
    // The order fixes the numbers, from `Android` 0 to `NoAd` 9. A name inserted in the middle
    // shifts all that follow, which matters wherever a number is stored.
    enum class ChannelType { Android, Ios, Chatter, TiKTok, HuaWei, Oppo, ViVo, XiaoMi, KuaiShou, NoAd };
    enum class AnalyticsType { NoAnalytics, GravityEngine };

    static void Describe(Engine::Type<GameSetting>& type);

    // The channel predicates exclude one another, as they all compare the same field.
    bool IsAndroid() const { return appChannelType == ChannelType::Android; }
    bool IsIos() const { return appChannelType == ChannelType::Ios; }
    bool IsChatter() const { return appChannelType == ChannelType::Chatter; }
    bool IsTiKTok() const { return appChannelType == ChannelType::TiKTok; }
    bool IsHuaWei() const { return appChannelType == ChannelType::HuaWei; }
    bool IsOppo() const { return appChannelType == ChannelType::Oppo; }
    bool IsViVo() const { return appChannelType == ChannelType::ViVo; }
    bool IsXiaoMi() const { return appChannelType == ChannelType::XiaoMi; }
    bool IsKuaiShou() const { return appChannelType == ChannelType::KuaiShou; }
    bool IsNoAd() const { return appChannelType == ChannelType::NoAd; }
    bool isGravityEngine() const { return analyticsType == AnalyticsType::GravityEngine; }

    ChannelType appChannelType = ChannelType::Android;
    AnalyticsType analyticsType = AnalyticsType::NoAnalytics;
};
