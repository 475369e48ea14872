/*
 * Shows a message on a panel for `m_Seconds`, doing all its work on the main thread.
 */
#include "services/publisher/quor/toast_mgr.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/time/delay.h"
#include "engine/ui/text.h"

using namespace Engine;

REGISTER_COMPONENT(ToastMgr);
void ToastMgr::Describe(Type<ToastMgr>& type) {
    type.Field<&ToastMgr::toastText>().Field<&ToastMgr::panel>().Field<&ToastMgr::m_Seconds>();
}

void ToastMgr::Show(std::string mess) {
    // `Guard` wraps the posted work because it runs later and uses `this`.
    m_MainThread.Post(Guard([this, mess = std::move(mess)] {
        if (!panel || !toastText) return LogWarning("{}", mess);
        panel->SetActive(true);
        toastText->SetText(mess);
        // Drops the pending hide of an earlier toast, which would otherwise close this one too
        // soon.
        CancelCalls(this);
        CallLater(this, "Hide", m_Seconds, [this] { panel->SetActive(false); });
    }));
}
