#pragma once

#include "engine/core/enum.h"
#include "server/database.h"

namespace Backend {

// What the server's keeper can set. The three limits are build numbers, the same for every store.
NAMED_ENUM(Setting, Maintenance, Version, MinBuild, RecommendedBuild, MaxAnalyticsBuild);

namespace Settings {

int Get(Database& db, Setting setting);
void Set(Database& db, Setting setting, int value);

}  // namespace Settings
}  // namespace Backend
