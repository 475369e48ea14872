/*
 * Routes advert reports to the listeners of their kind and raises the error for operations that a
 * variant lacks.
 */
#include "services/publisher/quor/interface.h"

namespace QuorSDK {

// The pointer refers to a member of this object, so the caller does not own it and must not keep
// it longer than the interface lives.
AdResultHandler* QuorSDKInterface::HandlerFor(int adType) {
    switch (adType) {
        case AdParams::AD_TYPE_SPLASH: return &OnSplashResult;
        case AdParams::AD_TYPE_BANNER: return &OnBannerResult;
        case AdParams::AD_TYPE_INTERSTITIAL: return &OnIntersResult;
        case AdParams::AD_TYPE_VIDEO: return &OnVideoResult;
        case AdParams::AD_TYPE_NATIVEBIG: return &OnNativeResult;
        case AdParams::AD_TYPE_FLOAT_ICON: return &OnFloatIconResult;
        case AdParams::AD_TYPE_NATIVE_LUCENCY: return &OnNativeLucencyResult;
        default: return nullptr;
    }
}

void QuorSDKInterface::Report(const AdParams& report) {
    // A report of an unknown kind is dropped silently, and so is one whose handler has no
    // listeners.
    if (const AdResultHandler* handler = HandlerFor(report.adType)) (*handler)(report);
}

void Unsupported(std::source_location caller) {
    throw NotImplemented(std::string("not implemented: ") + caller.function_name());
}

}  // namespace QuorSDK
