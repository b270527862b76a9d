/*
 * Compares the English texts with the notice families that the push notification manager declares.
 * It first builds each expected key with its placeholder count, then checks that every expected
 * text exists and fits, and last walks all texts for notice keys that no family covers.
 */
#include "services/notifications/notification_checks.h"

#include <algorithm>
#include <map>

#include "engine/core/format.h"
#include "foundation/data/table_report.h"
#include "services/notifications/push_notification_manager.h"

namespace Purrlane {
namespace {

constexpr std::string_view Prefix = "NOTIFICATION_";
constexpr int MostPlaceholders = 10;

bool Mentions(const std::string& text, int placeholder) {
    // Doubled braces stand for literal ones, so placeholder 3 is searched for as "{3}".
    return text.find(Format("{{{0}}}", placeholder)) != std::string::npos;
}

}  // namespace

void CheckNotificationTexts(const DataManager& data, TableReport& report) {
    const DataManager::Texts& texts = data.LocalisedStringsFallback;
    report.At("LocalizationData/English");
    report.NeedTexts(std::string("ANDROID_NOTIFICATION_TITLE"));
    std::map<std::string, int> placeholders;
    for (const auto& family : PushNotificationManager::KeyFamilies()) {
        // Numbers start at 1 and are padded to three digits, exactly as the manager builds its own
        // keys; the two must change together.
        for (int number = 1; number <= family.Count; ++number)
            placeholders[Format("{0}{1:D3}", family.Prefix, number)] = family.Placeholders;
    }
    for (const auto& [key, count] : placeholders) {
        report.At("LocalizationData/English", key);
        const auto text = texts.find(key);
        report.Need(text != texts.end(), "no English text for this notice");
        if (text == texts.end()) continue;
        for (int placeholder = 0; placeholder < MostPlaceholders; ++placeholder) {
            // Checked both ways: with a count of 1 the text must contain {0} and must not contain
            // {1} to {9}.
            report.Need(Mentions(text->second, placeholder) == (placeholder < count),
                        placeholder < count ? "must fill in {{{0}}}" : "has no {{{0}}} to fill in", placeholder);
        }
    }
    // A text past a family's last number would never be drawn.
    for (const auto& [key, text] : std::map(texts.begin(), texts.end())) {
        report.At("LocalizationData/English", key);
        // With a family of 7, a text numbered 008 is reported here.
        report.Need(!key.starts_with(Prefix) || placeholders.contains(key), "belongs to no family of notices");
    }
}

}  // namespace Purrlane
