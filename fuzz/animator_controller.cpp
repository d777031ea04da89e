// Animator controller data and sprite atlas indexes from untrusted text: a clean refusal or a
// usable asset, never a crash; an atlas that loads writes an index that loads the same.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/ui/core/SpriteAtlas.h"

// Two controllers and one atlas index. The controllers include edge values: a state of length 0, a
// negative speed and a hash at the 32-bit maximum.
std::vector<std::string> FuzzSeeds() {
    return {
        R"({"Parameters":[{"Name":"T","Type":"Trigger"}],"Layers":[{"Name":"Base Layer","DefaultState":"Idle",
            "States":[{"Name":"Idle","Length":1,"Loop":true,"Events":[{"Time":0.5,"Function":"F","Parameter":"p"}],
            "Transitions":[{"To":"Hit","HasExitTime":false,"Duration":0.1,"Conditions":[{"Parameter":"T"}]}]},
            {"Name":"Hit","Length":0,"Transitions":[{"To":"Idle","ExitTime":1}]}]}]})",
        R"({"Atlas":"common","Texture":"common.png","Width":64,"Height":32,"PixelsPerUnit":100,
            "Sprites":[{"Name":"a","X":0,"Y":0,"W":32,"H":32},{"Name":"b","X":32,"Y":0,"W":32,"H":32}]})",
        R"({"Layers":[{"Name":"L","States":[{"Name":"A","Hash":4294967295,"Speed":-2,"Length":0.001}]}]})",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    // The bytes have no terminating zero, so the length travels with the view. Both readers below
    // get the same text.
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto controller = engine::AnimatorController::FromJson(text, "fuzz")) {
        // Created before the object and destroyed with this block, so no engine state passes to
        // the next input.
        engine::Engine engine;
        auto* animator = engine::GameObject::Create("fuzz")->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(std::make_shared<engine::AnimatorController>(*controller));
        // Fires every parameter by name whatever its declared type, so triggers on other types are
        // tried too.
        for (const auto& p : controller->parameters) animator->SetTrigger(p.name);
        for (int l = 0; l < animator->layerCount(); ++l)
            for (const auto& s : controller->layers[l].states) animator->CrossFadeInFixedTime(s.fullPathHash, 0.05f, l);
        // Eight steps of 0.1 s run well past the 0.05 s cross-fades. The two after Rebind check
        // that the animator still runs once reset.
        engine.StepFrames(8, 0.1);
        animator->Rebind();
        engine.StepFrames(2, 0.1);
    }

    if (auto atlas = engine::SpriteAtlas::FromIndexJson(text, "fuzz")) {
        auto again = engine::SpriteAtlas::FromIndexJson(atlas->ToIndexJson(), "fuzz");
        // The trap turns a wrong round trip into a crash the fuzzer can see. Comparing the counts
        // first keeps the index into `again` in range below.
        if (!again || again->spriteCount() != atlas->spriteCount()) __builtin_trap();
        for (int i = 0; i < atlas->spriteCount(); ++i)
            if (again->sprites()[i]->rect != atlas->sprites()[i]->rect) __builtin_trap();
    }
    return 0;
}
