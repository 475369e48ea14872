/*
 * Decides from its path alone which archive a file belongs to, and under what name. PlanArchives
 * lists the files, Classify finds the kind and name of each, and ArchiveFor picks the archive for
 * those of the data folder, while fixtures all go to the tests archive. CheckDrawingNames then
 * refuses drawings that would hide each other. DescribeDependencies turns the finished plan into
 * JSON that lists what each archive needs.
 */
#include "tools/packer/sources.h"

#include <algorithm>

#include "engine/assets/archive_format.h"

namespace Packer {
namespace {

namespace Format = Engine::ArchiveFormat;

// The two chapter names are prefixes that the chapter's number follows, as in hm_prefabchapter2.
// Since hm_textures also begins hm_textureschapter, a test with starts_with has to use the longer
// name.
const std::string kTables = "hm_gamedatas", kTextures = "hm_textures", kSounds = "hm_sounds", kOthers = "hm_others",
                  kTemplates = "hm_prefabs", kChapterTextures = "hm_textureschapter",
                  kChapterTemplates = "hm_prefabchapter";

/// Relative paths, with the chapters last.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        // Leaves out hidden files and the backups of editors.
        if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~')) {
            files.push_back(entry.path().lexically_relative(folder));
        }
    }
    // false sorts before true, which puts the chapters last, and the path decides the rest. The
    // fixed order also matters to the archive's stamp, which joins the sources in this order,
    // while the file system may list them in any.
    std::ranges::sort(files, {}, [](const fs::path& file) { return std::pair(*file.begin() == "chapters", file); });
    return files;
}

Source Classify(const fs::path& root, const fs::path& file, std::string_view scenePrefix) {
    struct Folder {
        SourceKind kind;
        std::string_view extension;
    };
    static const std::map<std::string, Folder> kFolders = {
        {"art", {SourceKind::Drawing, ".svg"}}, {"scenes", {SourceKind::Scene, ".json"}},
        {"music", {SourceKind::Music, ".abc"}}, {"sounds", {SourceKind::Effects, ".sfx"}},
        {"texts", {SourceKind::Rows, ""}},      {"tables", {SourceKind::Rows, ".json"}}};

    const Folder* folder = nullptr;
    fs::path name;
    for (const fs::path& part : file.parent_path()) {
        // The first part that names a known folder sets the kind and drops out of the name. Later
        // ones are ordinary parts: chapters/ch2/scenes/art/hall.json is a scene named
        // chapters/ch2/art/hall.
        if (!folder && kFolders.contains(part)) {
            folder = &kFolders.at(part);
        } else {
            name /= part;
        }
    }
    name /= file.stem();
    const fs::path path = root / file;
    if (!folder) return {SourceKind::Text, path, name};
    // An empty extension in the table accepts all files.
    if (!folder->extension.empty() && file.extension() != folder->extension) {
        Fail("{}: this folder is for {} files", path.string(), folder->extension);
    }
    // Scenes keep their folders in the name, the other kinds here only the stem: art/town/door.svg
    // is just "door".
    return {folder->kind, path,
            folder->kind == SourceKind::Scene ? std::string(scenePrefix) + name.string() : file.stem().string()};
}

/// The number of the chapter that the file belongs to, or an empty text.
std::string ChapterOf(const fs::path& file) {
    const auto parts = Split(file.string(), '/');
    // The file must lie inside the chapter's folder: chapters/ch2/art/door.svg gives "2", while
    // chapters/ch2.txt has two parts and gives nothing.
    return parts.size() > 2 && parts[0] == "chapters" && parts[1].starts_with("ch") ? parts[1].substr(2) : "";
}

std::string ArchiveFor(SourceKind kind, const fs::path& file) {
    // The order of these tests matters. Rows and sounds are settled first, so those of a chapter
    // or of the resources folder land in the common archives, and the resources folder comes
    // before the chapters.
    if (kind == SourceKind::Rows) return kTables;
    if (kind == SourceKind::Music || kind == SourceKind::Effects) return kSounds;
    if (*file.begin() == Format::kResources) return std::string(Format::kResources);
    const std::string chapter = ChapterOf(file);
    if (kind == SourceKind::Drawing) return chapter.empty() ? kTextures : kChapterTextures + chapter;
    if (kind == SourceKind::Scene) return chapter.empty() ? kTemplates : kChapterTemplates + chapter;
    return kOthers;
}

/// Drawings that can be loaded together must differ in name, or one would hide the other.
void CheckDrawingNames(const ArchivePlan& plan) {
    std::multimap<std::string, std::pair<std::string, fs::path>> seen;
    for (const auto& [archive, sources] : plan) {
        for (const Source& source : sources) {
            if (source.kind != SourceKind::Drawing) continue;
            for (auto [other, end] = seen.equal_range(source.name); other != end; ++other) {
                const auto& [otherArchive, otherPath] = other->second;
                // Two different chapters may each have a "door". A clash within one archive, or
                // between a chapter and the common textures, is refused.
                if (archive != otherArchive && archive.starts_with(kChapterTextures) &&
                    otherArchive.starts_with(kChapterTextures)) {
                    continue;
                }
                Fail("{}: {} has the same name", source.path.string(), otherPath.string());
            }
            seen.emplace(source.name, std::pair(archive, source.path));
        }
    }
}

}  // namespace

ArchivePlan PlanArchives(const fs::path& data, const fs::path& fixtures) {
    const std::string resources(Format::kResources), tests(Format::kTests);
    ArchivePlan plan;
    // Naming the key creates it, so these archives are planned even when they have no sources.
    for (const std::string& archive : {kTables, kTextures, kSounds, kOthers, kTemplates, resources}) plan[archive];

    for (const fs::path& file : FilesIn(data)) {
        // AddTables reads the schema by itself, so it is not a source.
        if (data / file == SchemaIn(data)) continue;
        Source source = Classify(data, file, "");
        const std::string archive = ArchiveFor(source.kind, file);
        // Takes the folder and the slash after it off the name.
        if (archive == resources && source.kind == SourceKind::Text) source.name.erase(0, resources.size() + 1);
        // A chapter is there once it has a scene: until then the game says that its case is still to come, while its
        // words, drawings and sounds may already be packed.
        if (const std::string chapter = ChapterOf(file); !chapter.empty() && source.kind == SourceKind::Scene) {
            // Both are created together, so the textures that DescribeDependencies lists for the
            // chapter's scenes exist even if it has no drawings.
            plan[kChapterTextures + chapter];
            plan[kChapterTemplates + chapter];
        }
        plan[archive].push_back(std::move(source));
    }

    // Copied after the loop over the data, when the list of rows is complete. The fixtures then
    // join the copy and leave the game's own tables alone.
    plan[tests] = plan[kTables];
    for (const fs::path& file : FilesIn(fixtures)) {
        Source source = Classify(fixtures, file, tests + "/");
        // The separate kind lets AddTables put these rows after the data's.
        if (source.kind == SourceKind::Rows) source.kind = SourceKind::FixtureRows;
        plan[tests].push_back(std::move(source));
    }
    CheckDrawingNames(plan);
    return plan;
}

bool HoldsTables(std::string_view archive) {
    return archive == kTables || archive == Format::kTests;
}

std::string DescribeDependencies(const ArchivePlan& plan) {
    std::vector<std::string> members;
    for (const auto& [archive, sources] : plan) {
        if (archive == Format::kResources || archive == Format::kTests) continue;
        std::string needs;
        if (archive == kTemplates) needs = fmt::format(R"("{}")", kTextures);
        if (archive.starts_with(kChapterTemplates)) {
            // The number is cut from the archive's own name: hm_prefabchapter2 needs hm_textures,
            // hm_prefabs and hm_textureschapter2.
            needs = fmt::format(R"("{}","{}","{}{}")", kTextures, kTemplates, kChapterTextures,
                                archive.substr(kChapterTemplates.size()));
        }
        members.push_back(fmt::format(R"("{}":[{}])", archive, needs));
    }
    return "{" + Join(members, ",") + "}";
}

}  // namespace Packer
