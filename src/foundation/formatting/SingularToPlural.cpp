/*
 * Builds an English plural from the ending of a word by ordered, case-sensitive tests where the
 * first match wins: "box" gives "boxes" and "knife" gives "knives".
 */
#include "foundation/formatting/SingularToPlural.h"

namespace {

bool EndsWith(std::string_view w, std::string_view end) {
    return w.size() >= end.size() && w.substr(w.size() - end.size()) == end;
}

bool IsLowerVowel(char c) { return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o'; }

} // namespace

std::string SingularToPlural::ConvertToMultiple(std::string_view word) {
    std::string w(word);
    if (EndsWith(w, "s") || EndsWith(w, "sh") || EndsWith(w, "ch") || EndsWith(w, "o") || EndsWith(w, "x"))
        return w + "es";
    if (EndsWith(w, "fe")) return w.substr(0, w.size() - 2) + "ves";
    if (EndsWith(w, "f")) return w.substr(0, w.size() - 1) + "ves";
    if (EndsWith(w, "y")) {
        // Unanchored: any "y" after a character that is not a lower-case vowel counts.
        for (std::size_t i = 1; i < w.size(); ++i)
            if (w[i] == 'y' && !IsLowerVowel(w[i - 1])) return w.substr(0, w.size() - 1) + "ies";
    }
    // Words like "day" also end up here, since the vowel before their "y" rules out "ies".
    return w + "s";
}
