#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/io/json_fields.h"

namespace Velmora::Core {

/// What the service layers keep about one installation. Every setter rewrites the enciphered file.
struct UserData {
    /// The shared record; a file that is missing or damaged gives an empty one.
    static UserData& GetData(bool reload = false);
    /// Reads the file. A `path` that is not empty becomes the record's file from now on.
    static std::optional<UserData> ParseData(const std::string& path = {});
    /// The key of the file, which also keys the cloud-storage credential.
    static std::string RecordKey();
    /// Nothing for an empty text. Throws `Crypto::CipherError` for a key of the wrong length.
    static std::optional<std::string> AesEncrypt_ECB(std::string_view str, std::string_view key);

    /// For the rest of the run: the file has been replaced by one that must stay.
    static void StopSaving();

    void Save() const;

    void SetTkId(std::string value);
    void SetIDName(std::string value);
    void SetIDNumber(std::string value);
    void SetDvinfo(std::string info);
    void AddTotalTime(int num);
    void AddStartCount();
    /// For these two the first value that is not empty stays.
    void SetDeviceID(std::string deviceid);
    void SetPGSID(std::string id);

    // A text that was never set is null in the file.
    std::optional<std::string> tkId;
    std::optional<std::string> idName;
    std::optional<std::string> idNumber;
    std::optional<std::string> authID;
    int gameTotalTime = 0;  ///< Seconds.
    int startCount = 0;
    std::optional<std::string> deviceID;
    std::optional<std::string> pgsid;
    std::optional<std::string> dvinfo;

    JSON_FIELDS(tkId, idName, idNumber, authID, gameTotalTime, startCount, deviceID, pgsid, dvinfo)
};

}  // namespace Velmora::Core
