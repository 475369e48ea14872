#pragma once

#include <functional>
#include <string>

/// The result of a storage request.
struct CosRet {
    CosRet() = default;
    CosRet(int resultCode, std::string message) : code(resultCode), msg(std::move(message)) {}
    virtual ~CosRet() = default;

    virtual bool IsSuc() const { return code == 0; }

    int code = 0;
    std::string msg;
    std::string putFullUrl;  ///< the public address of an uploaded object
};

/// Whether an object exists. A missing one is no error, and no success either.
class CosHeadRet : public CosRet {
public:
    enum class HeadRetType { HasData, NoData, Error };
    static constexpr int kNotFound = 404;

    CosHeadRet() = default;
    CosHeadRet(int status, int error, std::string message)
        : CosRet(status == kNotFound ? 0 : -1, std::move(message)),
          statusCode(status),
          errorCode(error),
          m_Type(status == kNotFound ? HeadRetType::NoData : HeadRetType::Error) {}

    HeadRetType Type() const { return m_Type; }
    bool IsSuc() const override { return code == 0 && m_Type == HeadRetType::HasData; }

    int statusCode = 0;
    int errorCode = 0;

private:
    HeadRetType m_Type = HeadRetType::HasData;
};

using CosAction = std::function<void(const CosRet&)>;
using CosHeadAction = std::function<void(const CosHeadRet&)>;
