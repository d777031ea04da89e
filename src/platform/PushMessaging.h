#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The push-messaging service: the registration token and incoming messages are called back;
// topics are subscribed by name.
class IPushMessaging {
public:
    using TokenReceived = std::function<void(const std::string& token)>;
    using MessageReceived = std::function<void(const std::string& from)>;

    virtual ~IPushMessaging() = default;
    virtual void SetTokenReceived(TokenReceived handler) = 0;
    virtual void SetMessageReceived(MessageReceived handler) = 0;
    virtual void SubscribeTopic(const std::string& topic) = 0;
};

// The desktop has no push service: topics are only recorded, and tests deliver tokens and
// messages by hand.
class HeadlessPushMessaging final : public IPushMessaging {
public:
    void SetTokenReceived(TokenReceived handler) override { m_token = std::move(handler); }
    void SetMessageReceived(MessageReceived handler) override { m_message = std::move(handler); }
    void SubscribeTopic(const std::string& topic) override { m_topics.push_back(topic); }

    const std::vector<std::string>& Topics() const { return m_topics; }
    void DeliverToken(const std::string& token) const {
        if (m_token) m_token(token);
    }
    void DeliverMessage(const std::string& from) const {
        if (m_message) m_message(from);
    }

private:
    TokenReceived m_token;
    MessageReceived m_message;
    std::vector<std::string> m_topics;
};

} // namespace platform
