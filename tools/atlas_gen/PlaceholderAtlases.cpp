#include "atlas_gen/PlaceholderAtlases.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <memory>

#include "engine/ui/core/SpriteAtlas.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/equipment/Weapon.h"
#include "gamedata/master/skills/ActiveSkill.h"
#include "platform/Files.h"
#include "ui/sprites/SpriteManager.h"

namespace atlas_gen {
namespace fs = std::filesystem;
using AppPlayerView::Atlas;
using AppPlayerView::SpriteManager;

namespace {
// A full row of tiles is 8 * 128 = 1024 pixels wide.
constexpr int kTile = 128;
constexpr int kColumns = 8;

// Returns false in every case, so a caller can report and leave in one statement.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// The output rows are replaced only after both the read and the parse succeed.
template <class TABLE>
bool Rows(const fs::path& sample, const char* file, typename TABLE::RowList& rows, std::string* error) {
    auto text = platform::Files::ReadText(sample / file);
    if (!text) return Fail(error, "cannot read " + (sample / file).string());
    auto parsed = TABLE::ParseRows(*text, file);
    if (!parsed) return Fail(error, std::string("cannot parse ") + file);
    rows = std::move(*parsed);
    return true;
}
} // namespace

// Names are added to what the plan already holds. All three tables are loaded before the first
// insert, so a failed load leaves the plan as it was.
bool PlaceholderAtlases::PlanFromSample(const fs::path& sample, Plan& plan, std::string* error) {
    GameLogic::Weapon::RowList weapons;
    GameLogic::Armor::RowList armors;
    GameLogic::ActiveSkill::RowList skills;
    if (!Rows<GameLogic::Weapon>(sample, "Weapons.json", weapons, error) ||
        !Rows<GameLogic::Armor>(sample, "Armors.json", armors, error) ||
        !Rows<GameLogic::ActiveSkill>(sample, "ActiveSkills.json", skills, error))
        return false;
    const std::string weaponPath = *SpriteManager::GetAtlasPath(Atlas::AssetBundleIconWeapon);
    const std::string armorPath = *SpriteManager::GetAtlasPath(Atlas::AssetBundleIconArmor);
    const std::string skillPath = *SpriteManager::GetAtlasPath(Atlas::InAppSkill);
    const std::string commonPath = *SpriteManager::GetAtlasPath(Atlas::InAppCommon);
    for (const auto& w : weapons) {
        // The suffix depends on the resource id, so weapons can be spread over several atlases,
        // while their type icons gather in the common one. A name shared by several rows takes one
        // tile.
        plan[weaponPath + SpriteManager::WeaponAtlasSuffix(w->GetResourceId())].insert(w->GetIconName());
        plan[commonPath].insert(w->GetTypeIconName());
    }
    for (const auto& a : armors) {
        plan[armorPath + SpriteManager::ArmorAtlasSuffix(static_cast<int32_t>(a->GetArmorType()), a->GetResourceId())]
            .insert(a->GetIconName());
        plan[commonPath].insert(a->GetTypeIconName());
    }
    for (const auto& s : skills) {
        plan[skillPath].insert(s->GetSkillIconName());
        // A skill is listed under its table name and under one built from its id, so id 12 also
        // gets icon_skill_12.
        plan[skillPath].insert("icon_skill_" + std::to_string(s->ActiveSkillId));
    }
    // These names come from no table, so they have to be listed by hand.
    plan[commonPath].insert({"btn_ok_l", "btn_off_l"});
    return true;
}

// Stops at the first atlas that fails; those written before it stay on disk.
bool PlaceholderAtlases::Write(const Plan& plan, const fs::path& out, const fs::path& fontPath, std::string* error) {
    if (TTF_Init() != 0) return Fail(error, std::string("cannot start the font library: ") + TTF_GetError());
    // A font that cannot be opened is not an error: the tiles are then drawn without labels.
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font(TTF_OpenFont(fontPath.string().c_str(), 14), TTF_CloseFont);
    bool ok = true;
    for (const auto& [path, names] : plan) {
        const int count = static_cast<int>(names.size());
        const int columns = std::min(count, kColumns);
        // Rounds up: 10 names need (10 + 7) / 8 = 2 rows of 8 columns, while 3 names make one row
        // only 3 tiles wide.
        const int rows = (count + kColumns - 1) / kColumns;
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> sheet(
            SDL_CreateRGBSurfaceWithFormat(0, columns * kTile, rows * kTile, 32, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        if (!sheet) {
            ok = Fail(error, std::string("cannot make a picture: ") + SDL_GetError());
            break;
        }
        const size_t slash = path.rfind('/');
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
        // name.
        engine::SpriteAtlas atlas(path.substr(slash + 1));
        atlas.SetTexture(atlas.name() + ".png", sheet->w, sheet->h);
        int i = 0;
        for (const auto& name : names) {
            // Tiles fill row by row: tile 9 is at column 1 of row 1, so x and y are both 128.
            const int x = (i % kColumns) * kTile, y = (i / kColumns) * kTile;
            // A tile in a colour of its own, a darker frame and the sprite's name.
            const uint32_t hue = static_cast<uint32_t>(std::hash<std::string>{}(name));
            SDL_Rect frame{x, y, kTile, kTile};
            SDL_FillRect(sheet.get(), &frame, SDL_MapRGBA(sheet->format, 40, 40, 48, 255));
            SDL_Rect fill{x + 4, y + 4, kTile - 8, kTile - 8};
            SDL_FillRect(
                sheet.get(), &fill,
                SDL_MapRGBA(sheet->format, 96 + (hue & 127), 96 + ((hue >> 8) & 127), 96 + ((hue >> 16) & 127), 255));
            if (font) {
                SDL_Surface* label =
                    TTF_RenderUTF8_Blended_Wrapped(font.get(), name.c_str(), {0, 0, 0, 255}, kTile - 12);
                if (label) {
                    SDL_Rect at{x + 6, y + 6, label->w, label->h};
                    SDL_BlitSurface(label, nullptr, sheet.get(), &at);
                    SDL_FreeSurface(label);
                }
            }
            // The index gets the same corner and size as the drawn tile; the two must change
            // together.
            atlas.Add(name, engine::Rect(static_cast<float>(x), static_cast<float>(y), kTile, kTile));
            ++i;
        }
        const fs::path base = out / path;
        if (!platform::Files::CreateDirectories(base.parent_path(), error)) {
            ok = false;
            break;
        }
        fs::path png = base, json = base;
        // Appended instead of replacing an extension, so a dot within the atlas name survives.
        png += ".png";
        json += ".json";
        // The picture goes first, so a failed save does not lead to a new index being written for
        // it.
        if (IMG_SavePNG(sheet.get(), png.string().c_str()) != 0) {
            ok = Fail(error, "cannot write " + png.string() + ": " + IMG_GetError());
            break;
        }
        if (!platform::Files::WriteAtomic(json, std::string_view(atlas.ToIndexJson()), error)) {
            ok = false;
            break;
        }
    }
    // The font must be closed before the library shuts down; left to the end of the scope, it
    // would be closed after TTF_Quit. For the same reason the loop above breaks on failure instead
    // of returning.
    font.reset();
    TTF_Quit();
    return ok;
}

} // namespace atlas_gen
