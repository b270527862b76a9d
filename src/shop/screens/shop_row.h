#pragma once

#include "engine/core/date_time.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/widgets/stacked_rows_layout.h"

namespace Engine {
class Text;
}

namespace Purrlane {

class LocalizedText;
class ShopUIController;
class TimeManager;

/// One row of shop cards, with its section's title and, for daily and timed offers, a countdown. A row whose
/// countdown runs out while the shop shows asks for a fresh shop.
class ShopRow : public StackedRowsLayoutElement {
public:
    /// The stacker's row factory, bound to this row's template.
    using Factory = ShopRowFactory;
    /// Where the title goes once a countdown shares the top of the row.
    static constexpr Vec2 TITLE_LEFT_ALIGNED_SPACING{-10, 25};
    static constexpr float TextUpdateSeconds = 1;

    void SetLocalisedTitle(const std::string& key);
    void AddTimer(DateTime expiryTime);
    bool IsTitleVisible() const;
    void SetTitleVisible(bool visible);
    bool HasTimer() const;
    DateTime ExpiryTime() const { return _expiryTime; }

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateCountdownText();

    Ref<Node> _title;
    Ref<Node> _countdown;
    Ref<Text> _countdownText;
    Ref<LocalizedText> _localizedTitleText;
    float _timeSinceLastTextUpdate = 0;
    DateTime _expiryTime;

    Inject<TimeManager> _timeManager{IfBound};
    Inject<ShopUIController> _shopUIController{IfBound};
};

}  // namespace Purrlane
