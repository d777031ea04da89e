#pragma once
#include <functional>
#include <string_view>

namespace platform {

// What the analytics service answers when asked to check and fix its dependencies.
enum class AnalyticsDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

constexpr std::string_view AnalyticsDependencyStatusName(AnalyticsDependencyStatus status) {
    switch (status) {
    case AnalyticsDependencyStatus::Available: return "Available";
    case AnalyticsDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case AnalyticsDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case AnalyticsDependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case AnalyticsDependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case AnalyticsDependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case AnalyticsDependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case AnalyticsDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

// The analytics service; the app only asks it for its dependencies at start-up.
class IAnalytics {
public:
    using DependencyAnswer = std::function<void(AnalyticsDependencyStatus)>;
    virtual ~IAnalytics() = default;
    virtual void CheckAndFixDependencies(DependencyAnswer answer) = 0;
};

// The desktop's stand-in: answers at once with the status it was given (available by default).
class HeadlessAnalytics final : public IAnalytics {
public:
    explicit HeadlessAnalytics(AnalyticsDependencyStatus status = AnalyticsDependencyStatus::Available)
        : m_status(status) {}
    void CheckAndFixDependencies(DependencyAnswer answer) override {
        if (answer) answer(m_status);
    }

private:
    AnalyticsDependencyStatus m_status;
};

} // namespace platform
