#pragma once

#include <memory>
#include <string>

#include "core/scene/mono_singleton.h"
#include "services/maker/gift/gift_info.h"

class KWZMgr;

/// Redeems gift codes: with the publisher in its build, else at the maker's own endpoint.
class GiftCodeManager : public Velmora::Core::MonoSingleton<GiftCodeManager> {
public:
    /// The callback may outlive the window that asked: wrap it in `Guard`.
    void GiftExchange(const std::string& giftCode, GiftCallback giftCall);
    void VelMoraGiftExchange(const std::string& giftCode, GiftCallback giftCall);
    void SetPublisherBackend(std::shared_ptr<KWZMgr> backend) { m_Publisher = std::move(backend); }

private:
    std::shared_ptr<KWZMgr> m_Publisher;
};
