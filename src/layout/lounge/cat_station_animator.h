#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/rig/rig.h"
#include "simulation/animation/renderer_base.h"

namespace Purrlane {

class BehaviourBase;
class CatAI;
class CatStationBehaviour;
enum class AudioEvent : std::int32_t;
struct CatInstance;
struct CatStationInstance;

/// Draws one lounge station and plays the little scene of the cat at the front of its queue: the station's skeleton
/// (or its plain sprite), the spots where the cat is put, and the cat's routine there. The station's AI runs the
/// routine as one of its tasks for as long as the cat's turn lasts, and calls the stop when the turn ends. This base
/// serves a station that has no scene of its own: its cat only waits while the queue is not empty.
class CatStationAnimator : public RendererBase {
public:
    void Fields(Archive& archive) override;

    /// Stations never tint, not even when selected.
    void SetRendererTint(Color colour) override {}
    void ResetRendererTint() override {}

    /// Finds what draws the station, then sorts it where the station stands.
    virtual void SetupSkeleton();
    /// What the cat does at the station, until the AI stops it. Sub-steps are awaited directly, so that they pause
    /// and stop with the AI's task; the animator's own object is hidden while the café is shown.
    virtual Routine RunCatInteraction(std::shared_ptr<CatInstance> cat);
    /// Puts the station back to rest.
    virtual void StopCatInteraction();
    /// The station's resting look.
    virtual void StartIdleAnimation();
    /// The sound of the station being selected; `NONE` plays nothing.
    virtual AudioEvent GetAudioEventForSelected() const;

    /// Keeps the station and its record, then the skeleton, the sort and the resting look.
    void Setup(Ref<CatStationBehaviour> catStationBehaviour);
    /// Sorts every layer at the station's position moved by `offset`: lower and further left draws in front.
    void RefreshStationRenderOrder(Vec2 offset);
    /// Where the playing cat's ear, body and head are stacked.
    int GetSortingOrderForCat() const;
    int LastCalculatedSortingOrder() const { return _lastCalculatedSortingOrder; }

    Ref<Rig> SkeletonView;
    /// Where the playing cat is put: 0 is the main spot; the cat tree adds 1 (inside) and 2 (roof).
    std::vector<Ref<Node>> InteractingCatAnchors;
    /// How far in front of the station the playing cat is drawn.
    int InteractingCatSortingOrderOffset = 0;
    /// Set when a cat's turn began while the lounge was not shown; the station starts the routine on its way back.
    bool WaitingToStartAnimation = false;

protected:
    /// Re-sorts with the station's own rule when something marks the order dirty.
    void Update() override;
    /// After each sort, for what a kind draws beside its layers.
    virtual void OnStationRenderOrderRefreshed() {}

    // The station's own skeleton, track 0.
    void PlayStation(const std::string& animation, bool loops);
    void QueueStation(const std::string& animation, bool loops);

    // The cat, puppeted through its mind. A cat without a body or a mind is left alone.
    static Ref<BehaviourBase> BodyOf(const std::shared_ptr<CatInstance>& cat);
    static Ref<CatAI> MindOf(const std::shared_ptr<CatInstance>& cat);
    /// The anchor's place in the world, or the animator's own place when the scene lacks that anchor.
    Vec2 AnchorPosition(std::size_t anchor) const;
    void PutCatAt(const std::shared_ptr<CatInstance>& cat, Vec2 position) const;
    void PutCatAtAnchor(const std::shared_ptr<CatInstance>& cat, std::size_t anchor) const;
    static Vec2 CatPosition(const std::shared_ptr<CatInstance>& cat);
    static void FaceCat(const std::shared_ptr<CatInstance>& cat, bool faceLeft);
    static void PlayCat(const std::shared_ptr<CatInstance>& cat, const std::string& animation, bool loops);
    static void QueueCat(const std::shared_ptr<CatInstance>& cat, const std::string& animation);
    /// Plays it once and answers its length in game seconds (0 for a cat without a mind).
    static float PlayCatOnce(const std::shared_ptr<CatInstance>& cat, const std::string& animation);
    /// Waits a frame at a time while the station's queue holds a cat.
    Routine WaitWhileQueued();

    /// The skeleton's mesh renderers and their sorting orders as authored, kept as offsets.
    std::vector<Ref<Renderer>> _renderLayers;
    std::vector<int> _renderLayerOffsets;
    std::shared_ptr<CatStationInstance> _catStationInstance;
    Ref<CatStationBehaviour> _catStationBehaviour;
    int _lastCalculatedSortingOrder = 0;

private:
    void CollectRenderLayers();
    /// The station's place, or the animator's own before `Setup`.
    Vec2 StationPosition() const;

    bool _layersCollected = false;
    Vec2 _lastOffset{};
};

}  // namespace Purrlane
