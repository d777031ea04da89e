#pragma once

namespace Api {

enum class ConnectType { Post = 0, Get = 1 };

} // namespace Api
