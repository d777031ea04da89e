#pragma once
#include <string>
#include <vector>

// Authoring annotation: the values the tools offer for a field. The program never reads it.
struct PopupAttribute {
    std::vector<std::string> list;
};
