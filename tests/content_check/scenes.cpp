// Loading the scenes, and gathering the names that scenes, tables and code mention.

#include <filesystem>
#include <regex>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "game/data/mission_name.h"
#include "game/framework/lock_base.h"
#include "game/framework/operation_base.h"
#include "tests/content_check/content.h"

namespace ContentCheck {

using namespace Hollowmere;

namespace {

/// What a field holds, or a call takes, goes by its name.
std::optional<Kind> KindOfName(const std::string& name) {
    // Searched for inside the name, so an unanchored pattern matches anywhere: "phoneChatId" is a
    // paragraph. The same list serves fields such as "m_infoStr" and calls such as "PlayEffect". A
    // field that fits no pattern is not checked at all, so a new naming habit needs a pattern
    // here.
    static const std::pair<std::regex, Kind> kPatterns[] = {
        {std::regex("Chat(Id|ID)|^m_(Befor|End)Chat$|^m_ParagraphId$|^ShowChat"), Kind::Paragraph},
        {std::regex("(Text|Tips?)(Id|ID)$|^textId$|^m_(infoStr|ShowPanelName|LanguageKey)$|^ShowTop"), Kind::Text},
        {std::regex("SoundName$|^m_(Triggers|Lock|LockOpen)Sound$|^Play(Effect|BGM)"), Kind::Sound},
        {std::regex("[Ii]temNames?$"), Kind::Item},
        {std::regex("^ShowClue$"), Kind::Clue}};
    // Names recur in scene after scene, so each is matched once and its answer kept, including the
    // answer that it has no kind.
    static std::map<std::string, std::optional<Kind>> known;
    const auto [entry, isNew] = known.try_emplace(name);
    for (const auto& [pattern, kind] : kPatterns) {
        // The loop does not stop at a match, so where two patterns fit a name, the later one
        // decides.
        if (isNew && std::regex_search(name, pattern)) entry->second = kind;
    }
    return entry->second;
}

// Searches the node and everything below it, so a helper counts at any depth under its lock.
bool HasComponent(const Blueprint& plan, std::string_view name) {
    return std::ranges::any_of(plan.components, [&](const Blueprint::Part& part) { return part.type->name == name; }) ||
           std::ranges::any_of(plan.children, [&](const auto& child) { return HasComponent(*child, name); });
}

}  // namespace

Content::Content() {
    // The game is started before the first node is created.
    m_Game.Boot();
    m_Shelf = Node::Create("");
    // Templates are built under this inactive node, so they are not active in the tree while they
    // are inspected.
    m_Shelf->SetActive(false);
    m_Shelf->Stretch();
    // Errors logged while the game starts count as problems too.
    TakeLoggedErrors();
}

// `file` is whatever best tells the place: the checks also pass a table's name or a paragraph's
// id.
void Content::Report(std::string_view file, std::string_view problem) {
    m_Problems.insert(fmt::format("{}: {}", file, problem));
}

void Content::TakeLoggedErrors() {
    for (const std::string& error : m_Game.Errors()) m_Problems.insert(error);
    // Emptied so that the next call takes only what was logged since.
    m_Game.ClearLog();
}

// The result hangs on the shelf until the caller destroys it.
Node* Content::Build(const SceneRef& scene) {
    // The game built its one UI root when it started.
    return scene == Assets::FindScene("UIRoot") ? nullptr : Instantiate(scene, m_Shelf);
}

Json Content::Rows(std::string_view table) const {
    for (const ArchiveRef& archive : Assets::LoadedArchives()) {
        // The first loaded archive that has the table wins. The rows are the first value of the
        // parsed text: {"BagItem": [...]} gives the inner list. The text is parsed again at each
        // call and the caller gets its own copy. A table found nowhere gives an empty list, so
        // loops over it do nothing.
        if (const TextRef asset = archive->Load<TextAsset>(table)) return Json::parse(asset->text).front();
    }
    return Json::array();
}

void Content::ForEachArchive(const std::function<void(Archive&, int)>& visit) {
    for (const ArchiveRef& archive : Assets::LoadedArchives()) {
        // Chapter archives that happen to be loaded are left for the loop below, which visits them
        // with their number.
        if (!Contains(archive->Name(), "chapter")) visit(*archive, -1);
    }
    visit(*Assets::Resources(), -1);
    for (int chapter = 0; chapter <= kLastChapter; ++chapter) {
        if (!std::filesystem::exists(Assets::PathOf(ChapterTemplateArchive(chapter)))) continue;
        const ArchiveRef templates = Assets::LoadArchive(Assets::PathOf(ChapterTemplateArchive(chapter)));
        // A chapter whose mission has not come yet cannot be entered: its rooms wait, and so do its rows, though a
        // clue's close-up of its own may be there already.
        if (!Has(templates->Aliases(AssetKind::Scene), "Mission" + std::to_string(chapter))) {
            Assets::Unload(templates);
            continue;
        }
        // Loaded for the length of the visit, so that the chapter's sprites can be found by the
        // visitor. Both archives are unloaded afterwards, so a visitor must finish with their
        // assets before it returns.
        const ArchiveRef pictures = Assets::LoadArchive(Assets::PathOf(ChapterTextureArchive(chapter)));
        visit(*templates, chapter);
        Assets::Unload(templates);
        Assets::Unload(pictures);
    }
}

std::string Content::ChaptersThere() {
    std::string chapters;
    // Chapters 0, 1 and 3 give "013". NoteCode puts this into a regex character class, which
    // relies on each chapter being a single digit.
    ForEachArchive([&](Archive&, int chapter) { chapters += chapter < 0 ? "" : std::to_string(chapter); });
    return chapters;
}

std::vector<SceneRef> Content::Templates(Archive& archive) const {
    std::vector<SceneRef> templates;
    for (const std::string& name : archive.Aliases(AssetKind::Scene))
        templates.push_back(archive.Load<SceneData>(name));
    // Other archives offer just the scenes that have an alias.
    if (&archive != Assets::Resources().get()) return templates;

    // Resources are built by their id, so each counts unless it is a part of another.
    std::string all;
    // All texts are joined before the first search, since a part may be used by a scene that comes
    // later in the list.
    for (const std::string& id : archive.Names(AssetKind::Scene)) all += archive.Load<SceneData>(id)->root->dump();
    for (const std::string& id : archive.Names(AssetKind::Scene)) {
        // The closing quote keeps "Door" from being found in "Door2". The search relies on dump()
        // writing no space after the colon.
        if (!Contains(all, "\"use\":\"" + id + "\"")) templates.push_back(archive.Load<SceneData>(id));
    }
    return templates;
}

void Content::LoadScenes() {
    ForEachArchive([this](Archive& archive, int chapter) {
        // This set is what later checks mean by a chapter being there.
        if (chapter >= 0) m_Chapters.insert(chapter);
        for (const SceneRef& scene : Templates(archive)) {
            // Built and destroyed at once: the point is the errors that building logs, which
            // TakeLoggedErrors collects below. The names are read from the plan, which holds the
            // fields as data.
            DestroyNow(Build(scene));
            if (const auto plan = scene ? PlanScene(*scene) : nullptr)
                NoteBlueprint(*plan, chapter, plan->file, plan->name);
        }
    });
    TakeLoggedErrors();
}

void Content::NoteBlueprint(const Blueprint& plan, int chapter, const std::string& file, const std::string& path) {
    const Place place{file, path};
    for (const Blueprint::Part& part : plan.components) {
        // UnplacedClasses later lists the locks and hotspots that are missing from this set.
        m_PlacedClasses.emplace(part.type->name);
        // A mention is filed under the file that the node itself comes from, while `place` names
        // the scene that uses it. For a shared part the two differ.
        NoteValue(plan.file, "", *part.fields, place);
        m_Keys.NoteComponent(*part.type, *part.fields, place);
        // The helper's lock must be in m_Locks already. This holds for a lock that comes earlier
        // in the walk, which goes from a node to its children in order.
        if (const auto lock = part.fields->find("m_Lock"); lock != part.fields->end()) {
            NoteDistantHelper(part.type->name, lock->get<std::string>());
        }
        // Having this field is what makes a component a lock here. Its spelling is that of the
        // data and must match it.
        if (!part.fields->contains("m_OpreationName")) continue;
        // Help on the lock's node or below it is found at once; help elsewhere is added by
        // NoteDistantHelper.
        m_Locks.push_back({part.fields->at("m_OpreationName"), file, plan.name, HasComponent(plan, "ComponentSkip"),
                           HasComponent(plan, "ComponentGamesPlayed"), chapter});
    }
    for (const auto& child : plan.children) {
        // A scene of its own starts a path of its own; a shared part is told by the scene that uses it.
        const bool isOwnScene = child->file != plan.file && !Contains(child->file, "common/");
        // A child "Door" of "Room" gets the path "Room/Door", and its own children go on from
        // there.
        NoteBlueprint(*child, chapter, isOwnScene ? child->file : file,
                      isOwnScene ? child->name : path + "/" + child->name);
    }
}

// A helper that is not on its lock's node comes after it, and names it.
void Content::NoteDistantHelper(std::string_view type, const std::string& lockNode) {
    // Searched from the back, because node names can recur: the lock noted last is the nearest one
    // before the helper. With no such lock the helper is ignored.
    const auto lock = std::ranges::find(m_Locks.rbegin(), m_Locks.rend(), lockNode, &LockEntry::node);
    if (lock == m_Locks.rend()) return;
    // Help is only ever added, so a second component naming the same lock cannot take away what an
    // earlier one gave.
    lock->canBeSkipped |= type == "ComponentSkip";
    lock->saysHowToPlay |= type == "ComponentGamesPlayed";
}

void Content::NoteValue(const std::string& file, const std::string& field, const Json& value, const Place& place) {
    // The kind of m_Tip depends on its neighbour m_IsChat, not on its own name, so it is noted
    // here, where both are in sight. Without m_IsChat it is a paragraph.
    if (value.is_object() && value.contains("m_Tip")) {
        m_Mentions.push_back(
            {value.value("m_IsChat", true) ? Kind::Paragraph : Kind::Text, value["m_Tip"], file, "m_Tip"});
    }
    if (value.is_structured()) {
        // Entries of an object go by their own key, but those of a list keep the list's field: in
        // "m_GetItemNames": ["a", "b"] both are noted under m_GetItemNames.
        for (const auto& [key, entry] : value.items()) NoteValue(file, value.is_object() ? key : field, entry, place);
    }
    if (!value.is_string() || value == "") return;

    // From "ShowChat('D1_001')" this takes the word ShowChat and the argument D1_001. Just the
    // first call in a string is read, and of that the first argument.
    static const std::regex kCall(R"((\w+)\('([^']+)')");
    // A named copy is needed, because the match keeps iterators into the string that was searched.
    const std::string text = value;
    std::smatch call;
    const bool isCall = Contains(text, "('") && std::regex_search(text, call, kCall);
    if (isCall) m_Keys.NoteCall(call[1].str(), call[2].str(), place);
    // For a call the kind comes from the function's name, otherwise from the field's. Text that
    // fits neither is no mention.
    if (const auto kind = KindOfName(isCall ? call[1].str() : field))
        m_Mentions.push_back({*kind, isCall ? call[2].str() : text, file, field});
}

void Content::NoteTables() {
    const auto note = [this](const char* table, std::initializer_list<const char*> fields, Kind kind) {
        for (const Json& row : Rows(table)) {
            for (const char* field : fields) {
                // Looping over a JSON string yields the string itself once, so the same loop
                // serves fields with one name and fields with a list.
                for (const Json& name : row.at(field)) {
                    if (name != "") m_Mentions.push_back({kind, name, table, field});
                }
            }
        }
    };
    note("BagItem", {"Name"}, Kind::Text);
    note("BagItem", {"ChatId"}, Kind::Paragraph);
    note("BagItem", {"SecondaryCompound", "CompoundName"}, Kind::Item);
    note("ChatData", {"BreakID"}, Kind::Paragraph);
    note("ChatData", {"ChooseLeftTipText"}, Kind::Text);
    note("ChatTexts", {"SoundName"}, Kind::Sound);
    note("RoleData", {"NameID", "Gender", "Info", "Hint"}, Kind::Text);
    note("scheduleData", {"TitleName"}, Kind::Text);
    note("phoneChat", {"ChatId"}, Kind::Paragraph);
    // CheckPictures, CheckItems and NoteCode look items up in this map, so it must be filled
    // before they run.
    m_ItemChapters = ItemChapters(std::filesystem::path(Testing::SourceFolder()) / "data");
    m_Keys.NoteTables([this](std::string_view table) { return Rows(table); });

    for (const Json& paragraph : Rows("ChatData")) {
        std::string changes = paragraph.at("EndGetSetBagItem");
        // The separator keeps the first change of an answer from running into the last one before
        // it.
        for (const Json& change : paragraph.at("ChooseGetSetItem")) changes += ";" + change.get<std::string>();
        for (const std::string& change : Split(changes, ';')) {
            // The first character says what happens and the second is skipped: "G_key" gives the
            // item "key", and another first letter takes it. Two characters or fewer leave no
            // name.
            if (change.size() > 2)
                m_Mentions.push_back(
                    {Kind::Item, change.substr(2), paragraph.at("ID"), change[0] == 'G' ? "give" : "take"});
        }
    }
}

void Content::NoteCode() {
    // Paragraph ids of chapters that are not there yet are left for when they are.
    const std::string chapters = "z" + ChaptersThere();
    // With chapters "z013" the first pattern accepts "D1_005" and "Dz_005" but not "D2_005". The
    // second accepts "1_005", "C_012" and "417".
    const std::regex paragraphId("D[" + chapters + R"(]_\d{3})"), textId(R"([\dC]_\d{3}|[1-9]\d\d)");
    // An item belongs to the chapter whose tables define it, whatever digit its name carries.
    const std::regex itemName(R"(QNW_\d[A-Z]+_\w+)");
    // An item of unknown chapter becomes "-1", which the string of digits never contains, so it is
    // passed over.
    const auto isItemThere = [&](const std::string& name) {
        return Contains(chapters, std::to_string(ItemChapter(m_ItemChapters, name)));
    };
    // Matched against the code just before a literal, hence the `$`: it must end in something like
    // `PlayEffect(`, `PlayEffect(isOpen ? ` or `m_Sound = `.
    const std::regex sound(R"re((Play(Effect\w*|BGM)\((.* \? )?|Sound\w*(\[\])? = |Music\w*(\[\])? = )$)re");

    const std::filesystem::path root = Testing::SourceFolder();
    std::vector<std::pair<std::string, std::string>> sources;
    for (const std::filesystem::path& path : std::filesystem::recursive_directory_iterator(root / "game")) {
        const std::string file = path.lexically_relative(root);
        // The recursive walk yields folders as well as files; what cannot be read counts as empty
        // text.
        sources.emplace_back(file, ReadWholeFile(path).value_or(""));
        for (const std::string& line : Split(sources.back().second, '\n')) {
            // Splitting at the quotes puts code at even places and literals at odd ones:
            // `Play("a", "b")` has a at 1 and b at 3, so the loop starts at 1 and steps by 2.
            const std::vector<std::string> pieces = Split(line.substr(0, line.find("//")), '"');
            for (std::size_t i = 1; i < pieces.size(); i += 2) {
                const std::string& name = pieces[i];
                // Items come before the length limit below, so a long item name is still noted.
                if (name.starts_with("QNW_") && std::regex_match(name, itemName) && isItemThere(name))
                    m_Mentions.push_back({Kind::Item, name, file, Contains(line, "GetItem") ? "give" : "take"});
                if (name.empty() || name.size() > 24) continue;
                if (std::regex_match(name, paragraphId)) m_Mentions.push_back({Kind::Paragraph, name, file});
                if (std::regex_match(name, textId)) m_Mentions.push_back({Kind::Text, name, file});
                // The second of two choices is whatever the first is.
                const std::string& lead = pieces[i > 2 && pieces[i - 1] == " : " ? i - 3 : i - 1];
                // In `PlayEffect(x ? "a" : "b")` the literal b is piece 3 and its lead is piece 0,
                // the same as for a. The plain searches spare most literals the regex, and each of
                // its alternatives contains one of the two texts.
                if ((Contains(lead, "Play") || Contains(lead, " = ")) && std::regex_search(lead, sound))
                    m_Mentions.push_back({Kind::Sound, name, file});
            }
        }
    }
    m_Keys.NoteCode(sources);
}

void Content::NoteCharts() {
    const std::filesystem::path root = Testing::SourceFolder();
    for (const std::filesystem::path& path : std::filesystem::directory_iterator(root / "tests/playthrough/charts")) {
        const std::string file = path.lexically_relative(root);
        // Comments are allowed in charts, and a parse error gives a discarded value instead of
        // throwing, so one broken chart does not end the run.
        const Json chart = Json::parse(ReadWholeFile(path).value_or(""), nullptr, false, true);
        if (chart.is_discarded())
            Report(file, "is not JSON");
        else
            m_Keys.NoteChart(chart, file);
    }
}

std::vector<std::string> Content::UnplacedClasses() const {
    std::vector<std::string> names;
    for (const ComponentClass* type : ComponentClass::All()) {
        // The two base classes are left out, as they would otherwise pass the casts below.
        if (m_PlacedClasses.contains(type->name) || *type->id == typeid(LockBase) || *type->id == typeid(OperationBase))
            continue;
        // The cast needs an object to look at, so a sample of the class is made and freed again at
        // the end of the round.
        const std::unique_ptr<Component> sample = type->make();
        if (dynamic_cast<LockBase*>(sample.get()) || dynamic_cast<OperationBase*>(sample.get()))
            names.emplace_back(type->name);
    }
    return names;
}

}  // namespace ContentCheck
