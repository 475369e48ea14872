/*
 * Decodes WebP pictures on a few background threads, or on the caller's when it cannot wait. Jobs
 * are queued as weak references, and whichever thread reaches a job first does the work once.
 */
#include "engine/render/decoder.h"

#include <webp/decode.h>

#include "engine/base/log.h"

namespace Engine {

Bitmap DecodeWebP(const std::string& bytes, Int2 size, AlphaForm form) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    Bitmap bitmap(size);
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    WebPGetFeatures(data, bytes.size(), &config.input);
    config.options.flip = true;
    config.options.use_scaling = size != Int2(config.input.width, config.input.height);
    config.options.scaled_width = size.x;
    config.options.scaled_height = size.y;
    config.output.colorspace = form == AlphaForm::Premultiplied ? MODE_rgbA : MODE_RGBA;
    // The library writes straight into the bitmap, so the stride and byte count must match its
    // `size`.
    config.output.is_external_memory = true;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()), size.x * int{sizeof(Pixel)},
                            bitmap.pixels.size() * sizeof(Pixel)};
    if (WebPDecode(data, bytes.size(), &config) == VP8_STATUS_OK) return bitmap;
    LogError("A picture of {} x {} pixels is damaged", config.input.width, config.input.height);
    // A fresh bitmap, as the failed decode may have filled part of the first.
    return Bitmap(size);
}

void DecodeJob::Finish() {
    m_IsBegun = true;
    std::call_once(m_Once, [this] {
        m_Result = m_Picture->With(
            [&](const std::string& bytes) { return DecodeWebP(bytes, m_Size, AlphaForm::Premultiplied); });
        if (m_Kind == Kind::Picture) m_Opacity = Opacity(m_Result);
        // Set last, so that a thread that sees it true finds the result and opacity complete.
        m_IsFinished = true;
    });
}

Decoder::Decoder() {
    // Half the hardware threads, from 1 to 4: 6 give 3, 16 give 4, and an unknown count, reported
    // as 0, gives 1.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    for (unsigned i = 0; i < count; ++i) m_Threads.emplace_back([this](std::stop_token stop) { Work(stop); });
}

void Decoder::Submit(const std::shared_ptr<DecodeJob>& job, bool isUrgent) {
    const std::lock_guard lock(m_Mutex);
    (isUrgent ? m_UrgentJobs : m_Jobs).push_back(job);
    m_HasWork.notify_one();
}

void Decoder::Work(std::stop_token stop) {
    std::unique_lock lock(m_Mutex);
    // The wait also returns true when a stop comes while jobs are queued, hence the second test:
    // those jobs are left undone.
    while (m_HasWork.wait(lock, stop, [this] { return !m_Jobs.empty() || !m_UrgentJobs.empty(); }) &&
           !stop.stop_requested()) {
        std::vector<std::weak_ptr<DecodeJob>>& jobs = m_UrgentJobs.empty() ? m_Jobs : m_UrgentJobs;
        const std::weak_ptr<DecodeJob> next = std::move(jobs.back());
        jobs.pop_back();
        // Decoding runs unlocked, so that other threads can submit and take jobs meanwhile.
        lock.unlock();
        if (const auto job = next.lock()) job->FinishUnlessBegun();
        lock.lock();
    }
}

}  // namespace Engine
