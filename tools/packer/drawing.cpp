/*
 * Splits an SVG drawing into layers that can each be rendered alone. ParseDrawing parses the
 * drawing and the optional shared one, indexes the ids and style rules of both in Definitions,
 * then takes the drawn children of the root one by one. ReadLayer reads a child's data- attributes
 * and, unless it is a zone, has Isolate copy it into a new document, which Supply completes with
 * what the copy refers to. Definitions holds handles into the two parsed documents, so these must
 * outlive it.
 */
#include "tools/packer/drawing.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace Packer {
namespace {

using Element = pugi::xml_node;
using Names = std::set<std::string>;

// Decides twice over: ParseDrawing skips what fails this test without asking for an id, and
// Definitions uses it to tell layers from other elements with an id.
bool IsDrawn(Element element) {
    static const Names kNotDrawn = {"defs",   "style",          "title",         "desc",     "metadata",
                                    "filter", "pattern",        "mask",          "clipPath", "symbol",
                                    "marker", "linearGradient", "radialGradient"};
    return element.type() == pugi::node_element && !kNotDrawn.contains(element.name());
}

// Visits a parent before its children. A null element is no node_element and ends at once, which
// is how an absent shared drawing passes through Definitions.
void ForEachElement(Element root, const std::function<void(Element)>& visit) {
    if (root.type() != pugi::node_element) return;
    visit(root);
    for (Element child : root.children()) ForEachElement(child, visit);
}

/// librsvg 2.54 passes over <feDropShadow>, so each is replaced by the primitives that define it.
void SpellOutDropShadows(Element root) {
    // The matches are gathered before the loop begins, so the tree can be changed while going
    // through them.
    for (const pugi::xpath_node& found : root.select_nodes(".//feDropShadow")) {
        const Element shadow = found.node();
        // The fallbacks are the initial values that the filter standard gives these attributes.
        const auto value = [&](const char* name, const char* standard) {
            return shadow.attribute(name).as_string(standard);
        };
        // The first feOffset moves nothing: it gives the input a name, so that the last
        // feComposite can lay the caster over its own shadow.
        const std::string steps = fmt::format(
            R"(<feOffset result="shadow-caster"/><feGaussianBlur stdDeviation="{}"/>
               <feOffset dx="{}" dy="{}" result="shadow-shape"/><feFlood flood-color="{}" flood-opacity="{}"/>
               <feComposite in2="shadow-shape" operator="in" result="shadow-paint"/>
               <feComposite in="shadow-caster" in2="shadow-paint"/>)",
            value("stdDeviation", "2"), value("dx", "2"), value("dy", "2"), value("flood-color", "black"),
            value("flood-opacity", "1"));
        pugi::xml_document primitives;
        primitives.load_string(steps.c_str());
        // The input belongs to the first primitive and the result to the last, so the neighbours
        // in the filter still connect. Where the shadow has no such attribute, append_copy adds
        // nothing and the filter's defaults apply.
        primitives.first_child().append_copy(shadow.attribute("in"));
        primitives.last_child().append_copy(shadow.attribute("result"));
        for (Element primitive : primitives.children()) shadow.parent().insert_copy_before(primitive, shadow);
        shadow.parent().remove_child(shadow);
    }
}

// The element returned is a handle into `document`, which the caller has to keep. The text itself
// is copied by load_buffer and may go.
Element ParseSvg(pugi::xml_document& document, std::string_view text) {
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const std::string_view before = text.substr(0, result.offset);
        Fail("line {}: {}", std::ranges::count(before, '\n') + 1, result.description());
    }
    if (!document.child("svg")) Fail("there is no <svg> element");
    SpellOutDropShadows(document);
    return document.child("svg");
}

template <std::size_t count>
std::array<double, count> Numbers(Element element, const char* attribute) {
    // Commas count as spaces, so "0,0 64 32" gives four numbers.
    const auto tokens = Tokens(Engine::ReplaceAll(element.attribute(attribute).value(), ",", " "));
    std::array<double, count> numbers;
    for (std::size_t i = 0; i < count; ++i) {
        // With a wrong count no token is read, and the first round fails with the same message as
        // a malformed number. A missing attribute has an empty value and ends here too.
        const auto number = tokens.size() == count ? ParseDouble(tokens[i]) : std::nullopt;
        if (!number) Fail("{} needs {} numbers", attribute, count);
        numbers[i] = *number;
    }
    return numbers;
}

Box BoxFrom(Element element, const char* attribute) {
    const auto [x, y, width, height] = Numbers<4>(element, attribute);
    if (width <= 0 || height <= 0) Fail("{} is empty", attribute);
    return {x, y, width, height};
}

/// Adds each name that follows `lead`, as "wall" follows "url(#".
void CollectNames(std::string_view text, std::string_view lead, Names& names) {
    for (auto at = text.find(lead); at != text.npos; at = text.find(lead, at + 1)) {
        const std::string_view rest = text.substr(at + lead.size());
        // The bracket ends a url(#wall), the other characters end a class in a selector:
        // ".wall.lit>path" gives "wall", then "lit". If none follows, the rest of the text is the
        // name.
        names.emplace(rest.substr(0, rest.find_first_of(") \t\r\n,.:>+~[")));
    }
}

struct StyleRule {
    std::string text;
    // One of these in use is enough to need the rule. If empty, the rule is copied for all layers.
    Names classes;
};

void CollectRules(std::string css, std::vector<StyleRule>& rules) {
    // Comments go first, since a brace or dot in one would be taken for CSS. One that is never
    // closed takes the rest of the text with it.
    for (auto open = css.find("/*"); open != css.npos; open = css.find("/*")) {
        const auto close = css.find("*/", open);
        css.erase(open, close == css.npos ? close : close + 2 - open);
    }
    for (const std::string& piece : Split(css, '}')) {
        if (Trim(piece).empty()) continue;
        // Split took the closing brace away, so it is put back.
        StyleRule rule{.text = std::string(Trim(piece)) + "}"};
        const auto selectors = Split(piece.substr(0, piece.find('{')), ',');
        // ".lit, .dark" is needed only where one of the two classes occurs. ".lit, rect" can match
        // an element without a class, so its classes stay empty and the rule is kept everywhere.
        if (std::ranges::all_of(selectors, [](const auto& selector) { return Engine::Contains(selector, "."); })) {
            for (const std::string& selector : selectors) CollectNames(selector, ".", rule.classes);
        }
        rules.push_back(std::move(rule));
    }
}

/// What the layers of one drawing can refer to.
class Definitions {
public:
    Definitions(Element own, Element shared) {
        // Shared rules are collected first, so that the drawing's own come later in the CSS and
        // win at equal specificity.
        for (Element root : {shared, own}) {
            ForEachElement(root, [&](Element element) {
                if (element.name() == std::string_view("style")) CollectRules(element.text().get(), m_Rules);
            });
        }
        // Layers come last, so that one may be named like the prop it shows.
        for (const bool layers : {false, true}) {
            // emplace keeps the first element with an id, so here the drawing's own comes first to
            // win over a shared one.
            for (Element root : {own, shared}) {
                ForEachElement(root, [&](Element element) {
                    const bool isLayer = element.parent() == root && IsDrawn(element);
                    if (isLayer == layers && element.attribute("id")) {
                        m_Elements.emplace(element.attribute("id").value(), element);
                    }
                });
            }
        }
    }

    /// Copies into `svg` all that its present content needs, directly or not.
    void Supply(Element svg) const {
        Names wanted, classes, supplied;
        // Notes the classes and ids that one element refers to. The test for "href" at the end
        // also covers xlink:href.
        const auto scan = [&](Element element) {
            for (const pugi::xml_attribute attribute : element.attributes()) {
                const std::string_view name = attribute.name(), value = attribute.value();
                if (name == "class") std::ranges::copy(Tokens(value), std::inserter(classes, classes.end()));
                if (name.ends_with("href") && value.starts_with('#')) wanted.emplace(value.substr(1));
                CollectNames(value, "url(#", wanted);
            }
        };
        ForEachElement(svg, scan);

        Element defs = svg.prepend_child("defs");
        std::string css;
        // A copied definition can bring new classes, their rules can name new ids, and so on. If
        // the layer uses #glow, which has the class lit, whose rule fills with url(#sun), then
        // round one copies glow, round two sun, and round three copies nothing. That last round
        // leaves `css` complete.
        for (bool hasGrown = true; hasGrown;) {
            css = RulesFor(classes);
            CollectNames(css, "url(#", wanted);
            hasGrown = false;
            // Goes through a copy, because scan adds to `wanted` meanwhile. Those ids get their
            // turn in the next round.
            for (const std::string& id : Names(wanted)) {
                // Marked before its content is scanned, so definitions that refer to each other
                // are copied once and the loop ends.
                if (!supplied.insert(id).second) continue;
                const auto found = m_Elements.find(id);
                if (found == m_Elements.end()) Fail("nothing has the id \"{}\"", id);
                ForEachElement(defs.append_copy(found->second), scan);
                hasGrown = true;
            }
        }
        svg.prepend_child("style").text() = css.c_str();
    }

private:
    // Keeps the rules in the order of collection, on which the cascade depends.
    std::string RulesFor(const Names& classes) const {
        std::string css;
        for (const StyleRule& rule : m_Rules) {
            const auto isUsed = [&](const std::string& name) { return classes.contains(name); };
            if (rule.classes.empty() || std::ranges::any_of(rule.classes, isUsed)) css += rule.text;
        }
        return css;
    }

    std::map<std::string, Element> m_Elements;
    std::vector<StyleRule> m_Rules;
};

std::string Isolate(Element layer, const Box& page, const Definitions& definitions) {
    pugi::xml_document document;
    Element svg = document.append_child("svg");
    // The layer inherits from the root and relies on its viewBox and namespaces, so the new root
    // takes over all its attributes.
    for (const pugi::xml_attribute attribute : layer.parent().attributes()) svg.append_copy(attribute);
    // The old value is removed first, as appending alone would leave two attributes of one name.
    // With the size of the viewBox the drawing keeps scale 1, and visible overflow keeps what
    // reaches beyond the page.
    const auto set = [&](const char* name, auto value) {
        svg.remove_attribute(name);
        svg.append_attribute(name) = value;
    };
    set("x", page.x);
    set("y", page.y);
    set("width", page.width);
    set("height", page.height);
    set("overflow", "visible");

    svg.append_copy(layer);
    // Must follow the copy of the layer, as Supply looks for references in what `svg` holds by
    // then.
    definitions.Supply(svg);
    std::ostringstream text;
    svg.print(text, "", pugi::format_raw);
    return text.str();
}

Box ZoneOf(Element element) {
    // The attributes of the <rect> are taken as drawing coordinates, which a transform would make
    // untrue.
    if (element.name() != std::string_view("rect") || element.attribute("transform")) {
        Fail("a zone is a <rect> with no transform, or has a data-box");
    }
    // A missing attribute reads as 0: fine for x and y, while a missing width or height is refused
    // below.
    const auto number = [&](const char* name) { return element.attribute(name).as_double(); };
    if (number("width") <= 0 || number("height") <= 0) Fail("the zone is empty");
    return {number("x"), number("y"), number("width"), number("height")};
}

Layer ReadLayer(Element element, const Box& page, const Definitions& definitions) {
    Layer layer{.id = element.attribute("id").value(), .page = page};
    if (element.attribute("data-box")) layer.box = BoxFrom(element, "data-box");
    if (element.attribute("data-pivot")) layer.pivot = Numbers<2>(element, "data-pivot");
    if (element.attribute("data-border")) layer.border = Numbers<4>(element, "data-border");
    layer.isHiddenInPreview = element.attribute("data-preview").value() == std::string_view("hide");
    // A zone keeps `svg` empty, which is what IsZone tests. Its data-box, read above, takes
    // precedence over the shape of the element.
    if (!element.attribute("data-zone")) {
        layer.svg = Isolate(element, page, definitions);
    } else if (!layer.box) {
        layer.box = ZoneOf(element);
    }
    return layer;
}

}  // namespace

Drawing ParseDrawing(std::string_view svg, std::string_view sharedSvg) {
    pugi::xml_document ownDocument, sharedDocument;
    const Element root = ParseSvg(ownDocument, svg);
    const Element shared =
        sharedSvg.empty() ? Element() : At("shared.svg", [&] { return ParseSvg(sharedDocument, sharedSvg); });
    const Definitions definitions(root, shared);

    // empty() asks whether the attribute is absent, not whether its value is blank, so
    // data-sheet="" also makes a sheet.
    Drawing drawing{.isSheet = !root.attribute("data-sheet").empty()};
    Names ids;
    for (Element element : root.children()) {
        if (!IsDrawn(element)) continue;
        const std::string id = element.attribute("id").value();
        if (id.empty()) Fail("a top-level <{}> has no id, so it would be in no sprite", element.name());
        if (!ids.insert(id).second) Fail("two layers have the id \"{}\"", id);
        // Read only once there is a layer, so a drawing without any needs no viewBox.
        const Box page = BoxFrom(root, "viewBox");
        drawing.layers.push_back(At("layer " + id, [&] { return ReadLayer(element, page, definitions); }));
    }
    return drawing;
}

}  // namespace Packer
