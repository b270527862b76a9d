/*
 * Flattens the node tree into a sorted list of items, then draws that list or searches it for what
 * lies under a point. Collect must come first: it walks active nodes depth first, and each node
 * hands a copy of its context (key, alpha, mask, touches) to its children. Draw goes through the
 * items from back to front and opens and closes masks as they change; NodesAt goes the other way.
 */
#include "engine/render/stage.h"

#include "engine/core/log.h"
#include "engine/render/debug_lines.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

constexpr float Far = 1e5f;

void DrawOne(DrawList& list, Renderer& picture, float alpha) {
    list.SetTransform(picture.GetNode().LocalToWorld());
    list.SetAlpha(alpha);
    list.SetAdditive(picture.IsAdditive);
    Guard([&] { picture.Draw(list); });
}

}  // namespace

void Stage::Collect(Ref<Node> root) {
    _items.clear();
    _masks.clear();
    for (const Ref<Node>& top : root ? std::vector{root} : Scenes::AllRoots()) Walk(*top, {});

    // Each key is paired with its index, so equal keys keep the order of the walk. The sorted copy
    // is swapped in, which leaves both vectors their memory for the next frame.
    _order.clear();
    for (const Item& item : _items) _order.emplace_back(item.In.Key, _order.size());
    if (std::ranges::is_sorted(_order)) return;
    std::ranges::sort(_order);
    _sorted.clear();
    for (const auto& [key, index] : _order) _sorted.push_back(_items[index]);
    _items.swap(_sorted);
}

void Stage::Walk(const Node& node, Context context) {
    if (!node.IsActiveInHierarchy()) return;
    const std::size_t firstItem = _items.size(), firstMask = _masks.size();
    // Components change this call's own copy through Here() and AddMask, so siblings of the node
    // see nothing of it.
    _here = &context;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        if (Component& component = node.ComponentAt(i); component.IsActiveAndEnabled()) component.EnterStage(*this);
    }
    // Done only after all components have entered, so that a change to the context also reaches
    // items added before it.
    for (Item& item : std::span(_items).subspan(firstItem)) {
        item.In = context;
        item.In.Key = item.Source->KeyWithin(context.Key);
    }
    // The node's own items have their context by now, so its mask cuts only the descendants.
    if (_masks.size() > firstMask) context.Mask = static_cast<int>(_masks.size()) - 1;
    const std::size_t ownItems = _items.size() - firstItem;
    for (int i = 0; i < node.ChildCount(); ++i) Walk(node.Child(i), context);

    // Taken anew after the children, whose items may have moved the vector's memory. The node's
    // own items come first in it, so a picture on the node itself goes before one below.
    const auto below = std::span(_items).subspan(firstItem);
    for (Item& item : below.first(ownItems)) {
        if (item.Picture || item.Source->HasOwnSorting()) continue;
        const auto picture = std::ranges::find_if(below, &Item::Picture);
        if (picture != below.end()) item.In.Key = picture->In.Key;
    }
}

void Stage::AddMask(const Rect& worldRect, Renderer* shape) {
    // Each clip is already cut by those around it, so one look-up gives the whole visible
    // rectangle.
    _masks.push_back({worldRect.Intersection(ClipOf(_here->Mask)), shape, _here->Mask});
}

Rect Stage::ClipOf(int mask) const {
    return mask == None ? Rect{Vec2(-Far), Vec2(Far)} : _masks[mask].Clip;
}

Rect Stage::ClipOf(const Item& item) const {
    return ClipOf(item.In.Mask);
}

void Stage::Draw(DrawList& list, bool withCanvases, bool withDebugLines) {
    int mask = None;
    const auto drawDebugLines = [&] {
        if (!std::exchange(withDebugLines, false)) return;
        // Debug lines belong to no mask, so the open ones are closed first; with mask back at
        // None, the next item opens its own again.
        SwitchMask(list, std::exchange(mask, None), None);
        DebugLines::AddTo(list);
    };
    for (const Item& item : _items) {
        if (!item.Picture || item.In.Alpha <= 0 || (item.In.IsInCanvas && !withCanvases)) continue;
        if (item.In.IsInCanvas) drawDebugLines();
        if (item.In.Mask != mask) SwitchMask(list, std::exchange(mask, item.In.Mask), item.In.Mask);
        const int firstVertex = static_cast<int>(list.Vertices.size());
        DrawOne(list, *item.Picture, item.In.Alpha);
        if (list.KeepsSources) {
            list.Sources.push_back(
                {&item.Picture->GetNode(), firstVertex, static_cast<int>(list.Vertices.size()) - firstVertex});
        }
    }
    SwitchMask(list, mask, None);
    // Does its work only if no canvas item came before; the exchange lets the lines through once.
    drawDebugLines();
    list.Gather();
}

// An inner mask always has a higher index than those around it.
void Stage::SwitchMask(DrawList& list, int from, int to) const {
    // Closes masks outwards and opens them inwards, by way of the one they share. With 1 and 2
    // both inside 0, going from 1 to 2 closes 1, returns to the clip of 0, and opens 2.
    if (from > to) {
        if (Renderer* shape = _masks[from].Shape) {
            list.SetClip(ClipOf(from));
            list.Add(DrawList::Command::BeginShape);
            const Color color = shape->GetColor();
            // The shape is drawn in white at alpha 1 so that its own tint stays out of the mask,
            // and then gets its colour back.
            shape->SetColor(Color::White());
            DrawOne(list, *shape, 1);
            shape->SetColor(color);
            list.Add(DrawList::Command::EndMasked);
        }
        return SwitchMask(list, _masks[from].Outer, to);
    }
    if (from < to) SwitchMask(list, from, _masks[to].Outer);
    list.SetClip(ClipOf(to));
    if (from < to && _masks[to].Shape) list.Add(DrawList::Command::BeginMasked);
}

std::vector<Ref<Node>> Stage::NodesAt(Vec2 worldPoint) const {
    std::vector<Ref<Node>> nodes;
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        // Only the masks' rectangles count here; a mask's shape does not stop a touch.
        if (item->Target && item->In.TakesTouches && ClipOf(*item).Contains(worldPoint) &&
            item->Target->IsAt(worldPoint)) {
            nodes.emplace_back(item->Source->GetNode());
        }
    }
    return nodes;
}

}  // namespace Engine
