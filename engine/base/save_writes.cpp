/*
 * Keeps the current writer behind a mutex and lets scoped holds pause it. A hold calls the
 * writer's hook on construction and its counterpart on destruction, with Replaced allowed in
 * between. The hooks run outside the mutex, on a shared pointer that keeps the writer alive for
 * the call.
 */
#include "engine/base/save_writes.h"

#include <mutex>
#include <utility>

namespace Engine::SaveWrites {
namespace {

struct Place {
    std::mutex mutex;
    std::shared_ptr<const Writer> writer;
};

Place& ThePlace() {
    static Place place;
    return place;
}

std::shared_ptr<const Writer> Current() {
    Place& place = ThePlace();
    const std::lock_guard lock(place.mutex);
    return place.writer;
}

}  // namespace

std::shared_ptr<const Writer> SetWriter(std::shared_ptr<const Writer> writer) {
    Place& place = ThePlace();
    const std::lock_guard lock(place.mutex);
    return std::exchange(place.writer, std::move(writer));
}

Hold::Hold() {
    const std::shared_ptr<const Writer> writer = Current();
    // Only a weak reference stays, so an outstanding hold does not prolong the writer's life.
    m_Writer = writer;
    if (writer && writer->hold) writer->hold();
}

Hold::~Hold() {
    // A writer that has gone since writes nothing more.
    if (const std::shared_ptr<const Writer> writer = m_Writer.lock(); writer && writer->resume) writer->resume();
}

void Hold::Replaced(const std::vector<std::filesystem::path>& paths) const {
    if (const std::shared_ptr<const Writer> writer = m_Writer.lock(); writer && writer->forget) writer->forget(paths);
}

void Settle() {
    // Needs a name: its constructor flushes, and its destructor resumes writing on return.
    const Hold settled;
}

}  // namespace Engine::SaveWrites
