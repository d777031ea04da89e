#pragma once
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "ui/sprites/Atlas.h"
#include "ui/sprites/SpriteEvents.h"

namespace AppPlayerView {

// One request that fills an image with a named atlas sprite: the cache, a downloaded bundle,
// the built-in resources, else the atlas bundle is downloaded while a spinner covers the image.
// The newest request on an image owns it: an older one still calls back but leaves the image
// alone. A destroyed image is never touched.
class SpriteAssetBundleDownloader : public std::enable_shared_from_this<SpriteAssetBundleDownloader> {
public:
    class Builder {
    public:
        Builder(Atlas atlas, std::string spriteName) : m_atlas(atlas), m_spriteName(std::move(spriteName)) {}

        Atlas atlas() const { return m_atlas; }
        const std::string& SpriteName() const { return m_spriteName; }
        const std::string& AtlasSuffix() const { return m_atlasSuffix; }
        engine::Image* AttachedImage() const { return m_attachedImage.Get(); }
        const SpriteEvents::OnFinishLoadSprite& OnFinish() const { return m_onFinish; }
        bool IsSetNativeSize() const { return m_isSetNativeSize; }

        Builder& SetAtlasSuffix(std::string suffix) {
            m_atlasSuffix = std::move(suffix);
            return *this;
        }
        Builder& SetOnFinish(SpriteEvents::OnFinishLoadSprite onFinish) {
            m_onFinish = std::move(onFinish);
            return *this;
        }
        Builder& SetAttachedImage(engine::Image* image) {
            m_attachedImage = image;
            return *this;
        }
        Builder& SetIsSetNativeSize(bool value) {
            m_isSetNativeSize = value;
            return *this;
        }
        // Makes the request and starts it at once; a sprite at hand completes it inside this call.
        void Create() const;

    private:
        friend class SpriteAssetBundleDownloader;
        Atlas m_atlas;
        std::string m_spriteName;
        std::string m_atlasSuffix;
        engine::Ref<engine::Image> m_attachedImage;
        SpriteEvents::OnFinishLoadSprite m_onFinish;
        bool m_isSetNativeSize = false;
    };

    explicit SpriteAssetBundleDownloader(Builder param);

    const Builder& mParam() const { return m_param; }
    const std::shared_ptr<engine::Sprite>& mLoadSprite() const { return m_loadSprite; }

    // Looks the sprite up without loading a bundle over the network: the atlas's table path
    // plus the suffix, through the bundle cache and then the built-in resources.
    static std::shared_ptr<engine::Sprite> GetSprite(Atlas atlas, const std::string& atlasSuffix,
                                                     const std::string& spriteName, bool logMisses = true);

private:
    void Start();
    void OnBundleLoaded(bool ok);
    void Complete();
    bool OwnsImage() const;

    Builder m_param;
    std::shared_ptr<engine::Sprite> m_loadSprite;
    std::string m_fullPath;
    uint64_t m_ticket = 0;
};

} // namespace AppPlayerView
