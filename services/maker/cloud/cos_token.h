#pragma once

#include <functional>
#include <optional>

#include "services/maker/cloud/cos_args.h"

/// The exchange for a temporary key, which comes before every storage request.
namespace CosToken {

/// Gets the request with its credential and object path filled in, or nothing.
using Callback = std::function<void(const std::optional<CosArgs>&)>;

/// `cosBytesType` is "put" or "get".
void GetToken(const CosArgs& args, const std::string& cosBytesType, const Callback& onAction);
void PostMsg(std::int64_t serverTime, const CosArgs& args, const std::string& cosBytesType, const Callback& onAction);

}  // namespace CosToken

namespace CosTime {

/// Calls back once, with the Unix time by the region's servers, or with 0 or less.
void GetTime(const std::string& region, std::function<void(std::int64_t)> callBackTime);

}  // namespace CosTime
