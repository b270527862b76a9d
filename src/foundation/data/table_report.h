#pragma once

#include <set>
#include <string>
#include <vector>
#include "engine/core/format.h"
#include "engine/render/sprite.h"
#include "foundation/data/data_manager.h"

namespace Purrlane {

/// Collects what the table rules find, each problem under the file and row being looked at.
class TableReport {
public:
    explicit TableReport(DataManager& data) : _data(data) {}

    /// Runs `check` on each row. Until the next call, problems belong to that table.
    template <class T, class Check>
    void Each(const DataProvider<T>& table, const std::string& blobName, Check check) {
        At(blobName);
        for (const auto& row : table.Items) {
            _row = row->ID;
            check(*row);
        }
        _row.clear();
    }

    void At(const std::string& blobName, std::string row = {}) {
        _file = DataManager::AssetOf(_data->ResourcePathOf(blobName));
        _row = std::move(row);
    }

    template <class... Args>
    void Need(bool holds, std::string_view problem, const Args&... args) {
        if (!holds) Problems.push_back(_file + (_row.empty() ? "" : ", row " + _row) + ": " + Format(problem, args...));
    }
    template <class... Keys>
    void NeedTexts(const Keys&... keys) {
        (Need(_data->LocalisedStringsFallback.contains(keys), "no English text \"{0}\"", keys), ...);
    }
    void NeedSprite(const std::string& address) { Need(Sprite::Exists(address), "no sprite \"{0}\"", address); }
    template <class T>
    void NeedRow(const DataProvider<T>& table, std::string_view id) {
        Need(table.ContainsID(id), "needs a row \"{0}\", which is missing", id);
    }

    std::vector<std::string> Problems;

private:
    Ref<DataManager> _data;
    std::string _file;
    std::string _row;
};

void CheckCatTables(const DataManager& data, TableReport& report);
void CheckCustomerTables(const DataManager& data, TableReport& report);
/// The tutorial, the daily goal templates and the tutorial marks.
void CheckGoalTables(const DataManager& data, TableReport& report);
void CheckLayoutTables(const DataManager& data, TableReport& report);
/// Every goal that a card can show has a help page, and every page a picture for each tip.
void CheckGoalHelp(const DataManager& data, TableReport& report);
/// The shelf of other games and the achievements.
void CheckOutsideTables(const DataManager& data, TableReport& report);
/// The animations, skins and sprites that the code asks of the art.
void CheckArt(DataManager& data, TableReport& report);

}  // namespace Purrlane
