#pragma once

#include "engine/core/container.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class AnalyticsManager;

/// A small label of the café's screen, in its child "Text", that says when this build sends no analytics.
class AnalyticInfo : public Component {
public:
    static constexpr const char* OffText = "Analytics: Off";

protected:
    void Awake() override;
    void Start() override;

private:
    Inject<AnalyticsManager> _analyticsManager;
};

}  // namespace Purrlane
