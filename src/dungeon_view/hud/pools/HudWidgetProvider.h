#pragma once
#include <memory>
#include <string>

#include "app/context/Binder.h"
#include "engine/GameObject.h"
#include "foundation/pools/IInstanceProvider.h"
#include "foundation/scene/SceneObjectProvider.h"

namespace PlayerView {

// Makes one kind of pooled HUD widget from its template under the persistent object root: the
// widget is the template's component of type T (added when the template lacks it), handed out
// inactive.
template <class T> class HudWidgetProvider : public IInstanceProvider<T> {
public:
    HudWidgetProvider(std::string resourcePath, int layer)
        : m_gop(std::move(resourcePath), App::Binder::PersistentObjectRootTm(), layer) {}

    std::shared_ptr<T> instantiate() override {
        std::shared_ptr<engine::GameObject> object = m_gop.instantiate();
        if (!object) return nullptr;
        if (!object->transform()->parent()) engine::GameObject::DontDestroyOnLoad(object.get());
        T* widget = object->template GetComponent<T>();
        if (!widget) widget = object->template AddComponent<T>();
        object->SetActive(false);
        return std::static_pointer_cast<T>(widget->shared_from_this());
    }
    void onReset() override { m_gop.onReset(); }
    void onReturn(T* widget) override { m_gop.onReturn(ObjectOf(widget)); }
    void onDestroy(T* widget) override { m_gop.onDestroy(ObjectOf(widget)); }

private:
    // A widget whose object is gone already (destroyed with the HUD) is not touched.
    static engine::GameObject* ObjectOf(T* widget) {
        return widget && !widget->IsDestroyed() ? widget->gameObject() : nullptr;
    }
    App::SceneObjectProvider m_gop;
};

} // namespace PlayerView
