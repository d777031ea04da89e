/*
 * Runs a sprite request from local lookup to optional download to completion. Create starts the
 * request, Start tries GetSprite and, on a miss, asks the asset manager for the bundle;
 * OnBundleLoaded repeats the lookup, and each path ends in Complete, which updates the image and
 * calls back. Requests share one map from image to ticket, which decides who may change an image
 * when several overlap. Start must register its ticket before anything can reach Complete.
 */
#include "ui/sprites/SpriteAssetBundleDownloader.h"

#include <unordered_map>

#include "app/context/Binder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/formatting/CustomDebug.h"
#include "foundation/scene/LoadingIconCreator.h"
#include "server/content/IAssetManager.h"
#include "ui/sprites/SpriteLoader.h"
#include "ui/sprites/SpriteManager.h"

namespace AppPlayerView {
namespace {

// The newest request on each image: only it may change the image.
std::unordered_map<const engine::Image*, uint64_t>& Owners() {
    // The address serves only as a key and is not dereferenced through this map. Entries are
    // removed in Complete.
    static std::unordered_map<const engine::Image*, uint64_t> owners;
    return owners;
}
uint64_t NextTicket() {
    // Pre-increment makes the first ticket 1, which leaves 0 to mean a request that has not
    // started.
    static uint64_t last = 0;
    return ++last;
}

const engine::Color kMagenta{1, 0, 1, 1};
const engine::Color kRed{1, 0, 0, 1};

std::string Replace2(std::string text, std::string_view a, std::string_view b) {
    // Only the first "{0}" and the first "{1}" are replaced; a text without one of them ignores
    // that argument.
    if (auto p = text.find("{0}"); p != std::string::npos) text.replace(p, 3, a);
    if (auto p = text.find("{1}"); p != std::string::npos) text.replace(p, 3, b);
    return text;
}

} // namespace

void SpriteAssetBundleDownloader::Builder::Create() const {
    // The request must be owned by a shared_ptr before Start runs, since Start calls
    // shared_from_this. That is also why the constructor does not start it.
    auto request = std::make_shared<SpriteAssetBundleDownloader>(*this);
    request->Start();
}

SpriteAssetBundleDownloader::SpriteAssetBundleDownloader(Builder param) : m_param(std::move(param)) {}

std::shared_ptr<engine::Sprite> SpriteAssetBundleDownloader::GetSprite(Atlas atlas, const std::string& atlasSuffix,
                                                                       const std::string& spriteName, bool logMisses) {
    const std::string* table = SpriteManager::GetAtlasPath(atlas);
    if (!table) {
        CustomDebug::LogWarning(Replace2("対応するPathがDictionaryに存在しません {0}", AtlasName(atlas), ""), kMagenta);
        return nullptr;
    }
    // The suffix is joined with no separator, so it must bring its own "/" where the path needs
    // one.
    const std::string fullPath = *table + atlasSuffix;
    // Both lookups use the same path and cache; the bundle goes first, so its sprite wins when
    // both sources have the name.
    if (auto s = SpriteLoader::GetSpriteFromAssetBundle(fullPath, spriteName)) return s;
    if (auto s = SpriteLoader::GetSpriteFromResources(fullPath, spriteName)) return s;
    if (logMisses)
        engine::Log::Info(
            Replace2("ローカルにSpriteが存在しません AtlasPath:{0}, SpriteName:{1}", fullPath, spriteName));
    return nullptr;
}

bool SpriteAssetBundleDownloader::OwnsImage() const {
    const engine::Image* image = m_param.m_attachedImage.Get();
    if (!image) return false;
    auto it = Owners().find(image);
    // With tickets 5 and 6 on one image the map holds 6, so request 5 fails here. It still fails
    // after 6 has finished, because the entry is then gone.
    return it != Owners().end() && it->second == m_ticket;
}

void SpriteAssetBundleDownloader::Start() {
    m_ticket = NextTicket();
    if (engine::Image* image = m_param.m_attachedImage.Get()) Owners()[image] = m_ticket;
    const std::string* table = SpriteManager::GetAtlasPath(m_param.m_atlas);
    m_loadSprite = GetSprite(m_param.m_atlas, m_param.m_atlasSuffix, m_param.m_spriteName);
    // An atlas without a table path has nothing to download, so it ends at once with a null
    // sprite.
    if (m_loadSprite || !table) {
        Complete();
        return;
    }
    m_fullPath = *table + m_param.m_atlasSuffix;
    if (engine::Image* image = m_param.m_attachedImage.Get()) {
        // Hidden until Complete has a sprite to show, so the previous picture is not seen during
        // the download.
        image->SetEnabled(false);
        LoadingIconCreator::AttachLoadingUI(image);
    }
    App::IAssetManager* assets = App::Binder::AssetManager();
    if (!assets) {
        // Uses the failure path directly, so the callback still runs, here before Create returns.
        OnBundleLoaded(false);
        return;
    }
    // The pending callback alone keeps the request alive.
    auto self = shared_from_this();
    assets->AsyncLoadBundle(m_fullPath, [self](bool ok) { self->OnBundleLoaded(ok); });
}

void SpriteAssetBundleDownloader::OnBundleLoaded(bool ok) {
    if (ok)
        m_loadSprite = GetSprite(m_param.m_atlas, m_param.m_atlasSuffix, m_param.m_spriteName);
    else
        CustomDebug::Log(Replace2("Atlas画像が存在しない\npath: `{0}`\nname: `{1}`", m_fullPath, m_param.m_spriteName),
                         kRed);
    if (!m_loadSprite)
        engine::Log::Error(Replace2("画像取れなかった\npath: `{0}`\nname: `{1}`", m_fullPath, m_param.m_spriteName));
    Complete();
}

void SpriteAssetBundleDownloader::Complete() {
    // A destroyed image, or one a newer request has taken over, is left alone.
    engine::Image* image = m_param.m_attachedImage.Get();
    if (image && OwnsImage()) {
        // Erased before the callback below, so that a new request started there on the same image
        // keeps its own entry.
        Owners().erase(image);
        if (m_loadSprite) {
            image->SetEnabled(true);
            if (engine::GameObject* spinner = LoadingIconCreator::SearchLoadingUI(image))
                engine::GameObject::Destroy(spinner);
            image->SetSprite(m_loadSprite);
            // Must follow SetSprite, because the native size comes from the sprite just assigned.
            if (m_param.m_isSetNativeSize) image->SetNativeSize();
        }
    } else if (!image && m_ticket != 0) {
        // The image is gone: forget its entry if it still names this request.
        for (auto it = Owners().begin(); it != Owners().end();)
            it = it->second == m_ticket ? Owners().erase(it) : std::next(it);
    }
    // Outside the ownership test: superseded requests and requests without an image report their
    // result too.
    if (m_param.m_onFinish) m_param.m_onFinish(m_loadSprite);
}

} // namespace AppPlayerView
