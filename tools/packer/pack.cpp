/*
 * Brings the archives up to date in stages. Pack compares the stamp of each planned archive with
 * the one saved by an earlier run and gives each stale one an ArchiveBuilder. The builders list
 * their entries in parallel, MakeEntries then computes the costly bytes across all archives, and
 * the archives are written one after another. Deferred entries refer to their builder or to the
 * job's cache, so both must live until the bytes are made. Failures are collected by the builder,
 * and an archive that has any gets no stamp.
 */
#include "tools/packer/pack.h"

#include <zip.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/archive_format.h"
#include "engine/base/files.h"
#include "tools/packer/clips.h"
#include "tools/packer/sources.h"
#include "tools/packer/sprites.h"
#include "tools/packer/tables.h"

namespace Packer {
namespace {

namespace Format = Engine::ArchiveFormat;
using Engine::AssetKind;
using Format::AliasName, Format::EntryName;

struct Entry {
    std::string origin;
    /// Empty once the bytes are there.
    std::function<std::string()> make;
    // Given at once for texts, scenes and aliases. For sprites and clips MakeEntries fills it in.
    std::string bytes;
};

/// One archive that is out of date: first its entries are listed, then made, then written.
class ArchiveBuilder {
public:
    ArchiveBuilder(const PackJob& job, std::string name) : m_Job(job), m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    std::map<std::string, Entry>& Entries() { return m_Entries; }
    const std::vector<std::string>& Errors() const { return m_Errors; }

    /// Notes a failure and goes on. Safe on any thread.
    void Try(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            // The lock covers the list of errors alone: `work` runs outside it and must not share
            // other data with another thread.
            const std::scoped_lock lock(m_Mutex);
            m_Errors.emplace_back(error.what());
        }
    }

    void Add(const std::string& name, Entry entry) {
        // The first entry stays when a name is taken twice, and the error names its origin. The
        // map is not locked, so one thread at a time may add to an archive.
        const auto [found, isNew] = m_Entries.try_emplace(name, std::move(entry));
        if (!isNew) Fail("{} is already defined by {}", name, found->second.origin);
    }

    void AddSources(const std::vector<Source>& sources) {
        for (const Source& source : sources) {
            // Each source has its own Try, so a broken file costs its own entries and the others
            // still get in.
            Try([&] { At(source.path.string(), [&] { AddSource(source); }); });
        }
    }

    void AddTables(const std::vector<Source>& sources) {
        const std::string schema = SchemaIn(m_Job.data);
        Tables tables = At(schema, [&] { return Tables(ReadFile(schema)); });
        // Two passes, so that the rows of the data are all in before BeginOverrides and the
        // fixture rows come after it, whatever the order of `sources`.
        for (const SourceKind kind : {SourceKind::Rows, SourceKind::FixtureRows}) {
            for (const Source& source : sources) {
                if (source.kind == kind) Try([&] { tables.AddFile(source.path, ReadFile(source.path)); });
            }
            tables.BeginOverrides();
        }
        for (auto& [name, text] : tables.Finish()) {
            Add(EntryName(AssetKind::Text, name), {.origin = schema, .bytes = std::move(text)});
        }
    }

    /// libzip replaces the file whole, so a running game keeps the archive it opened.
    void Write(const fs::path& path) const {
        fs::create_directories(path.parent_path());
        // Truncating starts from an empty archive, so entries that have left the plan do not
        // linger.
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        if (!zip) Fail("cannot write {}", path.string());
        const auto store = [&](const std::string& name, const std::string& bytes) {
            // The 0 tells libzip neither to copy nor to free the bytes. They are read in
            // zip_close, so the name and the entries must stay unchanged until then.
            zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
            const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
            // The archive takes over the source only if adding succeeds. Otherwise it is still
            // ours to free.
            if (index < 0) zip_source_free(source);
            return index >= 0 && zip_set_file_compression(zip, index, ZIP_CM_STORE, 0) == 0;
        };
        // A zip file needs at least one entry.
        bool isSound = store("name", m_Name);
        // An entry that still has `make` failed to be made, and is left out.
        for (const auto& [name, entry] : m_Entries) isSound = isSound && (entry.make || store(name, entry.bytes));
        if (!isSound || zip_close(zip) != 0) {
            // A failed zip_close leaves the archive open, so the reason is read before zip_discard
            // frees it.
            const std::string reason = zip_strerror(zip);
            zip_discard(zip);
            Fail("cannot write {}: {}", path.string(), reason);
        }
    }

private:
    void AddSource(const Source& source) {
        const std::string file = source.path;
        const Cache& cache = m_Job.cache;
        switch (source.kind) {
            case SourceKind::Drawing: return AddDrawing(source);
            case SourceKind::Scene: return AddScene(source);
            case SourceKind::Text:
                return Add(EntryName(AssetKind::Text, source.name), {.origin = file, .bytes = ReadFile(file)});
            case SourceKind::Music:
                return Add(EntryName(AssetKind::Clip, source.name),
                           {file, [file, &cache] { return PackMusic(ReadFile(file), cache); }});
            case SourceKind::Effects:
                // One file gives an entry for each effect, under the effect's own name and not the
                // file's.
                for (const Effect& effect : ParseEffects(ReadFile(file))) {
                    Add(EntryName(AssetKind::Clip, effect.name),
                        {file + ": " + effect.name, [effect, &cache] { return PackEffect(effect, cache); }});
                }
                return;
            // Rows from many files merge into common tables, so AddTables reads them instead.
            case SourceKind::Rows:
            case SourceKind::FixtureRows: return;
        }
    }

    void AddDrawing(const Source& source) {
        const std::string shared = Engine::ReadWholeFile(SharedDrawingIn(m_Job.data)).value_or("");
        const Drawing drawing = ParseDrawing(ReadFile(source.path), shared);
        for (const Layer& layer : drawing.layers) {
            const std::string name = source.name + "/" + layer.id;
            const std::string origin = fmt::format("{}: layer {}", source.path.string(), layer.id);
            // The layer is captured by value, because `drawing` is gone by the time MakeEntries
            // calls this.
            Add(EntryName(AssetKind::Sprite, name), {origin, [this, layer] { return PackSprite(layer, m_Job.cache); }});
            // In a sheet "props", the layer "door" is stored as "props/door", and an alias "door"
            // holds that name as its bytes. Two sheets in one archive therefore cannot both have a
            // "door".
            if (drawing.isSheet) Add(AliasName(AssetKind::Sprite, layer.id), {.origin = origin, .bytes = name});
        }
    }

    void AddScene(const Source& source) {
        // Parsing and dumping again checks the syntax and drops the layout of the file.
        const Json root = ParseJson(ReadFile(source.path));
        if (!root.is_object()) Fail("a scene is one object");
        Add(EntryName(AssetKind::Scene, source.name), {.origin = source.path, .bytes = root.dump()});
        if (const std::string name = root.value("template", ""); !name.empty()) {
            Add(AliasName(AssetKind::Scene, name), {.origin = source.path, .bytes = source.name});
        }
    }

    const PackJob& m_Job;
    std::string m_Name;
    std::map<std::string, Entry> m_Entries;
    std::vector<std::string> m_Errors;
    std::mutex m_Mutex;
};

std::string StampOf(const fs::path& path) {
    // With an error code, a missing file gives fixed values instead of an exception. So the shared
    // drawing may be absent, and its appearance later changes the stamp.
    std::error_code missing;
    return fmt::format("{} {} {}\n", path.string(), fs::file_size(path, missing),
                       fs::last_write_time(path, missing).time_since_epoch().count());
}

/// Changes when a file that the archive is made from does, or the packer itself.
std::string StampOf(const std::vector<Source>& sources, const PackJob& job) {
    // The link in /proc leads to the running program, so a rebuilt packer makes all archives
    // stale. The paths are part of the text, so adding, removing or renaming a source changes the
    // digest too.
    std::string text = StampOf("/proc/self/exe") + StampOf(SchemaIn(job.data)) + StampOf(SharedDrawingIn(job.data));
    for (const Source& source : sources) text += StampOf(source.path);
    return Digest(text);
}

void MakeEntries(const std::vector<std::unique_ptr<ArchiveBuilder>>& archives) {
    // Points into the builders' maps, so no entry may be removed until the tasks are done.
    std::vector<std::pair<ArchiveBuilder*, Entry*>> tasks;
    for (const auto& archive : archives) {
        for (auto& [name, entry] : archive->Entries()) {
            if (entry.make) tasks.emplace_back(archive.get(), &entry);
        }
    }

    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::seconds kReportInterval{3};
    auto lastReport = Clock::now();
    std::mutex reporting;
    // Each task has an entry to itself, so its bytes need no lock.
    ForEachInParallel(tasks.size(), [&](std::size_t index) {
        Entry& entry = *tasks[index].second;
        tasks[index].first->Try([&] {
            entry.bytes = At(entry.origin, entry.make);
            // Reached only if making succeeded. After an exception `make` stays set, and Write
            // takes that as the sign to skip the entry.
            entry.make = nullptr;
        });
        const std::scoped_lock lock(reporting);
        if (Clock::now() - lastReport < kReportInterval) return;
        lastReport = Clock::now();
        // The first number is the place of this entry in the list, not a count of finished ones,
        // so it need not rise from one report to the next.
        fmt::print(stderr, "[{}/{}] {}\n", index + 1, tasks.size(), entry.origin);
    });
}

}  // namespace

std::vector<std::string> Pack(const PackJob& job) {
    const ArchivePlan plan = PlanArchives(job.data, job.fixtures);
    const fs::path folder = job.output / Format::kPlatform, stampFolder = job.output / ".stamps";

    // The builders hold a mutex and cannot be moved, and their entries capture `this`, so each is
    // allocated by itself and keeps its address.
    std::vector<std::unique_ptr<ArchiveBuilder>> archives;
    std::map<std::string, std::string> stamps;
    // With the archive's own size and date, so that one which was removed or damaged since is written again.
    const auto fullStamp = [&](const std::string& name) { return stamps.at(name) + StampOf(folder / name); };
    for (const auto& [name, sources] : plan) {
        stamps[name] = StampOf(sources, job);
        if (Engine::ReadWholeFile(stampFolder / name) == fullStamp(name)) continue;
        // The old stamp goes before the work starts, so a run that is cut short leaves the archive
        // stale for the next one.
        fs::remove(stampFolder / name);
        archives.push_back(std::make_unique<ArchiveBuilder>(job, name));
    }
    ForEachInParallel(archives.size(), [&](std::size_t index) {
        ArchiveBuilder& archive = *archives[index];
        const std::vector<Source>& sources = plan.at(archive.Name());
        archive.AddSources(sources);
        if (HoldsTables(archive.Name())) archive.Try([&] { archive.AddTables(sources); });
    });
    // Needs the complete lists, so it starts after all builders have added their entries.
    MakeEntries(archives);

    // The tests archive repeats the sources of the tables, so one bad row can fail in both. The
    // set reports equal messages once, in sorted order.
    std::set<std::string> errors;
    for (const auto& archive : archives) {
        archive->Write(folder / archive->Name());
        errors.insert(archive->Errors().begin(), archive->Errors().end());
        // The full stamp includes the size and date of the archive, so it can be taken only after
        // Write.
        if (archive->Errors().empty()) WriteFile(stampFolder / archive->Name(), fullStamp(archive->Name()));
    }

    // Listed in full first, since removing files during the iteration may or may not show in it.
    // Whatever is neither in the plan nor the manifest is deleted, so nothing else can be kept in
    // this folder.
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(folder), {})) {
        if (!plan.contains(file.filename()) && file.filename() != Format::kPlatform) fs::remove(file);
    }
    // Has no stamp and is written on each run, after the archives that it describes.
    ArchiveBuilder manifest(job, std::string(Format::kPlatform));
    manifest.Add(EntryName(AssetKind::Text, Format::kManifest), {.bytes = DescribeDependencies(plan)});
    manifest.Write(folder / Format::kPlatform);
    return {errors.begin(), errors.end()};
}

}  // namespace Packer
