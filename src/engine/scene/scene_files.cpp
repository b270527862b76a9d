/*
 * Turns a scene or template file into a finished list of node trees and keeps the result. Get
 * copies the file's source, fills in its parameters, expands templates from the innermost
 * outwards, lays each node's own fields, overrides and children over them, and works in theme
 * styles last, when the merging is done. Library is the shared state: it holds each source and the
 * list expanded from it. Failures travel as JsonError and gain names on the way out.
 */
#include "engine/scene/scene_files.h"

#include <algorithm>
#include <map>

#include "engine/core/assets.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/core/strings.h"

namespace Engine::SceneFiles {
namespace {

// Counts templates within templates, not children: 16 nested includes work and the 17th throws.
constexpr int MaxTemplateDepth = 16;

struct Library : Object {
    struct File {
        std::string Asset;
        // Null until Read first needs it, so an unused file is listed but not loaded.
        Json Source;
        std::shared_ptr<const Json> Expanded;
    };

    Library() {
        for (const std::string& path : Assets::ListJson("scenes")) {
            // Files are known by bare name whatever their folder, so "ui/Button" becomes "Button"
            // and a second one is an error. Without a slash, npos + 1 is 0 and the whole path is
            // kept.
            const std::string name = path.substr(path.rfind('/') + 1);
            if (Files.contains(name)) throw JsonError(Format("There are two scene files named \"{0}\"", name));
            Files[name].Asset = "scenes/" + path + ".json";
        }
    }

    File& Read(const std::string& name) {
        const auto entry = Files.find(name);
        if (entry == Files.end()) throw JsonError(Format("there is no scene or template \"{0}\"", name));
        if (entry->second.Source.IsNull()) entry->second.Source = Assets::ReadJson(entry->second.Asset);
        return entry->second;
    }

    std::map<std::string, File> Files;
};

Json Take(Json& object, std::string_view name) {
    Json value = object[name];
    object.Remove(name);
    return value;
}

// Replaces a string only if all of it is "$" and a parameter name, and by a value of any kind:
// with size = [4, 2], "$size" becomes the array. Unknown names stay as they are, and a value put
// in is not searched again.
void Substitute(Json& json, const Json& parameters) {
    if (json.IsString() && json.AsString().starts_with('$')) {
        if (const Json* value = parameters.Find(std::string_view(json.AsString()).substr(1))) json = *value;
    } else if (json.IsArray()) {
        for (Json& element : json.AsArray()) Substitute(element, parameters);
    } else if (json.IsObject()) {
        for (Json::Member& member : json.AsObject()) Substitute(member.Value, parameters);
    }
}

Json ReadWith(const std::string& name, const Json& arguments) {
    // A copy, since the kept source must serve the next use with other arguments.
    Json file = Runtime::Get<Library>().Read(name).Source;
    Json parameters = Take(file, "parameters");
    if (!arguments.IsNull()) {
        for (const auto& [parameter, value] : arguments.AsObject()) {
            if (!parameters.Find(parameter)) throw JsonError(Format("{0} has no parameter \"{1}\"", name, parameter));
            parameters.Set(parameter, value);
        }
    }
    if (!parameters.IsNull()) Substitute(file, parameters);
    if (!file.Find("name") && !file.Find("roots")) file.Set("name", name);
    return file;
}

// Looks through all direct children before going deeper, so a child beats a grandchild of the same
// name. The pointer leads into the tree itself, for changing it in place.
Json* FindChild(Json& node, std::string_view name, bool inDepth) {
    Json* children = node.Find("children");
    if (!children) return nullptr;
    for (Json& child : children->AsArray()) {
        if (child["name"].IsString() && child["name"].AsString() == name) return &child;
    }
    for (Json& child : children->AsArray()) {
        if (Json* found = inDepth ? FindChild(child, name, true) : nullptr) return found;
    }
    return nullptr;
}

Json Expand(Json node, int depth);

// Lays `changes` over an expanded node: values replace, components merge and children are appended.
void Apply(Json& node, Json changes, int depth) {
    // Both are taken out first, or the merge would treat them as plain fields.
    const Json overrides = Take(changes, "overrides");
    const Json children = Take(changes, "children");
    node.Merge(changes);
    if (!overrides.IsNull()) {
        for (const auto& [path, change] : overrides.AsObject()) {
            Json* target = &node;
            for (const std::string& step : Strings::Split(path, '/')) {
                // Only the first step searches the whole subtree: "Panel/Title" finds Panel at any
                // depth, then Title among its direct children.
                target = FindChild(*target, step, target == &node);
                if (!target) throw JsonError(Format("there is no \"{0}\" to override", path));
            }
            Apply(*target, change, depth);
        }
    }
    // The node's own children come last, so the overrides above reach only what the template
    // brought.
    if (children.IsNull()) return;
    if (!node.Find("children")) node.Set("children", Json::Array());
    for (const Json& child : children.AsArray()) node.Find("children")->AsArray().push_back(Expand(child, depth));
}

Json Expand(Json node, int depth) {
    const Json name = node["name"];
    try {
        node.AsObject();
        Json result = Json::Object();
        if (const Json base = Take(node, "template"); !base.IsNull()) {
            if (depth == MaxTemplateDepth) throw JsonError("a template includes itself");
            result = Expand(ReadWith(base.AsString(), Take(node, "with")), depth + 1);
        }
        Apply(result, std::move(node), depth);
        return result;
    } catch (const JsonError& error) {
        if (!name.IsString()) throw;
        // Each named level puts its name in front, so the message reads as a path down the tree.
        throw JsonError(Format("{0}: {1}", name.AsString(), error.what()));
    }
}

Json WithStyle(Json fields) {
    const Json style = Take(fields, "style");
    if (style.IsNull()) return fields;
    const Json* base = Assets::Theme()["styles"].Find(style.AsString());
    if (!base) throw JsonError(Format("there is no style \"{0}\"", style.AsString()));
    // A style may build on another, so the base is resolved first and the fields go on top: a
    // style of size 20 under fields of size 30 gives 30.
    Json styled = WithStyle(*base);
    styled.Merge(fields);
    return styled;
}

void ApplyStyles(Json& node) {
    if (Json* components = node.Find("components")) {
        // A component still null after the merging is dropped before WithStyle would look for
        // fields in it.
        std::erase_if(components->AsObject(), [](const Json::Member& member) { return member.Value.IsNull(); });
        for (Json::Member& member : components->AsObject()) member.Value = WithStyle(std::move(member.Value));
    }
    if (Json* children = node.Find("children")) std::ranges::for_each(children->AsArray(), ApplyStyles);
}

}  // namespace

std::shared_ptr<const Json> Get(const std::string& name) {
    Library::File& file = Runtime::Get<Library>().Read(name);
    if (file.Expanded) return file.Expanded;
    try {
        const Json source = ReadWith(name, {});
        Json::Array roots = source.Find("roots") ? source["roots"].AsArray() : Json::Array(1, source);
        for (Json& root : roots) ApplyStyles(root = Expand(root, 0));
        return file.Expanded = std::make_shared<const Json>(std::move(roots));
    } catch (const JsonError& error) {
        throw JsonError(Format("{0}.json: {1}", name, error.what()));
    }
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, file] : Runtime::Get<Library>().Files) names.push_back(name);
    return names;
}

bool Exists(const std::string& name) {
    return Runtime::Get<Library>().Files.contains(name);
}

void Define(const std::string& name, std::string_view json) {
    // Replaces the whole entry, expanded list included. Lists already expanded from other files
    // that use this one are not renewed, so define a template before the first Get of its users.
    Runtime::Get<Library>().Files[name] = {.Source = Json::Parse(json)};
}

}  // namespace Engine::SceneFiles
