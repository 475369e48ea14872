#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/opacity.h"
#include "engine/render/texture.h"

namespace Engine {

enum class AlphaForm { Straight, Premultiplied };

/// Scales the picture to `size`. A damaged one is logged and comes out clear.
Bitmap DecodeWebP(const std::string& bytes, Int2 size, AlphaForm form);

/// One picture to be decoded for the device, by whichever thread gets to it first.
class DecodeJob {
public:
    /// A draft stands in for its picture only until that is decoded, and is not looked at for where it is opaque.
    enum class Kind { Picture, Draft };

    DecodeJob(EncodedPictureRef picture, Int2 size, Kind kind = Kind::Picture)
        : m_Picture(std::move(picture)), m_Size(size), m_Kind(kind) {}

    /// Decodes, or waits for the thread that is doing so.
    void Finish();
    /// For a decoder's thread: decodes unless another thread has begun to, which is then left to it. A job submitted
    /// again to jump the queue thus keeps no thread waiting while other jobs are queued.
    void FinishUnlessBegun() {
        if (!m_IsBegun.exchange(true)) Finish();
    }
    bool IsFinished() const { return m_IsFinished; }
    Int2 Size() const { return m_Size; }
    const Bitmap& Result() const { return m_Result; }
    const Opacity& GetOpacity() const { return m_Opacity; }

private:
    EncodedPictureRef m_Picture;
    Int2 m_Size;
    Kind m_Kind;
    Bitmap m_Result;
    Opacity m_Opacity;
    std::once_flag m_Once;
    std::atomic<bool> m_IsBegun = false;
    std::atomic<bool> m_IsFinished = false;
};

/// Threads that finish jobs. A job that nobody holds any more is skipped.
class Decoder {
public:
    Decoder();

    /// The latest job is taken first, and an urgent one before any other: what a picture about to be drawn cannot
    /// show without, such as a draft, is not left behind the full pictures that decode for longer.
    void Submit(const std::shared_ptr<DecodeJob>& job, bool isUrgent = false);

private:
    void Work(std::stop_token stop);

    std::mutex m_Mutex;
    std::condition_variable_any m_HasWork;
    std::vector<std::weak_ptr<DecodeJob>> m_Jobs, m_UrgentJobs;
    std::vector<std::jthread> m_Threads;
};

}  // namespace Engine
