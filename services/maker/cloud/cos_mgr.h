#pragma once

#include <optional>

#include "core/util/singleton.h"
#include "services/maker/cloud/cos_args.h"
#include "services/maker/cloud/cos_ret.h"

/// The front of the cloud saves. Uploads send the archive that `CosZipUtil` packed last, and downloads leave one for it
/// to unpack. Before `Init`, only `HeadUser` and `PutBugData` call back.
class CosMgr : public Velmora::Core::Singleton<CosMgr> {
public:
    using CosProjectName = ::CosProjectName;
    enum class CosRegionType { CN, EN };

    /// Only the first call of either counts.
    void Init(CosProjectName projectName, const std::string& dataPath, CosRegionType regionType);
    /// For the folder "velmora", in the channel's region.
    void Init(CosProjectName projectName);

    /// Nothing before `Init`.
    const std::optional<CosArgsConfig>& Config() const { return cosArgsConfig; }

    void HeadData(const std::string& unionID, CosHeadAction headAction, bool showLoading = true);
    void GetData(const std::string& unionID, CosAction getAction, bool showLoading = true);
    void PutData(const std::string& unionID, CosAction putAction, bool showLoading = true);
    void PutLogData(const std::string& unionID, CosAction putAction);

    // The user record, under the analytics device id.
    void PutUser();
    void GetUser(const CosAction& getAction);
    void HeadUser(CosHeadAction headAction);

    void PutBugData(const CosAction& putAction);

    /// Hides the loading mark in 30 s at the latest.
    void AddTimerHideLoading();
    void RemoveHideLoading();

private:
    bool CheckInit() const;
    CosArgs MakeArgs(CosArgs::Type type, const std::string& unionID, bool showLoading) const;
    CosArgs MainUserArgs() const;

    /// Arms the time-out, and gives an action that hides the loading mark first.
    template <class Action>
    Action HidingLoading(Action action);

    std::optional<CosArgsConfig> cosArgsConfig;
};
