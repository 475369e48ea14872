// Whatever is mentioned exists, and the chapters can be played: dialogues end, items have uses, locks have help.

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/enum_names.h"
#include "engine/base/files.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "game/data/config_tables.h"
#include "game/data/content/clue_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/data/mission_name.h"
#include "game/framework/lock_base.h"
#include "game/framework/operation_base.h"
#include "game/framework/panel_base.h"
#include "game/windows/chat/answer_condition.h"
#include "game/windows/chat/window_negotiate.h"
#include "tests/content_check/content.h"
#include "tests/content_check/touch.h"
#include "tests/support/game_talk.h"

namespace ContentCheck {

using namespace Hollowmere;

namespace {

// Judges the names gathered from scenes, tables and code against the loaded game data, and turns
// each mismatch into a problem line held by Content. Dialogues are walked as a graph of
// paragraphs, while items, locks and keys are compared as sets by functions that take plain data
// and return their findings. The touch and reload checks build the templates anew and inspect the
// live nodes. LoadScenes and the Note methods must have run before these checks, or there is
// little to compare. A best score of exactly this value passes; 79 is reported.
constexpr int kWinningScore = 80;

bool Exists(Kind kind, const std::string& name) {
    switch (kind) {
        case Kind::Text: return LanguageManager::Instance().m_Data.GetLanguageInfoById(name);
        case Kind::Paragraph: return GameDataManager::ConfigChatData().GetChatDataInfoById(name);
        case Kind::Sound: return Assets::FindClip(name) != nullptr;
        case Kind::Item: return GameDataManager::ConfigBagData().GetConfig_BagInfo(name);
        case Kind::Clue: return ClueManager::Instance().GetClueInfoForCompleteName(name);
    }
    // Reached only by a kind that the switch does not name, which then counts as not there.
    return false;
}

// A BreakID of two or more characters is a jump and hides the paragraph's answers. With "0" or an
// empty BreakID the answers decide, and without answers the list is empty, which callers take for
// the end. An answer's "0" is passed on as it is.
Strings NextParagraphs(const ChatDataInfo& paragraph) {
    if (paragraph.BreakID.size() > 1) return {paragraph.BreakID};
    Strings next;
    for (const ChatAnswer& answer : ChatAnswer::Of(paragraph)) next.push_back(answer.nextId);
    return next;
}

/// Whether `test` holds for the paragraph or for one that it can lead to. The end of the dialogue is null.
bool Reaches(const std::string& id, const std::function<bool(const ChatDataInfo*)>& test,
             std::set<std::string>& visited) {
    // An id without a paragraph gives null here, and the test sees that null before the walk
    // stops, so a test can accept the end of the dialogue.
    const ChatDataInfo* paragraph = GameDataManager::ConfigChatData().GetChatDataInfoById(id);
    if (test(paragraph)) return true;
    // Dialogues may run in circles, so a paragraph is entered once. Nothing is lost by stopping at
    // a known one: it has failed the test already, and its continuations have been or are being
    // searched.
    if (!paragraph || !visited.insert(id).second) return false;
    return std::ranges::any_of(NextParagraphs(*paragraph),
                               [&](const std::string& next) { return Reaches(next, test, visited); });
}

// Each search needs a fresh set. With a shared one, a paragraph seen by an earlier search would
// answer false even where that search had succeeded.
bool Reaches(const std::string& id, const std::function<bool(const ChatDataInfo*)>& test) {
    std::set<std::string> visited;
    return Reaches(id, test, visited);
}

/// Open to a player who has found every clue, and has neither trained nor paid.
bool IsFree(const ChatAnswer& answer) {
    // A locked answer is free if its condition is met in the game's state during this check, or if
    // the condition starts with "S_" and yields a question. An "S_" condition with an empty
    // question stays closed unless it is met.
    const AnswerCondition condition(answer.condition);
    return !answer.hasLock || condition.IsMet() ||
           (answer.condition.starts_with("S_") && !condition.Question().empty());
}

}  // namespace

void Content::CheckMentions() {
    for (const Mention& mention : m_Mentions) {
        if (Exists(mention.kind, mention.name)) continue;
        Report(mention.file, fmt::format("there is no {} '{}'", ToLower(EnumName(mention.kind)), mention.name));
    }
    // Pictures are checked inside the visit because ForEachArchive keeps a chapter's archives
    // loaded just for that call. Archives shared by all chapters come with -1 and are passed over.
    ForEachArchive([this](Archive&, int chapter) {
        if (chapter >= 0) CheckPictures(chapter);
    });
}

void Content::CheckPictures(int chapter) {
    const std::string number = std::to_string(chapter);
    // Runs over a whole table and reports those of the given fields that name a missing asset, for
    // rows that `belongs` accepts.
    const auto check = [&](const char* table, const auto& belongs, std::initializer_list<const char*> fields) {
        for (const Json& row : Rows(table)) {
            for (const char* field : fields) {
                // The field is read before `belongs` is asked, so a row of another chapter that
                // lacks it, or holds no string there, throws as well.
                const std::string name = row.at(field);
                // CloseUp names a scene, while the other fields passed in below name sprites.
                const bool isMissing =
                    field == std::string_view("CloseUp") ? !Assets::FindScene(name) : !Assets::FindSprite(name);
                if (belongs(row) && isMissing)
                    Report(table, fmt::format("{} '{}' of the row {} is missing", field, name, row.at("ID").dump()));
            }
        }
    };
    const auto isOfSection = [&](const Json& row) { return row.at("InSection") == chapter; };
    // An item of unknown chapter gets -1 and so matches none of the chapters checked here.
    const auto isItem = [&](const Json& row) { return ItemChapter(m_ItemChapters, row.at("Name")) == chapter; };
    check("BagItem", isItem, {"PicName"});
    check("BagItem", [&](const Json& row) { return isItem(row) && row.at("Type") == "2"; }, {"BigPicName"});
    // The underscore keeps chapter 1 from claiming a row such as "10_2": the prefix looked for is
    // "1_".
    check("TipConfig", [&](const Json& row) { return row.at("ID").get<std::string>().starts_with(number + "_"); },
          {"PicName"});
    check("ClueData", isOfSection, {"ImageName", "TipsImageName", "CloseUp"});
    check("TransformationData", isOfSection, {"TipsImageName"});
    // An item of type "1" needs a scene that bears the item's own name, so this cannot go through
    // `check`, which looks up what a field holds.
    for (const Json& row : Rows("BagItem")) {
        const std::string name = row.at("Name");
        if (isItem(row) && row.at("Type") == "1" && !Assets::FindScene(name))
            Report("BagItem", name + " has no close-up template");
    }
}

void Content::CheckDialogues() {
    const std::vector<ChatDataInfo>& paragraphs = GameDataManager::ConfigChatData().chatData;
    // Every id that some paragraph leads to. It must be complete before the second loop, which
    // takes the paragraphs outside it for the openings of dialogues.
    std::set<std::string> continuations;
    for (const ChatDataInfo& paragraph : paragraphs) {
        if (paragraph.ChatIDS.empty()) Report(paragraph.ID, "has no lines");
        for (const std::string& next : NextParagraphs(paragraph)) {
            continuations.insert(next);
            // "0" marks the end of a dialogue and needs no paragraph.
            if (next != "0" && !Exists(Kind::Paragraph, next))
                Report(paragraph.ID, "leads to '" + next + "', which is not there");
        }
        // A paragraph without answers is fine; the problem is one that offers answers and locks
        // them all.
        const std::vector<ChatAnswer> answers = ChatAnswer::Of(paragraph);
        if (!answers.empty() && std::ranges::all_of(answers, &ChatAnswer::hasLock))
            Report(paragraph.ID, "has no open answer");
        // The end is either null or a paragraph with nothing after it. If A leads only to B and B
        // only to A, the walk from each comes back to a visited paragraph and both are reported. A
        // link to a missing id counts as an end here, having been reported above.
        if (!Reaches(paragraph.ID, [](const ChatDataInfo* next) { return !next || NextParagraphs(*next).empty(); }))
            Report(paragraph.ID, "never ends");
    }

    // True if at least one rate differs from 0: for {0, 5, 0} there are 2 zeros among 3 entries,
    // while {0, 0} and an empty list give false.
    const auto movesScore = [](const ChatDataInfo* next) {
        return next && std::ranges::count(next->SuccessRate, 0) < Count(next->SuccessRate);
    };
    for (const ChatDataInfo& opening : paragraphs) {
        // Dialogues that cannot move the score are not negotiations to be won, and a paragraph in
        // the middle is judged as part of its opening.
        if (continuations.contains(opening.ID) || !Reaches(opening.ID, movesScore)) continue;
        const int best = Window_Negotiate::kStartScore + Testing::BestGain(opening.ID, IsFree);
        if (best < kWinningScore)
            Report(opening.ID, fmt::format("cannot be won without gold: its best score is {}", best));
    }
    // Errors that the game logged during the walk become problems too, and the log is emptied for
    // the next check.
    TakeLoggedErrors();
}

std::map<std::string, int> ItemChapters(const std::filesystem::path& data) {
    std::map<std::string, int> chapterOf;
    // With an error code, a chapter folder that does not exist is skipped instead of throwing.
    std::error_code ignored;
    for (int chapter = 0; chapter <= kLastChapter; ++chapter) {
        const std::filesystem::path tables = data / "chapters" / fmt::format("ch{}", chapter) / "tables";
        if (!std::filesystem::is_directory(tables, ignored)) continue;
        for (const std::filesystem::path& path : std::filesystem::directory_iterator(tables)) {
            if (path.extension() != ".json") continue;
            // Comments are allowed and parsing does not throw: a file that is unreadable or not
            // JSON ends up as a value that is no object, and is skipped without a report.
            const Json file = Json::parse(ReadWholeFile(path).value_or(""), nullptr, false, true);
            if (!file.is_object() || !file.contains("BagItem")) continue;
            const Json& table = file.at("BagItem");
            // A table is either an object that keeps its rows under "rows" or the list of rows
            // itself.
            for (const Json& row : table.is_object() ? table.value("rows", Json::array()) : table) {
                if (!row.is_object() || !row.contains("Name") || !row.at("Name").is_string()) continue;
                const std::string name = row.at("Name");
                // The name is what stands before a '=', trimmed: "QNW_1A_key = x" gives
                // "QNW_1A_key", and a name without '=' is taken whole. The first definition stays,
                // so an item defined in chapters 1 and 3 belongs to 1.
                chapterOf.emplace(std::string(Trim(std::string_view(name).substr(0, name.find('=')))), chapter);
            }
        }
    }
    return chapterOf;
}

int ItemChapter(const std::map<std::string, int>& chapterOf, const std::string& name) {
    // A definition in the tables outranks the digit in the name. "QNW_3B_key" belongs to 3 only if
    // no chapter defines it.
    if (const auto defined = chapterOf.find(name); defined != chapterOf.end()) return defined->second;
    // The size is tested before the fifth character is read, and the cast is needed because
    // isdigit is undefined for negative values.
    if (name.starts_with("QNW_") && name.size() > 4 && std::isdigit(static_cast<unsigned char>(name[4])))
        return name[4] - '0';
    return -1;
}

std::vector<std::string> ItemProblems(const std::vector<Config_BagInfo>& items,
                                      const std::map<std::string, int>& chapterOf, const std::set<std::string>& granted,
                                      const std::set<std::string>& used, const std::set<int>& chapters) {
    std::vector<std::string> problems;
    for (const Config_BagInfo& item : items) {
        const int chapter = ItemChapter(chapterOf, item.Name);
        // Items of a chapter that is not there are left alone, but one with the unknown chapter -1
        // is still judged.
        if (chapter >= 0 && !chapters.contains(chapter)) continue;
        if (!granted.contains(item.Name)) problems.push_back(item.Name + " is never granted");
        // An item of any other type is used in the bag itself.
        if (item.Type == "0" && !used.contains(item.Name)) problems.push_back(item.Name + " is never used");
    }
    return problems;
}

void Content::CheckItems() {
    // "give" is the field that NoteTables and NoteCode set for items handed out; the other two are
    // real field names. An item mention under any other field, "take" included, counts as a use. A
    // new way of granting items must be added here, or it will pass for a use.
    const Strings kGrantingFields = {"m_GetItemNames", "CompoundName", "give"};
    std::set<std::string> granted, used;
    for (const Mention& mention : m_Mentions) {
        if (mention.kind == Kind::Item) (Has(kGrantingFields, mention.field) ? granted : used).insert(mention.name);
    }
    for (const std::string& problem :
         ItemProblems(GameDataManager::ConfigBagData().bagItem, m_ItemChapters, granted, used, m_Chapters))
        Report("BagItem", problem);
}

std::vector<std::string> LockRowProblems(const std::vector<LockEntry>& locks, const Json& skipRows,
                                         const Json& hintRows, const std::set<int>& chapters) {
    std::vector<std::string> problems;
    std::set<std::string> skipped, hinted;
    for (const Json& row : skipRows) {
        const std::string key = row.at("lockName");
        // Gathered from all rows, whatever their chapter; the chapter matters only for the reverse
        // question, whether the priced lock exists.
        skipped.insert(key);
        const auto isThere = [&](const LockEntry& lock) { return lock.key == key; };
        // Locks are gathered from the chapters that are there, so a row for a later chapter would
        // find none and must wait.
        if (chapters.contains(row.at("InSection")) && std::ranges::none_of(locks, isThere))
            problems.push_back(
                fmt::format("SkipConsume: the row {} prices '{}', which is no lock", row.at("ID").dump(), key));
    }
    for (const Json& row : hintRows) {
        // One hint can serve several locks: the condition "a,b" covers both a and b.
        for (const std::string& key : Split(row.at("Condition").get<std::string>(), ',')) hinted.insert(key);
    }
    // The four questions are independent, so a single lock can give four problems.
    for (const LockEntry& lock : locks) {
        const std::string where = fmt::format("{}: {}: {}", lock.file, lock.node, lock.key);
        if (!skipped.contains(lock.key)) problems.push_back(where + " has no skip row");
        if (!hinted.contains(lock.key)) problems.push_back(where + " has no hint");
        if (!lock.canBeSkipped) problems.push_back(where + " has no skip button");
        if (!lock.saysHowToPlay) problems.push_back(where + " does not say how it is played");
    }
    return problems;
}

void Content::CheckLocks() {
    for (const std::string& problem : LockRowProblems(m_Locks, Rows("SkipConsume"), Rows("TipConfig"), m_Chapters))
        m_Problems.insert(problem);
}

void Content::CheckKeys() {
    // A key counts as due once its chapter is in m_Chapters, which LoadScenes fills.
    for (const std::string& problem : m_Keys.Problems([this](int chapter) { return m_Chapters.contains(chapter); }))
        m_Problems.insert(problem);
}

void Content::ForEachBuiltTemplate(
    const std::function<void(Node& top, const std::map<std::string, std::string>& fileOf)>& visit) {
    ForEachArchive([&](Archive& archive, int) {
        for (const SceneRef& scene : Templates(archive)) {
            // Null means a template that is not built here, such as the UI root.
            Node* top = Build(scene);
            if (!top) continue;
            std::map<std::string, std::string> fileOf;
            const std::function<void(const Blueprint&)> note = [&](const Blueprint& plan) {
                // Nodes are looked up by name alone, and the first one noted wins. As a parent is
                // noted before its children, the outermost of two nodes with the same name gives
                // the file.
                fileOf.try_emplace(plan.name, plan.file);
                for (const auto& child : plan.children) note(*child);
            };
            if (const auto plan = PlanScene(*scene)) note(*plan);
            visit(*top, fileOf);
            // The tree goes before the next template is built, and before ForEachArchive unloads
            // the archive that it came from.
            DestroyNow(top);
        }
    });
    TakeLoggedErrors();
}

void Content::CheckTouchAreas() {
    ForEachBuiltTemplate([this](Node& top, const std::map<std::string, std::string>& fileOf) {
        // Each room is told by the scene file that it stands in.
        for (const MPanelBase* room : top.GetAllInChildren<MPanelBase>()) {
            const auto file = fileOf.find(room->GetNode()->Name());
            // A room whose node name is not in the plan is still reported, just without a file.
            for (const std::string& problem : CoveredTouchAreas(*room))
                m_Problems.insert(file == fileOf.end() ? problem : file->second + ": " + problem);
            for (const std::string& problem : HiddenTargets(*room))
                m_Problems.insert(file == fileOf.end() ? problem : file->second + ": " + problem);
        }
    });
}

std::vector<std::string> ShownAgainOnceDone(const Node& top) {
    // Set-up goes through the tree in order, and each done thing takes on its look as it is set up: one that hides
    // itself stays hidden only if nothing set up later shows it.
    const std::vector<GameBase*> setUp = top.GetAllInChildren<GameBase>();
    // A node with several components keeps the turn of its first one.
    std::map<const Node*, std::size_t> turnOf;
    for (std::size_t turn = 0; turn < setUp.size(); ++turn) turnOf.try_emplace(setUp[turn]->GetNode(), turn);
    // A node hides itself if its own hotspot lists that very node among those to switch off.
    const auto hidesItself = [](const Node& node) {
        const OperationBase* hotspot = node.Get<OperationBase>();
        return hotspot && Has(hotspot->m_ObjActiveFalse, &node);
    };
    std::vector<std::string> problems;
    for (std::size_t turn = 0; turn < setUp.size(); ++turn) {
        const GameBase* shower = setUp[turn];
        const std::vector<Node*>* shown = nullptr;
        // Only these two kinds of component show nodes; for a component that is both, the room's
        // list replaces the first. Others leave the pointer null and are skipped.
        if (const auto* look = dynamic_cast<const LookChange*>(shower)) shown = &look->m_ObjActiveTrue;
        if (const auto* room = dynamic_cast<const MPanelBase*>(shower)) shown = &room->m_ObjActiveTrue;
        if (!shown) continue;
        // A switch's two positions each show the other, but the one done clears the other's key.
        const auto* hotspot = dynamic_cast<const OperationBase*>(shower);
        const auto isCleared = [&](const Node& node) {
            return hotspot && Has(hotspot->m_DeleteOperationName, node.Get<OperationBase>()->m_OperationName);
        };
        for (const Node* node : *shown) {
            // The order of these tests matters: null goes first, and hidesItself proves that the
            // node has the OperationBase that isCleared reads. If a node set up at turn 2 is shown
            // at turn 5, it is reported; one set up at turn 7 hides itself after being shown, and
            // is fine. A self-hiding node outside this tree has no turn, and `at` throws.
            if (!node || !hidesItself(*node) || turnOf.at(node) > turn || isCleared(*node)) continue;
            problems.push_back(
                fmt::format("{}: its done look shows {}, which hides itself once done and is set up first, so a reload "
                            "brings it back",
                            shower->GetNode()->Path(), node->Path()));
        }
    }
    return problems;
}

void Content::CheckShownAgain() {
    ForEachBuiltTemplate([this](Node& top, const std::map<std::string, std::string>&) {
        for (const std::string& problem : ShownAgainOnceDone(top)) m_Problems.insert(problem);
    });
}

}  // namespace ContentCheck
