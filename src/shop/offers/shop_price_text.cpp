/*
 * Works out how a struck-through old price is rounded and written, and whether it can stand beside
 * the store's own price text. The rounded whole number from the first step is meant to go into the
 * second, which gives none when the currencies differ. The decimal text for reports is apart from
 * both.
 */
#include "shop/offers/shop_price_text.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/lib/math_extensions.h"

namespace Purrlane {

namespace {

constexpr int RoundFrom = 50;
constexpr int FineStepUpTo = 129;
constexpr int FineStep = 5;
constexpr int CoarseStep = 10;
/// What a locale without a currency of its own writes.
constexpr std::string_view GenericCurrencySign = "\u00a4";

}  // namespace

int RoundOldPrice(int oldPrice) {
    if (oldPrice < RoundFrom) return oldPrice;
    return Quillmoor::MathExtensions::RoundIntByStep(oldPrice, oldPrice <= FineStepUpTo ? FineStep : CoarseStep);
}

std::optional<std::string> OldPriceText(int oldPrice, const std::string& storePriceText) {
    std::string text = Engine::ToString(oldPrice, "C");
    const auto names = Engine::GetNumberLocaleNames();
    std::string symbol = names.CurrencySymbol;
    // With the generic sign and a store text of "$4.99", the old price is rewritten with "$" and
    // so passes the check below.
    if (symbol == GenericCurrencySign && storePriceText.starts_with("$")) {
        text = Engine::Strings::Replace(text, GenericCurrencySign, "$");
        symbol = "$";
    }
    // Without a symbol or a store text there is nothing to compare, so either one being empty
    // gives none.
    if (!storePriceText.empty() && !symbol.empty() && Engine::Strings::Contains(storePriceText, symbol)) return text;
    Engine::Log::Info(
        "GetLocalisedOldValueStringForShopPack: String didn't contain currency symbol so not displaying: {0}, {1}, "
        "{2}, {3}, {4}",
        text, storePriceText, symbol, names.ThreeLetterLanguage, names.TwoLetterLanguage);
    return std::nullopt;
}

std::string FormatDecimal(double price) {
    return Engine::ToString(price, "0.00");
}

}  // namespace Purrlane
