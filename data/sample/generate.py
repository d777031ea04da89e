#!/usr/bin/env python3
"""Writes the sample master tables (one JSON array per table, named by the table's plural
name). The hand-written parts are the lists below; the regular parts (level curves, enchant
slots, reinforcement constants) are computed. Run from anywhere; it writes next to itself."""
import json, os

OUT = os.path.dirname(os.path.abspath(__file__))
tables = {}

def rows(name, field_names, values):
    out = []
    for v in values:
        assert len(v) == len(field_names), (name, v)
        out.append(dict(zip(field_names, v)))
    tables[name] = out

# ---------------------------------------------------------------- units and skills
# GroupId 1 is the first main character (Tobble), 2 the second (Fennit).
rows("Units", ["Id", "UnitId", "GroupId", "Name", "Description", "EffectId1", "EffectId2", "WalkSpeed"], [
    [1, 1, 1, "トブル・剣士", "剣と盾で戦う基本の職業。<br>攻撃と守りのバランスが良い。", 1, 0, 3500],
    [2, 2, 1, "トブル・格闘家", "拳で敵を打ち砕く。<br>攻撃速度に優れる。", 3, 11, 4000],
    [3, 3, 2, "フェニット・大剣使い", "重い大剣で周囲をなぎ払う。", 2, 0, 3200],
    [4, 4, 2, "フェニット・魔法剣士", "魔力を込めた剣で戦う。<br>スキルの回転が速い。", 8, 12, 3600],
])

# Equipment groups: 1 swords, 2 great swords, 3 knuckles, 10 common armour,
# 11 Tobble armour, 12 Fennit armour.
ueg = []
nid = 1
for group, units in [(1, [1, 4]), (2, [3, 4]), (3, [2]), (10, [1, 2, 3, 4]), (11, [1, 2]), (12, [3, 4])]:
    for u in units:
        ueg.append([nid, group, u]); nid += 1
rows("UnitEquipmentGroups", ["Id", "GroupId", "UnitId"], ueg)

# Default gear (Head, Body, Arm, Waist, Leg, Neck, right finger, left finger).
rows("UnitInitialMysets", ["Id", "UnitId", "WeaponId"] + [f"ArmorId{i}" for i in range(1, 9)], [
    [1, 1, 1001, 2001, 2201, 2301, 2401, 2501, 2101, 2601, 2601],
    [2, 2, 3001, 2001, 2201, 2301, 2401, 2501, 2101, 2601, 2601],
    [3, 3, 5001, 2002, 2202, 2301, 2401, 2502, 2101, 2601, 2601],
    [4, 4, 1002, 2002, 2202, 2301, 2401, 2502, 2101, 2601, 2601],
])

uls = []
nid = 1
base_hp = {1: 120, 2: 100, 3: 140, 4: 95}
for u in range(1, 5):
    exp = 0
    for lv in range(1, 51):
        if lv > 1:
            exp += 40 * (lv - 1) + 5 * (lv - 1) ** 2
        hp = base_hp[u] + (lv - 1) * (12 + u) + (lv // 10) * 25
        uls.append([nid, u, lv, exp, hp, (lv - 1) * 2]); nid += 1
rows("UnitLevelStatuses", ["Id", "UnitId", "Level", "Exp", "Hp", "SkillPoint"], uls)

# SkillType: Whirlwind 1, SlashShot 2, Whetstone 3, HydroPump 4, Huge 5, Omnislash 6.
rows("ActiveSkills", ["Id", "ActiveSkillId", "Name", "Description", "WeaponType", "Attribute",
                      "CoolDown", "Invulnerability", "ResourceName"], [
    [1, 1, "旋風斬り", "その場で回転し、周囲の敵を{0}%の威力で切り裂く。", 1, 3, 12500, True, "whirlwind"],
    [2, 2, "斬撃波", "前方に斬撃を飛ばし、{0}%のダメージを与える。", 1, 0, 8000, False, "slashshot"],
    [3, 3, "砥石", "武器を研ぎ、{1}秒間攻撃力を上げる。", 3, 0, 20000, False, ""],
    [4, 4, "水流砲", "水流を放ち、敵を押し流す。", 2, 2, 15000, False, "hydropump"],
    [5, 5, "巨大化", "体を大きくし、攻撃と防御を高める。", 2, 0, 30000, True, "huge"],
    [6, 6, "乱れ斬り", "敵から敵へ飛び移り、{0}%の斬撃を浴びせる。", 1, 1, 25000, True, "omnislash"],
])

asl = []
nid = 1
for s in range(1, 7):
    for lv in range(1, 11):
        rate = 10000 + (lv - 1) * 1500 + s * 500
        asl.append([nid, s, lv, lv * (1 + s // 3), s * 100 + lv, rate,
                    100 + lv * 20, 500 + lv * 50, lv]); nid += 1
rows("ActiveSkillLevelStatuses", ["Id", "ActiveSkillId", "Level", "UseSkillPoint", "EffectGroupId",
                                  "DamageRate", "Value1", "Value2", "Value3"], asl)

ust = []
unit_skills = {1: [1, 2, 6], 2: [3, 5, 1], 3: [1, 5, 4], 4: [2, 4, 6]}
for u, skills in unit_skills.items():
    for no, sk in enumerate(skills, start=1):
        unlock = [no - 1 if no > 1 else 0, 0, 0, 0, 0]
        ust.append([u, 1, no, (no - 1) * 10, 1, sk] + unlock)
rows("UnitSkillTrees", ["UnitId", "SkillTreeId", "No", "SkillPoint", "Kind", "SkillId"] +
     [f"UnlockSkillNo{i}" for i in range(1, 6)], ust)

# ---------------------------------------------------------------- items and equipment
rows("Items", ["Id", "ItemId", "Name", "Description", "EffectType", "EffectRate"], [
    [1, 1, "回復薬", "HPを最大値の25%回復する。", 1, 2500],
    [2, 2, "覇者の香", "一定時間、獲得コインが増える。", 1, 5000],
    [3, 3, "経験の書", "一定時間、獲得経験値が増える。", 1, 5000],
    [4, 4, "幸運の羽", "一定時間、レアエネミーが出やすくなる。", 1, 3000],
])
rows("MissionSpecialUnlockItems", ["Id", "UnlockItemId", "Name", "Description"], [
    [1, 1, "特別任務の鍵", "特別ミッションを解放する。"],
    [2, 2, "深淵の鍵", "悪夢の深淵の特別ミッションを解放する。"],
])

# Weapons: Sword 1 (group 1), GreatSword 2 (group 2), Knuckles 3 (group 3).
# Attribute1..3: whether the piece may carry Fire, Water, Wood.
weapons = [
    # id, type, name, attack, fire, water, wood, resource
    (1001, 1, "ブロンズソード", 10, False, False, False, "1001"),
    (1002, 1, "アイアンソード", 14, False, False, False, "1002"),
    (1003, 1, "フレイムソード", 22, True, False, False, "1003"),
    (1004, 1, "アクアブレード", 22, False, True, False, "1004"),
    (1005, 1, "リーフエッジ", 22, False, False, True, "1005"),
    (1006, 1, "騎士の剣", 30, True, True, False, "1006"),
    (1007, 1, "精霊の剣", 38, True, True, True, "1007"),
    (1008, 1, "覇王の剣", 48, True, False, True, "1008"),
    (5001, 2, "ウッドクレイモア", 16, False, False, False, "5001"),
    (5002, 2, "鋼の大剣", 22, False, False, False, "5002"),
    (5003, 2, "炎竜の大剣", 34, True, False, False, "5003"),
    (5004, 2, "氷河の大剣", 34, False, True, False, "5004"),
    (5005, 2, "大樹の大剣", 34, False, False, True, "5005"),
    (5006, 2, "巨人殺し", 46, True, True, False, "5006"),
    (5007, 2, "天地の大剣", 58, True, True, True, "5007"),
    (5008, 2, "深淵の大剣", 72, True, False, True, "5008"),
    (3001, 3, "レザーナックル", 8, False, False, False, "3001"),
    (3002, 3, "アイアンナックル", 12, False, False, False, "3002"),
    (3003, 3, "火炎拳", 19, True, False, False, "3003"),
    (3004, 3, "流水拳", 19, False, True, False, "3004"),
    (3005, 3, "樹木拳", 19, False, False, True, "3005"),
    (3006, 3, "猛虎の爪", 26, True, True, False, "3006"),
    (3007, 3, "龍神の拳", 33, True, True, True, "3007"),
    (3008, 3, "破壊神の拳", 42, False, True, True, "3008"),
]
group_of_type = {1: 1, 2: 2, 3: 3}
wrows = []
for i, (wid, wt, name, atk, f, w, d, res) in enumerate(weapons, start=1):
    wrows.append([i, wid, wt, name, f"{name}。<br>基本攻撃力{atk}。", group_of_type[wt], float(atk), f, w, d, res])
rows("Weapons", ["Id", "WeaponId", "WeaponType", "Name", "Description", "UnitEquipmentGroupId",
                 "Attack", "Attribute1", "Attribute2", "Attribute3", "ResourceName"], wrows)

# Armour types: Head 1, Neck 2, Body 3, Arm 4, Waist 5, Leg 6, Finger 7.
armors = [
    # id, type, name, group, series, defense, fire, water, wood, resource
    (2001, 1, "革の帽子", 10, 1, 6, False, False, False, "2001_brown"),
    (2002, 1, "鉄の兜", 10, 2, 9, False, False, False, "2002_grey"),
    (2003, 1, "炎の冠", 11, 3, 14, True, False, False, "2003_red"),
    (2004, 1, "水の頭巾", 12, 4, 14, False, True, False, "2004_blue"),
    (2101, 2, "木の首飾り", 10, 1, 4, False, False, False, "2101"),
    (2102, 2, "銀の首飾り", 10, 2, 7, False, True, False, "2102"),
    (2103, 2, "竜の牙飾り", 10, 3, 11, True, False, True, "2103"),
    (2201, 3, "旅人の服", 10, 1, 10, False, False, False, "2201_brown"),
    (2202, 3, "鉄の鎧", 10, 2, 15, False, False, False, "2202_grey"),
    (2203, 3, "炎の鎧", 11, 3, 22, True, False, False, "2203_red"),
    (2204, 3, "森の衣", 12, 4, 22, False, False, True, "2204_green"),
    (2301, 4, "革の手袋", 10, 1, 5, False, False, False, "2301"),
    (2302, 4, "鉄の籠手", 10, 2, 8, False, False, False, "2302"),
    (2303, 4, "水の籠手", 10, 4, 12, False, True, False, "2303_blue"),
    (2401, 5, "布の帯", 10, 1, 4, False, False, False, "2401"),
    (2402, 5, "鉄の腰当て", 10, 2, 7, False, False, False, "2402"),
    (2403, 5, "大樹の帯", 10, 4, 11, False, False, True, "2403_green"),
    (2501, 6, "革の靴", 10, 1, 5, False, False, False, "2501_brown"),
    (2502, 6, "鉄の脛当て", 10, 2, 8, False, False, False, "2502_grey"),
    (2503, 6, "疾風の靴", 11, 3, 12, True, True, False, "2503"),
    (2601, 7, "銅の指輪", 10, 1, 3, False, False, False, "2601"),
    (2602, 7, "ルビーの指輪", 10, 3, 6, True, False, False, "2602_red"),
    (2603, 7, "サファイアの指輪", 10, 4, 6, False, True, False, "2603_blue"),
    (2604, 7, "エメラルドの指輪", 10, 4, 6, False, False, True, "2604_green"),
]
arows = []
for i, (aid, at, name, grp, series, dfn, f, w, d, res) in enumerate(armors, start=1):
    arows.append([i, aid, at, name, f"{name}。<br>基本防御力{dfn}。", grp, series, float(dfn), f, w, d, res])
rows("Armors", ["Id", "ArmorId", "ArmorType", "Name", "Description", "UnitEquipmentGroupId", "SeriesId",
                "Defense", "Attribute1", "Attribute2", "Attribute3", "ResourceName"], arows)

erc = []
nid = 1
for rarity in range(1, 6):
    erc.append([nid, 6, 0, rarity, 50 * rarity, 10000.0 + rarity * 1250]); nid += 1
for at in range(1, 8):
    for rarity in range(1, 6):
        erc.append([nid, 7, at, rarity, 30 * rarity + at * 2, 9000.0 + rarity * 1000]); nid += 1
rows("EquipmentReinforcementConstants", ["Id", "Kind", "ArmorType", "Rarity", "BasicCoin", "Coefficient"], erc)

# ---------------------------------------------------------------- effects and enchants
# EffectType / ConditionType numbers as in the game's enumerations.
effects = [
    # id, type, rate, condition, condition value, duration, interval
    (1, 1, 500, 1, 0, 0, 0),        # HP up 5%
    (2, 2, 500, 1, 0, 0, 0),        # attack up 5%
    (3, 3, 800, 1, 0, 0, 0),        # attack speed up 8%
    (4, 4, 1000, 1, 0, 0, 0),       # attack range up 10%
    (5, 5, 200, 1, 0, 0, 0),        # attack recovery 2%
    (6, 6, 1000, 2, 80, 0, 0),      # damage up 10% while HP above 80%
    (7, 7, 1500, 3, 30, 0, 0),      # damage down 15% while HP below 30%
    (8, 8, 1000, 1, 0, 0, 0),       # skill cool time 10% shorter
    (9, 9, 300, 6, 1, 0, 0),        # skill cool time complete on kill, 3%
    (10, 10, 2000, 1, 0, 0, 0),     # recovery medicine +20%
    (11, 11, 1000, 1, 0, 0, 0),     # coin +10%
    (12, 12, 1000, 1, 0, 0, 0),     # exp +10%
    (13, 13, 500, 1, 0, 0, 0),      # rare enemy +5%
    (14, 14, 1000, 5, 1, 0, 0),     # teleport when hit
    (15, 15, 10000, 1, 0, 0, 0),    # one hit in three deals no damage
    (16, 16, 10000, 1, 0, 0, 0),    # one kill in four drops more coins
    (17, 17, 1500, 4, 1, 0, 0),     # knock back on hit
    (18, 18, 3000, 1, 0, 0, 0),     # resist knock back
    (19, 19, 1000, 4, 1, 0, 0),     # slow on hit
    (20, 20, 3000, 1, 0, 0, 0),     # resist slow
    (21, 21, 500, 4, 1, 0, 0),      # stun on hit
    (22, 22, 3000, 1, 0, 0, 0),     # resist stun
    (23, 23, 1000, 1, 0, 0, 0),     # skill continuous activation
    (24, 2, 1500, 7, 1, 0, 0),      # attack up 15% with a fire weapon
    (25, 2, 1500, 7, 2, 0, 0),      # with a water weapon
    (26, 2, 1500, 7, 3, 0, 0),      # with a wood weapon
    (27, 3, 1200, 8, 3, 0, 0),      # attack speed up 12% with knuckles
    (28, 2, 3000, 1, 0, 10000, 0),  # buff: attack up 30% for 10 s
    (29, 7, 2000, 1, 0, 8000, 0),   # buff: damage down 20% for 8 s
    (30, 1, 1000, 1, 0, 0, 0),      # HP up 10%
    (31, 2, 1000, 1, 0, 0, 0),      # attack up 10%
    (32, 6, 2000, 1, 0, 0, 0),      # boss passive: damage up 20%
]
rows("Effects", ["Id", "EffectId", "EffectType", "EffectRate", "Condition", "ConditionValue",
                 "Duration", "Interval"], [[e[0], *e] for e in effects])

effect_groups = {
    1: [1], 2: [2], 3: [3], 4: [4], 5: [5], 6: [6], 7: [7], 8: [8], 9: [11], 10: [12],
    11: [13], 12: [17], 13: [19], 14: [21], 15: [24], 16: [25], 17: [26], 18: [27],
    19: [1, 2], 20: [11, 12], 21: [15], 22: [18, 20, 22], 23: [23], 24: [10],
}
eg = []
nid = 1
for g, ids in effect_groups.items():
    for e in ids:
        eg.append([nid, g, e]); nid += 1
for s in range(1, 7):          # the skill level rows name groups 101..110, 201..210, ...
    for lv in range(1, 11):
        eg.append([nid, s * 100 + lv, 28 if s in (3, 5) else 2]); nid += 1
rows("EffectGroups", ["Id", "GroupId", "EffectId"], eg)

enchants = [
    # id, name, description, effect group, rand range
    (1, "生命強化", "最大HPが{0}%上がる。", 1, 300),
    (2, "攻撃強化", "攻撃力が{0}%上がる。", 2, 300),
    (3, "速攻", "攻撃速度が{0}%上がる。", 3, 400),
    (4, "遠当て", "攻撃範囲が{0}%広がる。", 4, 0),
    (5, "吸血", "与えたダメージの{0}%を回復する。", 5, 100),
    (6, "勇猛", "HPが多い時、与ダメージが{0}%上がる。", 6, 500),
    (7, "不屈", "HPが少ない時、被ダメージが{0}%下がる。", 7, 500),
    (8, "詠唱短縮", "スキルのクールタイムが{0}%短くなる。", 8, 400),
    (9, "金運", "獲得コインが{0}%増える。", 9, 500),
    (10, "修練", "獲得経験値が{0}%増える。", 10, 500),
    (11, "幸運", "レアエネミーの出現率が{0}%上がる。", 11, 200),
    (12, "吹き飛ばし", "攻撃時{0}%の確率で敵を吹き飛ばす。", 12, 0),
    (13, "鈍足", "攻撃時{0}%の確率で敵を遅くする。", 13, 0),
    (14, "気絶", "攻撃時{0}%の確率で敵を気絶させる。", 14, 0),
    (15, "炎の加護", "火属性の武器装備時、攻撃力が{0}%上がる。", 15, 0),
    (16, "水の加護", "水属性の武器装備時、攻撃力が{0}%上がる。", 16, 0),
    (17, "木の加護", "木属性の武器装備時、攻撃力が{0}%上がる。", 17, 0),
    (18, "拳の極意", "ナックル装備時、攻撃速度が{0}%上がる。", 18, 0),
    (19, "覇気", "最大HPが{0}%、攻撃力が{1}%上がる。", 19, 0),
    (20, "豊穣", "獲得コインが{0}%、経験値が{1}%増える。", 20, 0),
    (21, "見切り", "3回に1回、ダメージを受けない。", 21, 0),
    (22, "鉄壁", "吹き飛ばし、鈍足、気絶に強くなる。", 22, 0),
    (23, "連撃", "スキルが連続で発動することがある。", 23, 0),
    (24, "薬師", "回復薬の効果が{0}%上がる。", 24, 0),
]
rows("EnchantSkills", ["Id", "EnchantSkillId", "Name", "Description", "EffectGroupId", "EffectRateRandRange"],
     [[e[0], *e] for e in enchants])

# Enchant groups: 1 basic stats, 2 utility, 3 attribute blessings, 4 rare, 5..8 fixed single skills.
esg_def = {
    1: [(1, 40), (2, 40), (3, 20)],
    2: [(4, 10), (5, 15), (8, 20), (9, 25), (10, 25), (11, 5)],
    3: [(15, 30), (16, 30), (17, 30), (18, 10)],
    4: [(6, 20), (7, 20), (12, 15), (13, 15), (14, 10), (19, 10), (20, 10)],
    5: [(21, 1)],
    6: [(22, 1)],
    7: [(23, 1)],
    8: [(24, 1)],
}
esg = []
nid = 1
for g, items in esg_def.items():
    for sk, w in items:
        esg.append([nid, g, sk, w]); nid += 1
rows("EnchantSkillGroups", ["Id", "GroupId", "EnchantSkillId", "Weight"], esg)

ees = []
nid = 1
fixed_group_weapon = {1008: 7, 5008: 5, 3008: 7}
for kind, ids in [(6, [w[0] for w in weapons]), (7, [a[0] for a in armors])]:
    for eid in ids:
        for rarity in range(1, 6):
            slots = [1, 0, 0, 0]
            if rarity >= 2: slots[1] = 2
            if rarity >= 3: slots[2] = 3 if kind == 6 else 1
            if rarity >= 4: slots[3] = 4
            if rarity == 5:
                slots[3] = fixed_group_weapon.get(eid, 6 if kind == 7 else 4)
            if kind == 7 and eid == 2601 and rarity >= 2:
                slots[1] = 8
            ees.append([nid, kind, eid, rarity] + slots); nid += 1
rows("EquipmentEnchantSkills", ["Id", "Kind", "EquipmentId", "Rarity"] + [f"Slot{i}GroupId" for i in range(1, 5)], ees)

rows("GachaTickets", ["Id", "TicketId", "Name", "Description", "ImageName"], [
    [1, 1, "ノーマルガチャチケット", "ノーマルガチャを1回引ける。", "ticket_normal"],
    [2, 2, "プレミアムガチャチケット", "プレミアムガチャを1回引ける。<br>レア度3以上確定。", "ticket_premium"],
    [3, 3, "武器ガチャチケット", "武器ガチャを1回引ける。", "ticket_weapon"],
])
rows("LimitSettings", ["Id", "Name", "Description", "LimitValue"], [
    [1, "UNIT_LEVEL_MAX", "ユニットの最大レベル", 50.0],
    [2, "EQUIPMENT_LEVEL_MAX", "装備の最大レベル", 100.0],
    [3, "COIN", "コインの所持上限", 999999999999.0],
    [4, "DIAMOND", "虹の覇券の所持上限", 999999.0],
    [5, "GOLD_TICKET", "金の覇券の所持上限", 99999.0],
    [6, "ITEM", "アイテムの所持上限", 9999.0],
    [7, "GACHA_TICKET", "ガチャチケットの所持上限", 999.0],
])
rows("TwitterAccounts", ["Id", "AccountId", "Link"], [
    [1, 1, "https://twitter.com/example_anime"],
    [2, 2, "https://twitter.com/example_game"],
])

# ---------------------------------------------------------------- dungeons, monsters, drops
rows("Dungeons", ["Id", "DungeonId", "Name", "Hierarchy", "IsPenalty", "StartDate", "EndDate",
                  "DungeonStatusId", "PreConditionId", "PreConditionValue", "IsSatisfyCondition",
                  "ConditionText", "NoticeId", "ImageName", "RareEnemyProbability"], [
    [1, 1, "はじまりの洞窟", 10, False, "2020/01/01 00:00:00", "", 1, 0, 0, True, "", 101, "banner_dungeon_1", 200],
    [2, 2, "灼熱の火山", 15, False, "2020/01/01 00:00:00", "", 2, 1, 30, True,
     "はじまりの洞窟で30階に到達すると解放", 102, "banner_dungeon_2", 250],
    [3, 3, "悪夢の深淵", 20, True, "2020/06/01 12:00:00", "2099/12/31 23:59:59", 3, 2, 45, False,
     "灼熱の火山で45階に到達すると解放", 103, "banner_dungeon_3", 400],
])
rows("DungeonStatuses", ["Id", "StatusId", "PhysicalHpEnemy", "PhysicalHpBoss", "PhysicalHpEliteBoss",
                         "PhysicalAttackEnemy", "PhysicalAttackBoss", "PhysicalAttackEliteBoss",
                         "PhysicalCoefficient", "DropCoinEnemy", "DropCoinBoss", "DropCoinEliteBoss",
                         "DropExpEnemy", "DropExpBoss", "DropExpEliteBoss", "DropCoefficient"], [
    # The first dungeon is where a new account starts, with a level-1 hero (attack about 10, HP about 170
    # with its first gear) against hordes of ten: a minion falls to one or two hits on the first
    # floors, the first boss can be beaten, and the wall comes a few floors down.
    [1, 1, 5.0, 100.0, 375.0, 0.75, 2.5, 6.0, 10800.0, 2.0, 40.0, 200.0, 3.0, 50.0, 250.0, 10600.0],
    [2, 2, 60.0, 900.0, 3200.0, 8.0, 24.0, 60.0, 11000.0, 4.0, 80.0, 400.0, 5.0, 90.0, 450.0, 10700.0],
    [3, 3, 120.0, 2000.0, 7000.0, 16.0, 50.0, 120.0, 11500.0, 8.0, 160.0, 800.0, 10.0, 180.0, 900.0, 10800.0],
])

# Enemies (ProjectileId: NONE 0, SlashShot 1, HydroPumpWater 2, Dragon_Fire 3, Beam 4).
enemy_cols = ["Id", "EnemyId", "Name", "Description", "Attribute", "ResourceName", "ProjectileId",
              "WalkSpeed", "AttackSpeed", "AttackRange"]
enemies = [
    (1, "スライム", "ぷるぷるした魔物。", 2, "slime", 0, 1500, 800, 1200),
    (2, "ゴブリン", "棍棒を振り回す小鬼。", 3, "goblin", 0, 2200, 1000, 1500),
    (3, "コウモリ", "洞窟に棲む吸血コウモリ。", 0, "bat", 0, 3000, 1200, 1000),
    (4, "ゴブリンアーチャー", "遠くから矢を放つ。", 3, "goblin_archer", 4, 1800, 700, 7000),
    (5, "ファイアスライム", "燃えさかるスライム。", 1, "fire_slime", 0, 1600, 900, 1200),
    (6, "サラマンダー", "火を吐くトカゲ。", 1, "salamander", 3, 2000, 600, 6000),
    (7, "ロックゴーレム", "岩でできた巨体。", 3, "rock_golem", 0, 1200, 500, 1800),
    (8, "溶岩コウモリ", "溶岩の熱をまとうコウモリ。", 1, "lava_bat", 0, 3200, 1300, 1000),
    (9, "シャドウナイト", "闇に堕ちた騎士。", 0, "shadow_knight", 0, 2400, 900, 1700),
    (10, "ナイトメアアイ", "悪夢を映す目玉。", 2, "nightmare_eye", 4, 1500, 600, 8000),
    (11, "深淵の亡霊", "深淵をさまよう魂。", 2, "wraith", 2, 2600, 800, 5000),
    (12, "骸骨兵", "朽ちない骨の兵士。", 3, "skeleton", 0, 2000, 1000, 1500),
]
rows("Enemies", enemy_cols, [[e[0], *e] for e in enemies])

# Two minion groups per band; group id = dungeon * 100 + band * 10 + index.
hier = [
    # dungeon, no, groups (enemy id, weight) x2, rates, boss group, rare group, bg, bgm
    (1, 1, [(1, 60), (3, 40)], [(2, 70), (4, 30)], 70, 30, 11, 1, 1, 1),
    (1, 2, [(2, 50), (3, 50)], [(4, 60), (1, 40)], 60, 40, 12, 1, 2, 1),
    (1, 3, [(2, 40), (4, 60)], [(12, 100)], 50, 50, 13, 1, 3, 2),
    (2, 1, [(5, 70), (8, 30)], [(6, 100)], 60, 40, 21, 2, 7, 3),
    (2, 2, [(6, 50), (8, 50)], [(7, 100)], 70, 30, 22, 2, 8, 3),
    (2, 3, [(5, 30), (6, 40), (8, 30)], [(7, 60), (6, 40)], 50, 50, 23, 2, 9, 4),
    (3, 1, [(9, 60), (12, 40)], [(10, 100)], 60, 40, 31, 3, 101, 5),
    (3, 2, [(11, 50), (12, 50)], [(9, 50), (10, 50)], 50, 50, 32, 3, 102, 5),
]
hrows, egrows = [], []
nid, gnid = 1, 1
for d, no, g1, g2, r1, r2, boss, rare, bg, bgm in hier:
    gid1, gid2 = d * 100 + no * 10 + 1, d * 100 + no * 10 + 2
    for gid, members in [(gid1, g1), (gid2, g2)]:
        for eid, w in members:
            egrows.append([gnid, gid, eid, w]); gnid += 1
    hrows.append([nid, d, no, gid1, gid2, r1, r2, boss, rare, bg, bgm]); nid += 1
rows("DungeonHierarchies", ["Id", "DungeonId", "No", "EnemyGroupId1", "EnemyGroupId2", "EnemyGroupRate1",
                            "EnemyGroupRate2", "BossGroupId", "RareEnemyGroupId", "BgId", "BgmId"], hrows)
rows("EnemyGroups", ["Id", "GroupId", "EnemyId", "Weight"], egrows)

rows("RareEnemies", ["Id", "RareEnemyId", "Name", "Description", "Attribute", "ResourceName", "ProjectileId",
                     "WalkSpeed", "AttackSpeed", "AttackRange"], [
    [1, 1, "ゴールドスライム", "金色に輝くスライム。倒すと良い物を落とす。", 0, "gold_slime", 0, 4000, 500, 1200],
    [2, 2, "宝箱ミミック", "宝箱に化けた魔物。", 3, "mimic", 0, 2500, 800, 1500],
    [3, 3, "炎の精霊", "炎が形をとった精霊。", 1, "fire_spirit", 3, 3500, 700, 6000],
    [4, 4, "悪夢の使者", "深淵から現れる使者。", 2, "nightmare_herald", 4, 3000, 700, 7000],
])
rows("RareEnemyGroups", ["Id", "GroupId", "RareEnemyId", "DropEquipmentGroupId", "Weight"], [
    [1, 1, 1, 11, 70], [2, 1, 2, 12, 30],
    [3, 2, 1, 21, 40], [4, 2, 3, 22, 60],
    [5, 3, 2, 31, 40], [6, 3, 4, 32, 60],
])

boss_cols = ["Id", "BossId", "Name", "Description", "Attribute", "EffectId1", "EffectId2", "ResourceName",
             "ProjectileId", "WalkSpeed", "AttackSpeed", "AttackRange"]
rows("Bosses", boss_cols, [
    [1, 1, "キングスライム", "スライムの王。", 2, 0, 0, "king_slime", 0, 1200, 600, 2000],
    [2, 2, "ゴブリンチーフ", "ゴブリンを束ねる長。", 3, 31, 0, "goblin_chief", 0, 1800, 800, 2200],
    [3, 3, "ボーンドラゴン", "骨だけになった竜。", 0, 32, 22, "bone_dragon", 3, 1500, 500, 7000],
    [4, 4, "イフリート", "炎の魔人。", 1, 31, 0, "ifrit", 3, 1600, 600, 6500],
    [5, 5, "マグマゴーレム", "溶岩の巨人。", 1, 30, 18, "magma_golem", 0, 1000, 400, 2500],
    [6, 6, "炎竜", "火山の主。", 1, 32, 20, "fire_dragon", 3, 1400, 500, 8000],
    [7, 7, "ナイトメア", "悪夢そのもの。", 2, 32, 22, "nightmare", 4, 1800, 700, 8000],
    [8, 8, "深淵の王", "深淵の最奥に座す王。", 0, 31, 32, "abyss_lord", 4, 1500, 600, 9000],
])
rows("BossGroups", ["Id", "No", "GroupId", "BossId", "DropEquipmentGroupId"], [
    [1, 1, 11, 1, 13], [2, 1, 12, 2, 13], [3, 2, 12, 1, 13], [4, 1, 13, 3, 14],
    [5, 1, 21, 4, 23], [6, 1, 22, 5, 23], [7, 2, 23, 6, 24], [8, 1, 23, 5, 24],
    [9, 1, 31, 7, 33], [10, 2, 32, 8, 34], [11, 1, 32, 7, 33],
])

rows("DungeonDropRarities", ["Id", "DungeonId", "Hierarchy", "DropRarityGroupId"], [
    [1, 1, 1, 1], [2, 1, 50, 2], [3, 1, 100, 3],
    [4, 2, 1, 2], [5, 2, 50, 3], [6, 2, 100, 4],
    [7, 3, 1, 3], [8, 3, 60, 4],
])
ddrg = []
nid = 1
for g, weights in {1: [70, 25, 5, 0, 0], 2: [50, 30, 15, 5, 0], 3: [30, 35, 22, 10, 3], 4: [10, 30, 35, 18, 7]}.items():
    for rarity, w in enumerate(weights, start=1):
        if w:
            ddrg.append([nid, g, rarity, w]); nid += 1
rows("DungeonDropRarityGroups", ["Id", "GroupId", "Rarity", "Weight"], ddrg)

# Drop candidates: (kind, equipment id, lowest rarity, weight) per group.
W, A = 6, 7
drop_groups = {
    11: [(W, 1001, 1, 30), (W, 3001, 1, 30), (W, 5001, 1, 30), (A, 2001, 1, 20), (A, 2201, 1, 20), (A, 2601, 1, 10)],
    12: [(W, 1002, 1, 20), (W, 3002, 1, 20), (W, 5002, 1, 20), (A, 2002, 2, 15), (A, 2202, 2, 15), (A, 2102, 2, 10)],
    13: [(W, 1003, 2, 20), (W, 1004, 2, 20), (W, 1005, 2, 20), (A, 2301, 1, 20), (A, 2401, 1, 20), (A, 2501, 1, 20)],
    14: [(W, 1006, 3, 15), (W, 5003, 3, 15), (W, 3003, 3, 15), (A, 2103, 3, 10), (A, 2602, 2, 10)],
    21: [(W, 5003, 2, 25), (W, 3003, 2, 25), (A, 2003, 2, 20), (A, 2203, 2, 20), (A, 2503, 3, 10)],
    22: [(W, 1003, 2, 30), (W, 5004, 3, 20), (W, 3004, 3, 20), (A, 2602, 2, 15), (A, 2302, 1, 15)],
    23: [(W, 5006, 3, 20), (W, 3006, 3, 20), (W, 1006, 3, 20), (A, 2203, 3, 20), (A, 2503, 3, 20)],
    24: [(W, 1007, 4, 20), (W, 5007, 4, 20), (W, 3007, 4, 20), (A, 2103, 4, 20), (A, 2603, 3, 20)],
    31: [(W, 5005, 3, 25), (W, 3005, 3, 25), (A, 2004, 3, 25), (A, 2204, 3, 25)],
    32: [(W, 1007, 4, 30), (W, 3008, 4, 20), (A, 2403, 3, 25), (A, 2604, 3, 25)],
    33: [(W, 1008, 4, 30), (W, 5008, 5, 20), (A, 2303, 3, 25), (A, 2604, 4, 25)],
    34: [(W, 5008, 4, 30), (W, 1008, 4, 30), (W, 3008, 4, 20), (A, 2103, 5, 20)],
}
deg = []
nid = 1
for g, cands in drop_groups.items():
    for kind, eid, rarity, w in cands:
        deg.append([nid, g, kind, eid, rarity, w]); nid += 1
rows("DropEquipmentGroups", ["Id", "GroupId", "Kind", "EquipmentId", "Rarity", "Weight"], deg)

# Projectiles come with the app (a data asset), not from the server; kept here for the
# examples and tests in the same bare-array form.
rows("Projectiles", ["ProjectileId", "Radius", "Speed", "MaxLifetime", "DestroyAfterContact", "RequireGroundTouch",
                     "UsesGravity", "GravityFactor", "CollideWithGround", "StartSizeMultiplier",
                     "ProjectileParticleEffect", "OnCollidedParticleEffect", "OnSpawnedParticleEffect"], [
    [1, 0.6, 14.0, 1.2, False, False, False, 0.0, False, 1.0, "SlashShotTrail", "SlashShotHit", ""],
    [2, 0.4, 18.0, 0.8, True, False, False, 0.0, True, 0.6, "HydroPumpWater", "WaterSplash", "WaterSpawn"],
    [3, 0.5, 9.0, 2.5, True, False, True, 0.4, True, 1.2, "DragonFire", "FireExplosion", "FireSpawn"],
    [4, 0.3, 20.0, 1.5, True, False, False, 0.0, False, 1.0, "BeamTrail", "BeamHit", ""],
])

# ---------------------------------------------------------------- voices, skits, texts
# Voice casts: cast 1 voices Tobble with actor 1 and Fennit with actor 2; cast 2 with 3 and 4.
rows("VoiceActors", ["VoiceActorId", "Name"], [
    [1, "山田 花子"], [2, "佐藤 太郎"], [3, "鈴木 一美"], [4, "高橋 健"],
])
rows("VoiceActorGroups", ["VoiceActorGroupId", "VoiceActorId", "UnitGroupId"], [
    [1, 1, 1], [1, 2, 2], [2, 3, 1], [2, 4, 2],
])
voices, vconds = [], []
vnid = 1
# Voice-condition numbers of the sound services: 1 start, 2 attack, 3 skill, 4 damaged,
# 5 level up, 6 death.
for actor in range(1, 5):
    for cond, lines in [(1, 2), (2, 3), (3, 2), (4, 2), (5, 1), (6, 1)]:
        for k in range(1, lines + 1):
            vid = actor * 1000 + cond * 10 + k
            voices.append([vid, f"voice_{actor:02d}_{cond:02d}_{k:02d}"])
            vconds.append([vnid, actor, cond, 10 if k == 1 else 5, vid]); vnid += 1
rows("Voices", ["VoiceId", "VoiceFileName"], voices)
rows("VoiceConditions", ["Id", "VoiceActorId", "Condition", "Weight", "VoiceId"], vconds)

skit_pages = {
    # group: [(message, voice, image)]
    1: [("ボスが出たぞ！", 1031, "tobble_surprise"), ("気を引き締めていこう！", 0, "tobble_serious")],
    2: [("やった、ボスを倒した！", 1051, "tobble_smile")],
    3: [("あれは…金色のスライム？", 1011, "tobble_surprise"), ("逃がすものか！", 0, "tobble_serious")],
    4: [("ボスのお出ましね。", 2031, "fennit_serious")],
    5: [("ふう、片付いたわ。", 2051, "fennit_smile")],
    6: [("レベルが上がった！", 1051, "tobble_smile")],
    7: [("まとめて倒したぞ！", 1021, "tobble_smile")],
    8: [("珍しい魔物がいるわ。", 2011, "fennit_surprise"), ("見逃さないで！", 0, "fennit_serious")],
    9: [("強くなった気がする。", 2051, "fennit_smile")],
    10: [("一網打尽ね！", 2021, "fennit_smile")],
    11: [("ボスだ、行くぞ！", 3031, "tobble_serious")],
    12: [("ボスね。負けないわ。", 4031, "fennit_serious")],
}
skits = []
snid = 1
for g, pages in skit_pages.items():
    for msg, voice, img in pages:
        skits.append([snid, g, msg, 1, voice, img]); snid += 1
rows("Skits", ["SkitId", "SkitGroupId", "Message", "Priority", "VoiceId", "ImageName"], skits)

# SkitType: SpawnBoss 1, KillBoss 2, SpawnRareEnemy 3, LevelUp 4, KillMultiEnemy4To6 6.
sc = [
    # condition id, cast, unit group, condition, weight, skit group
    (1, 1, 1, 1, 10, 1), (2, 1, 1, 2, 10, 2), (3, 1, 1, 3, 10, 3), (4, 1, 1, 4, 10, 6), (5, 1, 1, 6, 10, 7),
    (6, 1, 2, 1, 10, 4), (7, 1, 2, 2, 10, 5), (8, 1, 2, 3, 10, 8), (9, 1, 2, 4, 10, 9), (10, 1, 2, 6, 10, 10),
    (11, 2, 1, 1, 10, 11), (12, 2, 1, 2, 5, 2), (13, 2, 2, 1, 10, 12), (14, 2, 2, 2, 5, 5),
]
rows("SkitConditions", ["Id", "SkitConditionId", "VoiceActorGroupId", "UnitGroupId", "Condition", "Weight", "SkitGroupId"],
     [[i, *r] for i, r in enumerate(sc, start=1)])

rows("GameStrings", ["Id", "Key", "Value"], [
    [1, "COIN_NAME", "コイン"],
    [2, "TO_DUNGEON_TRANSITION_LABEL", "今日も1日がんばる…ぞ!!"],
    [3, "UNAVAILABLE_EQUIP_DESCRIPTION_BY_MYSET", "セット不可能な武器、防具がマイセットから外されました。<br>対象マイセット：{0}"],
])

for name, data in tables.items():
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")
print(len(tables), "tables,", sum(len(v) for v in tables.values()), "rows")
