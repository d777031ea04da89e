#include "gamedata/TableKey.h"

namespace GameLogic::detail {

namespace {

bool EndsWith(std::string_view word, std::string_view end) {
    return word.size() >= end.size() && word.substr(word.size() - end.size()) == end;
}

bool IsLowerVowel(char c) {
    return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o';
}

} // namespace

// The plural rule of table names (the same rule as the foundation's SingularToPlural).
std::string TableNameOf(std::string_view word) {
    std::string out(word);
    if (EndsWith(word, "s") || EndsWith(word, "sh") || EndsWith(word, "ch") || EndsWith(word, "o") ||
        EndsWith(word, "x")) {
        return out + "es";
    }
    if (EndsWith(word, "fe")) {
        return out.substr(0, out.size() - 2) + "ves";
    }
    if (EndsWith(word, "f")) {
        return out.substr(0, out.size() - 1) + "ves";
    }
    if (EndsWith(word, "y")) {
        // Any "y" after a character that is not a lower-case vowel, anywhere in the word.
        for (size_t i = 1; i < word.size(); ++i) {
            if (word[i] == 'y' && !IsLowerVowel(word[i - 1])) {
                return out.substr(0, out.size() - 1) + "ies";
            }
        }
    }
    return out + "s";
}

} // namespace GameLogic::detail
