#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

/// All that can be seen or touched at one moment, back to front. It holds plain pointers, so it must be used up before
/// any game code runs.
class Stage {
public:
    static constexpr int None = -1;

    /// What a node hands down to its descendants.
    struct Context {
        SortKey Key;
        float Alpha = 1;
        /// An index into the masks.
        int Mask = None;
        bool TakesTouches = true;
        bool IsInCanvas = false;
    };
    struct Item {
        Sorted* Source;
        Renderer* Picture;
        const Touchable* Target;
        Context In;
    };

    /// Of every scene, or of one subtree.
    void Collect(Ref<Node> root = {});
    const std::vector<Item>& Items() const { return _items; }
    /// With `withDebugLines`, this frame's debug lines go over the world and below the first canvas.
    void Draw(DrawList& list, bool withCanvases = true, bool withDebugLines = false);
    /// The nodes that can be touched at that point, the frontmost first.
    std::vector<Ref<Node>> NodesAt(Vec2 worldPoint) const;
    /// What the item's masks leave of the world.
    Rect ClipOf(const Item& item) const;

    // For `Component::EnterStage`.
    void Add(Sorted& source, Renderer* picture, const Touchable* target) {
        _items.push_back({&source, picture, target});
    }
    /// Unless it is sorted itself, it takes the place of the first picture on or below its node.
    void AddCollider(Sorted& source, const Touchable& target) { Add(source, nullptr, &target); }
    /// Applies to all of the node's components, and to its descendants.
    Context& Here() { return *_here; }
    /// Applies to the descendants. Without a shape, the rectangle alone cuts.
    void AddMask(const Rect& worldRect, Renderer* shape);

private:
    struct Mask {
        Rect Clip;
        Renderer* Shape;
        int Outer;
    };

    void Walk(const Node& node, Context context);
    void SwitchMask(DrawList& list, int from, int to) const;
    Rect ClipOf(int mask) const;

    std::vector<Item> _items;
    std::vector<Mask> _masks;
    Context* _here = nullptr;
    // Kept, so that a frame allocates nothing.
    std::vector<std::pair<SortKey, int>> _order;
    std::vector<Item> _sorted;
};

}  // namespace Engine
