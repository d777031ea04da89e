#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

// The program's own classes by the interfaces they implement, from a registration list filled
// at start-up (no code file is read): Register<SceneTitle, IScene>("SceneTitle").
class AssemblyUtility {
public:
    template <class I> struct ClassEntry {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<I>()> create; // empty for a class without a default constructor
    };

    // Records that C implements each of the interfaces (list the inherited ones too).
    template <class C, class... Interfaces> static void Register(std::string name) {
        (RegisterOne<C, Interfaces>(name), ...);
    }
    // The classes registered for exactly that interface, in registration order.
    template <class I> static std::vector<ClassEntry<I>> GetInterfaces() {
        std::vector<ClassEntry<I>> out;
        auto it = Table().find(std::type_index(typeid(I)));
        if (it == Table().end()) return out;
        for (const std::any& a : it->second) out.push_back(std::any_cast<const ClassEntry<I>&>(a));
        return out;
    }
    static void Clear() { Table().clear(); }

private:
    template <class C, class I> static void RegisterOne(const std::string& name) {
        static_assert(std::is_base_of_v<I, C>, "the class does not implement the interface");
        auto& list = Table()[std::type_index(typeid(I))];
        for (const std::any& a : list)
            if (std::any_cast<const ClassEntry<I>&>(a).type == std::type_index(typeid(C))) return;
        ClassEntry<I> entry{name, std::type_index(typeid(C)), {}};
        if constexpr (std::is_default_constructible_v<C>)
            entry.create = [] { return std::unique_ptr<I>(std::make_unique<C>()); };
        list.emplace_back(std::move(entry));
    }
    static std::unordered_map<std::type_index, std::vector<std::any>>& Table() {
        static std::unordered_map<std::type_index, std::vector<std::any>> table;
        return table;
    }
};
