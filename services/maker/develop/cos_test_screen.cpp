#include "core/io/file_util.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "services/maker/cloud/cos_mgr.h"
#include "services/maker/cloud/cos_zip_util.h"

namespace {

using namespace Engine;

std::string TestUnionId() {
    return Settings::Text("cloud.testUnionId");
}
void Say(std::string_view line) {
    WriteLog(LogLevel::Info, line);
}
void SayUploaded(const CosRet& result) {
    Say(result.IsSuc() ? "存档上传成功" : "存档上传失败");
}

void PackAndPut(bool isLog) {
    const auto put = [isLog](bool isPacked) {
        if (!isPacked) return SayUploaded({-1, "not packed"});
        if (isLog) return CosMgr::Instance().PutLogData(TestUnionId(), SayUploaded);
        CosMgr::Instance().PutData(TestUnionId(), SayUploaded);
    };
    CosZipUtil::ZipData(put, isLog);
}

/// The screen "Develop/CosTest", on which a developer tries the cloud saves by hand. Results go to the log.
class CosTest : public Component {
public:
    static void Describe(Type<CosTest>& type) {
        type.Operation("Btn_HeadData", &CosTest::Btn_HeadData)
            .Operation("Btn_PutData", &CosTest::Btn_PutData)
            .Operation("Btn_PutLog", &CosTest::Btn_PutLog)
            .Operation("Btn_GetData", &CosTest::Btn_GetData)
            .Operation("Btn_Test", &CosTest::Ignore)
            .Operation("Btn_Google", &CosTest::Ignore)
            .Operation("Btn_Apple", &CosTest::Ignore);
    }

    void OnStart() override {
        CosMgr::Instance().Init(CosProjectName::tidewater, V_SDK::FileUtil::PersistentPath("velmora"),
                                CosMgr::CosRegionType::CN);
    }

private:
    void Btn_HeadData() {
        CosMgr::Instance().HeadData(TestUnionId(),
                                    [](const CosHeadRet& result) { Say(result.IsSuc() ? "有云存档" : "没有云存档"); });
    }
    void Btn_PutData() { PackAndPut(false); }
    void Btn_PutLog() { PackAndPut(true); }
    void Btn_GetData() {
        CosMgr::Instance().GetData(TestUnionId(), [](const CosRet& result) {
            if (!result.IsSuc()) return Say("存档下载失败");
            Say("存档下载成功");
            CosZipUtil::UnZipData([](bool ok, const std::string&) { Say(ok ? "成功" : "失败"); }, true);
        });
    }
    void Ignore() {}
};

REGISTER_COMPONENT(CosTest);

}  // namespace
