/*
 * Puts a tag's label before the caller's text and formats the joined string, so the label is
 * itself part of the format; nothing happens while logging is disabled.
 */
#include "foundation/formatting/FormattedLog.h"

#include "engine/Log.h"

std::string_view FormattedLog::Prefix(Tag tag) {
    switch (tag) {
    case Tag::ASSETBUNDLE: return "[Bundles:g]";
    case Tag::NETWORK: return "[Network:c]";
    case Tag::SCENE: return "[Scene]";
    }
    return "";
}

void FormattedLog::Log(Tag iTag, std::string_view iLog, const std::vector<FormatArg>& iObjects) {
    if (!engine::Log::Enabled()) return;
    std::string text(Prefix(iTag));
    text += iLog;
    engine::Log::Info(StringExtensions::Formats(text, iObjects));
}
