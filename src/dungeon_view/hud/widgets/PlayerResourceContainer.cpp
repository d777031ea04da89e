/*
 * Copies wallet amounts into the resource texts. Tickets and diamonds are written straight away as
 * plain numbers, while coins go through an animated counter: Refresh sets it and
 * RefreshAnimatedCount queues a new amount. Without user data or a wallet, Refresh shows zero.
 */
#include "dungeon_view/hud/widgets/PlayerResourceContainer.h"

#include <cstdio>
#include "gamedata/UserData.h"
#include "gamedata/user/items/UserWallet.h"
#include "gameplay/Binder.h"
#include "ui/SoundResource.h"
#include "ui/input/ButtonUtility.h"

namespace PlayerView {

namespace {
const GameLogic::UserWallet* Wallet() {
    const GameLogic::UserData* user = GameLogic::Binder::UserData();
    return user ? user->UserWallets : nullptr;
}
// Prints no decimals and no digit grouping: 1234567.0 gives "1234567". The value is rounded, not
// cut, so 9.7 gives "10".
std::string Plain(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}
} // namespace

void PlayerResourceContainer::RefreshCount(engine::Text* text, GameLogic::ResourceType type) {
    const GameLogic::UserWallet* wallet = Wallet();
    RefreshCount(text, wallet ? wallet->GetResourceAmount(type) : 0.0);
}

void PlayerResourceContainer::RefreshCount(engine::Text* text, double value) {
    if (text) text->SetText(Plain(value));
}

void PlayerResourceContainer::Refresh() {
    const GameLogic::UserWallet* wallet = Wallet();
    RefreshCount(_GoldTicketCount.Get(), GameLogic::ResourceType::GoldTicket);
    RefreshCount(_DiamondCount.Get(), wallet ? wallet->Diamond() : 0.0);
    InitializeAnimatedCount(_CoinAmount.Get(), wallet ? wallet->GetResourceAmount(GameLogic::ResourceType::Coin) : 0.0);
}

// The sound is subscribed after Refresh, so the listener added by this call is not yet there when
// the starting amount is set.
void PlayerResourceContainer::Initialize() {
    Refresh();
    if (AnimatedTextCounter* counter = _CoinAmount.Get())
        counter->OnChanged.Subscribe(
            [] { AppPlayerView::ButtonUtility::PlaySe(AppPlayerView::SoundResource::SE::No_24_CoinGet); });
}

void PlayerResourceContainer::InitializeAnimatedCount(AnimatedTextCounter* counter, double amount) {
    if (counter) counter->Set(amount, true, true);
}

void PlayerResourceContainer::RefreshAnimatedCount(AnimatedTextCounter* counter, double amount) {
    if (counter) counter->Queue(amount);
}

// Coins alone have an animated counter here; an amount of another type is ignored.
void PlayerResourceContainer::RefreshAnimatedCount(GameLogic::ResourceType type, double amount) {
    if (type == GameLogic::ResourceType::Coin) RefreshAnimatedCount(_CoinAmount.Get(), amount);
}

} // namespace PlayerView
