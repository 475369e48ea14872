#pragma once

#include "services/maker/cloud/cos_args.h"
#include "services/maker/cloud/cos_ret.h"

// The storage operations. Each gets a temporary key first, and calls its action, if there is one, exactly once.

namespace CosHeadData {
void Head(const CosArgs& args, const CosHeadAction& headAction);
}

namespace CosGetData {
/// The target file is replaced only by a whole download.
void GetData(const CosArgs& args, const CosAction& getAction);
}  // namespace CosGetData

namespace CosPutData {
void PutObject(const CosArgs& args, const CosAction& putAction);
}
