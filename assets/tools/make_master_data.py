#!/usr/bin/env python3
"""Writes the game's master data tables into assets/ja/res/Data/.

Every table is built from the plain Python tables below, so a change of balance or a new
hamster is an edit here followed by

    python3 assets/tools/make_master_data.py

The output is tab-separated UTF-8 text with LF line endings, no header row and no empty line.
Before writing, the script checks that the set hangs together (every reference resolves, every
hamster shows up by day and by night, ...) and stops with a message when it does not.

Numbering (kept dense from 1, because several screens walk "1 .. table size"):
  items        1-20 toys, 21-30 food, 31-34 seed-exchange packs, 35-36 cage extensions
  positions    1-8 page 1, 9-16 page 2, 17-25 page 3
  actions      hamster h, collection entry n: h * 100 + n; shared actions 1601 ..;
               385 is the visit the tutorial forces at the first food bowl
  entries      hamster h, number n: h * 100 + n
  petting rows hamster h, level i (1-4): h * 10 + i
"""

import os
import sys

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ja", "res", "Data")

FREE, GOLD = 0, 1  # the currency column: 0 free seeds, non-zero gold seeds
KIND_TOY, KIND_FOOD, KIND_EXCHANGE, KIND_EXTENSION_1, KIND_EXTENSION_2 = 0, 1, 2, 3, 4
PLACE_FOOD, PLACE_SMALL, PLACE_LARGE = 0, 1, 2
ANIM_NEVER, ANIM_WHILE_USED, ANIM_ALWAYS = 0, 1, 2
# Depth classes: behind the item, between its back and front pictures, in front of it.
DEPTH_BEHIND, DEPTH_INSIDE, DEPTH_FRONT = 0, 1, 2
DAY, NIGHT, BOTH = "day", "night", "both"

# The new player's hamsters (UserData gives them); the tutorial visit uses the first one.
STARTING_HAMSTERS = [5, 10, 14]
TUTORIAL_ACTION_ID = 385
TUTORIAL_HAMSTER = 5
# The food that a cage extension puts into the new page's bowl.
EXTENSION_FOOD = 22

# ---------------------------------------------------------------------------------------------
# Items
# ---------------------------------------------------------------------------------------------

# Toys: no, name, description, placement, currency, price, max owned, animation type,
# front frame count, has back image, frame delay.
TOYS = [
    (1, "かじり木", "かたい木でできたかじり木。\\n歯のおていれに\\nぴったりだよ。",
     PLACE_SMALL, FREE, 80, 3, ANIM_NEVER, 1, False, 0.0),
    (2, "ころころボール", "中が空どうのボール。\\nおしてころがすと\\nころころ楽しい！",
     PLACE_SMALL, FREE, 120, 3, ANIM_NEVER, 1, False, 0.0),
    (3, "ミニトンネル", "ちいさな土管のトンネル。\\nひょっこり顔を出すよ。",
     PLACE_SMALL, FREE, 150, 3, ANIM_NEVER, 1, True, 0.0),
    (4, "木のはしご", "のぼったりおりたり。\\nいい運動になるよ。",
     PLACE_SMALL, FREE, 180, 3, ANIM_NEVER, 1, False, 0.0),
    (5, "すなあびハウス", "さらさらの砂が入った\\nおふろ。毛なみが\\nつやつやになるよ。",
     PLACE_SMALL, FREE, 200, 3, ANIM_NEVER, 1, True, 0.0),
    (6, "ふわふわベッド", "やわらかい紙のおふとん。\\nおひるねにさいこう。",
     PLACE_SMALL, FREE, 150, 3, ANIM_NEVER, 1, False, 0.0),
    (7, "カラフルつみき", "いろとりどりのつみき。\\nならべたりかじったり。",
     PLACE_SMALL, FREE, 220, 3, ANIM_NEVER, 1, False, 0.0),
    (8, "シーソー", "ぎったんばっこん。\\nふたりで乗ると\\nもっと楽しい！",
     PLACE_SMALL, FREE, 300, 2, ANIM_WHILE_USED, 2, False, 0.5),
    (9, "ブランコ", "ゆらゆらゆれる\\nちいさなブランコ。",
     PLACE_SMALL, FREE, 350, 2, ANIM_WHILE_USED, 2, False, 0.4),
    (10, "ひんやりストーン", "ひんやりつめたい石。\\n暑い日はここで\\nのびのび。",
     PLACE_SMALL, FREE, 250, 3, ANIM_NEVER, 1, False, 0.0),
    (11, "ミニすべりだい", "シューッとすべる\\nちいさなすべりだい。",
     PLACE_SMALL, FREE, 280, 2, ANIM_NEVER, 1, False, 0.0),
    (12, "どんぐりハウス", "どんぐりの形の\\nちいさなおうち。\\nひとりでのんびり。",
     PLACE_SMALL, FREE, 400, 2, ANIM_NEVER, 1, True, 0.0),
    (13, "回し車", "くるくる回る回し車。\\n夜になるとみんな\\n走りたくなるよ。",
     PLACE_LARGE, FREE, 600, 2, ANIM_WHILE_USED, 3, True, 0.15),
    (14, "ログハウス", "丸太でできた大きな\\nおうち。みんなで\\nおひるねできるよ。",
     PLACE_LARGE, FREE, 800, 2, ANIM_NEVER, 1, True, 0.0),
    (15, "2かいだてハウス", "はしごつきの2かいだて。\\n2かいからのながめは\\nさいこう！",
     PLACE_LARGE, FREE, 1200, 1, ANIM_NEVER, 1, True, 0.0),
    (16, "くねくねトンネル", "長くてくねくねした\\nトンネル。たんけん\\nだいすき！",
     PLACE_LARGE, FREE, 900, 2, ANIM_NEVER, 1, True, 0.0),
    (17, "アスレチックタワー", "のぼってわたって\\nおりて。ちょっと\\nむずかしいかも？",
     PLACE_LARGE, FREE, 1500, 1, ANIM_NEVER, 1, False, 0.0),
    (18, "ゆらゆらハンモック", "ふんわりゆれる\\nハンモック。\\nぐっすりねむれるよ。",
     PLACE_LARGE, GOLD, 20, 1, ANIM_WHILE_USED, 2, False, 0.8),
    (19, "かぼちゃハウス", "まるいかぼちゃの\\nおうち。まどから\\nのぞいてみてね。",
     PLACE_LARGE, GOLD, 25, 1, ANIM_NEVER, 1, True, 0.0),
    (20, "メリーゴーランド", "くるくる回る\\nゆうえんちの人気者。\\nみんなで乗ろう！",
     PLACE_LARGE, GOLD, 40, 1, ANIM_ALWAYS, 4, False, 0.25),
]

# Food: no, name, description, currency, price, eating minutes. Every food may be owned up to
# FOOD_MAX_OWNED pieces.
FOODS = [
    (21, "ひまわりのタネ", "ハムスターの大好物。\\nカリカリかじるよ。", FREE, 30, 60),
    (22, "ハムスターフード", "えいようたっぷりの\\nペレット。毎日の\\nごはんにどうぞ。", FREE, 40, 120),
    (23, "にんじんスティック", "ポリポリ食べられる\\nにんじん。すぐに\\nなくなっちゃう。", FREE, 20, 30),
    (24, "キャベツ", "しゃきしゃきの\\nキャベツの葉っぱ。", FREE, 25, 45),
    (25, "りんご", "あまずっぱい\\nりんご。ちょっと\\nぜいたく。", FREE, 50, 90),
    (26, "かぼちゃのタネ", "大きめのタネ。\\nほおぶくろが\\nぱんぱんに！", FREE, 80, 180),
    (27, "ブロッコリー", "ちいさな森みたいな\\nブロッコリー。", FREE, 35, 60),
    (28, "ミルワーム", "たんぱくしつ\\nたっぷり。元気が\\nでるよ。", FREE, 120, 240),
    (29, "いちご", "まっかであまい\\nいちご。みんな\\nむちゅうになるよ。", GOLD, 3, 300),
    (30, "ごちそうプレート", "タネと野菜と果物の\\nとくべつメニュー。\\n長持ちするよ。", GOLD, 8, 360),
]
FOOD_MAX_OWNED = 99
# Bowl fill thresholds (percent, highest first); the bowl has one more frame than thresholds,
# the last one being the empty bowl.
BOWL_THRESHOLDS = [75, 50, 25, 1]

# Seed-exchange packs: no, name, description, currency paid, price, free seeds given per pack,
# gold seeds given per pack.
EXCHANGE_PACKS = [
    (31, "ゴールドのタネ 3こ", "タネ500こを\\nゴールドのタネ3こに\\nこうかんするよ。", FREE, 500, 0, 3),
    (32, "ゴールドのタネ 10こ", "タネ1500こを\\nゴールドのタネ10こに\\nこうかんするよ。", FREE, 1500, 0, 10),
    (33, "タネ 500こ", "ゴールドのタネ5こを\\nタネ500こに\\nこうかんするよ。", GOLD, 5, 500, 0),
    (34, "タネ 2500こ", "ゴールドのタネ20こを\\nタネ2500こに\\nこうかんするよ。おとく！", GOLD, 20, 2500, 0),
]

# Cage extensions: no, kind, name, description, currency, price.
EXTENSIONS = [
    (35, KIND_EXTENSION_1, "ケージかくちょう", "ケージが広くなって\\nハムスターが5ひき\\nふえるよ。", FREE, 3000),
    (36, KIND_EXTENSION_2, "ケージかくちょう", "ケージがもっと広くなって\\nハムスターが5ひき\\nふえるよ。", GOLD, 30),
]

# The new player's items: (item no, count). The tutorial places the first food and first toy.
STARTING_ITEMS = [(21, 3), (22, 2), (23, 3), (1, 1), (2, 1), (6, 1)]

# ---------------------------------------------------------------------------------------------
# Cage positions: per page (placement, x, y, related positions as offsets within the page).
# Ids grow from the back of the cage to the front, so front items are drawn over back ones.
# ---------------------------------------------------------------------------------------------

PAGES = [
    [  # page 1: bowl front left
        (PLACE_SMALL, 150, 560, [3]),
        (PLACE_SMALL, 310, 580, [3]),
        (PLACE_LARGE, 230, 560, [1, 2]),
        (PLACE_SMALL, 500, 570, []),
        (PLACE_FOOD, 120, 250, []),
        (PLACE_SMALL, 320, 300, [8]),
        (PLACE_SMALL, 500, 280, [8]),
        (PLACE_LARGE, 410, 260, [6, 7]),
    ],
    [  # page 2: bowl front right
        (PLACE_SMALL, 140, 570, []),
        (PLACE_SMALL, 330, 580, [4]),
        (PLACE_SMALL, 490, 560, [4]),
        (PLACE_LARGE, 410, 560, [2, 3]),
        (PLACE_SMALL, 140, 280, [7]),
        (PLACE_SMALL, 320, 300, [7]),
        (PLACE_LARGE, 230, 260, [5, 6]),
        (PLACE_FOOD, 520, 250, []),
    ],
    [  # page 3: a shelf at the top, bowl front right
        (PLACE_SMALL, 540, 720, []),
        (PLACE_SMALL, 140, 540, [4]),
        (PLACE_SMALL, 300, 560, [4]),
        (PLACE_LARGE, 220, 540, [2, 3]),
        (PLACE_SMALL, 480, 520, []),
        (PLACE_SMALL, 150, 290, [8]),
        (PLACE_SMALL, 310, 280, [8]),
        (PLACE_LARGE, 230, 270, [6, 7]),
        (PLACE_FOOD, 480, 220, []),
    ],
]

# ---------------------------------------------------------------------------------------------
# Hamsters: id, name, breed, personality, liked food (item no), build, lottery rank,
# petting catchphrase.
# ---------------------------------------------------------------------------------------------

HAMSTERS = [
    (1, "もち", "ジャンガリアン（パールホワイト）", "おっとり", 21, "ぽっちゃり", 1, "のんびりいこ〜"),
    (2, "きなこ", "ゴールデン（キンクマ）", "くいしんぼう", 26, "どっしり", 2, "おなかすいた〜"),
    (3, "ごま", "ジャンガリアン（ノーマル）", "げんきいっぱい", 23, "ふつう", 1, "あそぼあそぼ！"),
    (4, "あずき", "キャンベル（ブラック）", "ツンデレ", 25, "スリム", 3, "べつに…うれしくないもん"),
    (5, "だいふく", "ジャンガリアン（プディング）", "のんびりや", 21, "まんまる", 1, "ふぁ〜しあわせ"),
    (6, "むぎ", "キャンベル（オレンジ）", "すばしっこい", 27, "こがら", 2, "はやいでしょ！"),
    (7, "くるみ", "ゴールデン（ノーマル）", "しっかりもの", 28, "がっしり", 3, "まかせてね"),
    (8, "まろん", "ゴールデン（ロングヘアー）", "おしゃれさん", 29, "ふさふさ", 4, "けなみ、きれいでしょ？"),
    (9, "ゆきみ", "ジャンガリアン（スノーホワイト）", "きまぐれ", 29, "ふんわり", 5, "きょうはなでてもいいよ"),
    (10, "ぽてと", "ゴールデン（クリーム）", "あまえんぼう", 22, "どっしり", 1, "もっとなでて〜"),
    (11, "ちゃちゃ", "キャンベル（ノーマル）", "やんちゃ", 24, "ふつう", 2, "いたずらしちゃうぞ"),
    (12, "わらび", "チャイニーズ", "おとなしい", 26, "ほっそり", 3, "…ありがと"),
    (13, "ぷりん", "ロボロフスキー（ホワイトフェイス）", "こわがり", 29, "ちいさめ", 4, "もうこわくないよ"),
    (14, "こむぎ", "ロボロフスキー（ノーマル）", "あわてんぼう", 23, "こがら", 1, "わわっ、うれしい！"),
    (15, "ゆず", "ゴールデン（ダルメシアン）", "ものしり", 30, "すらり", 5, "なんでもきいてね"),
]

# Lottery weight of each rank (1 = common, 5 = rare).
GACHA_RATIOS = {1: 45, 2: 28, 3: 15, 4: 8, 5: 4}

# Lottery price by the number of hamsters already owned: (currency, price). The draw with the
# three starting hamsters is the tutorial's, before any seed can be earned, so it is free.
GACHA_PRICES = {
    0: (FREE, 300), 1: (FREE, 300), 2: (FREE, 300), 3: (FREE, 0), 4: (FREE, 800),
    5: (FREE, 1200), 6: (FREE, 1500), 7: (FREE, 1800), 8: (FREE, 2200), 9: (FREE, 2600),
    10: (FREE, 3000), 11: (FREE, 3500), 12: (GOLD, 30), 13: (GOLD, 40), 14: (GOLD, 50),
}

# ---------------------------------------------------------------------------------------------
# Activities: what one hamster does at one kind of place. Each becomes one action per hamster
# that does it and one entry of that hamster's collection.
#   place: "bowl" (any food's bowl) or a toy's item no
#   frames: the picture key, frame count and delay ("ham05_eat_1.png" ...)
#   shift, depth, rotation, item visible, movement (x, y, time, flip lists) or None
#   coins (free seeds; rarer hamsters add a little), probability %, friendliness, time of day
# ---------------------------------------------------------------------------------------------

def move(xs, ys, times, flips):
    return (xs, ys, times, flips)


ACTIVITIES = {
    "eat": dict(place="bowl", title="もぐもぐごはん",
                desc="ごはんをもぐもぐ。\\nおいしそうに\\n食べているよ。",
                frames=("eat", 2, 0.4), shift=(45, 0), depth=DEPTH_FRONT, visible=True,
                coins=5, prob=45, friend=0, time=BOTH),
    "cheek": dict(place="bowl", title="ほおぶくろにつめこみ",
                  desc="ほおぶくろに\\nごはんをぎゅうぎゅう。\\nあとで食べるのかな？",
                  frames=("cheek", 2, 0.5), shift=(-45, 0), depth=DEPTH_FRONT, visible=True,
                  coins=10, prob=30, friend=30, time=BOTH),
    "fav": dict(place="bowl", title="だいこうぶつ！",
                desc="大好きなごはんに\\nむちゅう！\\nしあわせそう。",
                frames=("fav", 2, 0.3), shift=(0, 10), depth=DEPTH_FRONT, visible=True,
                coins=15, prob=60, friend=0, time=BOTH),
    "dance": dict(place="bowl", title="ごきげんダンス",
                  desc="ごはんがうれしくて\\nおどっちゃった！\\nなかよしのしるし。",
                  frames=("dance", 3, 0.25), shift=(-40, 5), depth=DEPTH_FRONT, visible=True,
                  coins=1, gold=True, prob=20, friend=90, time=BOTH),
    "gnaw": dict(place=1, title="かじかじタイム",
                 desc="かじり木をかじかじ。\\n歯がのびすぎない\\nように、おていれ中。",
                 frames=("gnaw", 2, 0.3), shift=(-30, 0), depth=DEPTH_FRONT, visible=True,
                 coins=8, prob=35, friend=0, time=BOTH),
    "ball": dict(place=2, title="ボールころころ",
                 desc="ボールをおして\\nころころ。どこまで\\nいくのかな？",
                 frames=("ball", 2, 0.3), shift=(0, 0), depth=DEPTH_FRONT, visible=False,
                 movement=move([50, -50], [0, 0], [1.5, 1.5], [0, 1]), repeat=True,
                 coins=10, prob=35, friend=0, time=BOTH),
    "peek": dict(place=3, title="トンネルからひょっこり",
                 desc="トンネルから\\nひょっこり顔を出したよ。\\nだれかいるかな？",
                 frames=("peek", 2, 0.5), shift=(0, 5), depth=DEPTH_INSIDE, visible=True,
                 coins=8, prob=35, friend=0, time=BOTH),
    "climb": dict(place=4, title="はしごのぼり",
                  desc="よいしょ、よいしょ。\\nはしごをのぼって\\nおりて、また のぼる。",
                  frames=("climb", 2, 0.3), shift=(0, 10), depth=DEPTH_FRONT, visible=True,
                  movement=move([0, 0], [60, -60], [2.0, 1.5], [0, 0]), repeat=True,
                  coins=10, prob=30, friend=0, time=NIGHT),
    "sand": dict(place=5, title="すなあびごろごろ",
                 desc="砂の上でごろごろ。\\n毛なみのおていれ\\nだよ。",
                 frames=("sand", 2, 0.4), shift=(0, 8), depth=DEPTH_INSIDE, visible=True,
                 coins=10, prob=30, friend=0, time=BOTH),
    "sleep": dict(place=6, title="ふわふわおひるね",
                  desc="ふわふわのベッドで\\nすやすや。\\nいいゆめみてるかな。",
                  frames=("sleep", 2, 0.8), shift=(0, 15), depth=DEPTH_FRONT, visible=True,
                  coins=8, prob=40, friend=0, time=DAY),
    "block": dict(place=7, title="つみきあそび",
                  desc="つみきをならべて\\nなにかつくってる？",
                  frames=("block", 2, 0.5), shift=(30, 0), depth=DEPTH_FRONT, visible=True,
                  coins=10, prob=30, friend=0, time=BOTH),
    "seesaw": dict(place=8, title="シーソーでゆらゆら",
                   desc="ひとりでシーソー。\\nぎったん…ばっこん…\\nあれ？",
                   frames=("seesaw", 2, 0.6), shift=(-40, 20), depth=DEPTH_FRONT, visible=True,
                   coins=12, prob=25, friend=0, time=NIGHT),
    "swing": dict(place=9, title="ブランコびゅんびゅん",
                  desc="ブランコをこいで\\nびゅーん！\\nちょっとこわい？",
                  frames=("swing", 3, 0.4), shift=(0, 0), depth=DEPTH_FRONT, visible=False,
                  coins=14, prob=25, friend=30, time=BOTH),
    "cool": dict(place=10, title="ひんやりのびのび",
                 desc="つめたい石の上で\\nぺったり。\\nきもちよさそう。",
                 frames=("cool", 2, 1.0), shift=(0, 12), depth=DEPTH_FRONT, visible=True,
                 coins=8, prob=40, friend=0, time=DAY),
    "slide": dict(place=11, title="すべりだいシューッ",
                  desc="てっぺんから\\nシューッ！\\nもういっかい！",
                  frames=("slide", 2, 0.3), shift=(-50, 40), depth=DEPTH_FRONT, visible=True,
                  movement=move([60, -60], [-40, 40], [0.8, 2.0], [0, 1]), repeat=True,
                  coins=12, prob=30, friend=0, time=NIGHT),
    "acorn": dict(place=12, title="どんぐりハウスでひとやすみ",
                  desc="どんぐりのおうちで\\nひとやすみ。\\nおちつくなあ。",
                  frames=("rest", 2, 0.8), shift=(0, 5), depth=DEPTH_INSIDE, visible=True,
                  coins=10, prob=35, friend=0, time=BOTH),
    "wheel": dict(place=13, title="回し車でダッシュ",
                  desc="回し車をぜんりょくで\\nはしる！はしる！\\nどこまでも！",
                  frames=("run", 3, 0.15), shift=(0, 20), depth=DEPTH_INSIDE, visible=True,
                  coins=15, prob=45, friend=0, time=BOTH),
    "loghouse": dict(place=14, title="ログハウスでぐっすり",
                     desc="ログハウスの中で\\nぐっすり。\\nおこさないでね。",
                     frames=("sleep_in", 2, 0.8), shift=(0, 10), depth=DEPTH_INSIDE,
                     visible=True, coins=12, prob=40, friend=0, time=DAY),
    "twofloor": dict(place=15, title="2かいからこんにちは",
                     desc="2かいのまどから\\nこんにちは。\\nながめがいいね。",
                     frames=("wave", 2, 0.5), shift=(20, 70), depth=DEPTH_INSIDE, visible=True,
                     coins=15, prob=35, friend=0, time=BOTH),
    "tunnel": dict(place=16, title="トンネルたんけん",
                   desc="くねくねトンネルを\\nたんけん中。\\nでぐちはどっち？",
                   frames=("walk", 2, 0.25), shift=(-60, 0), depth=DEPTH_INSIDE, visible=True,
                   movement=move([120, -120], [0, 0], [3.0, 3.0], [0, 1]), repeat=True,
                   coins=14, prob=35, friend=0, time=NIGHT),
    "athletic": dict(place=17, title="アスレチックにちょうせん",
                     desc="のぼって、わたって、\\nおりて。\\nぜんぶクリア！",
                     frames=("athletic", 2, 0.3), shift=(-40, 0), depth=DEPTH_FRONT,
                     visible=True,
                     movement=move([40, 0, -40], [50, 40, -90], [1.5, 1.0, 1.5], [0, 0, 1]),
                     repeat=True, coins=18, prob=30, friend=0, time=BOTH),
    "hammock": dict(place=18, title="ハンモックでゆらゆら",
                    desc="ハンモックにゆられて\\nうとうと…。\\nゆりかごみたい。",
                    frames=("hammock", 2, 1.0), shift=(0, 0), depth=DEPTH_FRONT, visible=False,
                    rotation=-5, coins=18, prob=30, friend=30, time=DAY),
    "pumpkin": dict(place=19, title="かぼちゃハウスでかくれんぼ",
                    desc="かぼちゃのまどから\\nちらり。\\nみつかっちゃった！",
                    frames=("peek", 2, 0.5), shift=(10, 30), depth=DEPTH_BEHIND, visible=True,
                    coins=18, prob=35, friend=0, time=BOTH),
    "merry": dict(place=20, title="メリーゴーランドでくるくる",
                  desc="メリーゴーランドに\\n乗って くるくる。\\nめがまわる〜！",
                  frames=("ride", 2, 0.4), shift=(0, 30), depth=DEPTH_FRONT, visible=True,
                  movement=move([30, -30, -30, 30], [8, 8, -8, -8], [0.5, 0.5, 0.5, 0.5],
                                [0, 0, 1, 1]),
                  repeat=True, coins=20, prob=30, friend=0, time=BOTH),
}

# Activities every hamster has, in collection order; the toy activities follow.
BOWL_ACTIVITIES = ["eat", "cheek", "fav", "dance"]

# The toys each hamster plays with (item nos). The starting hamsters together cover every toy.
HAMSTER_TOYS = {
    1: [1, 3, 5, 6, 10, 12, 13, 14, 18, 19],
    2: [1, 2, 5, 6, 7, 13, 14, 15, 17, 20],
    3: [2, 4, 7, 8, 9, 11, 13, 16, 17, 20],
    4: [1, 3, 4, 9, 10, 12, 15, 16, 18, 19],
    5: [1, 2, 3, 5, 6, 7, 10, 12, 13, 14, 18],
    6: [2, 4, 8, 9, 11, 13, 15, 16, 17, 20],
    7: [1, 3, 5, 7, 10, 12, 14, 15, 17, 19],
    8: [3, 6, 8, 9, 12, 14, 15, 18, 19, 20],
    9: [1, 2, 5, 8, 10, 11, 13, 16, 18, 19],
    10: [2, 4, 6, 8, 9, 11, 13, 15, 19, 20],
    11: [2, 4, 7, 8, 9, 11, 13, 16, 17, 20],
    12: [1, 3, 5, 6, 10, 12, 14, 15, 18, 19],
    13: [1, 3, 5, 6, 7, 12, 14, 16, 18, 19],
    14: [1, 3, 4, 5, 7, 11, 13, 16, 17, 20],
    15: [2, 5, 7, 9, 12, 14, 15, 17, 18, 20],
}

# Actions of two or three hamsters together: place, hamsters, picture key, title, description,
# coins (per hamster), gold?, probability, friendliness, time, movement. Within one place the
# hamster groups are disjoint, so two of them chosen together never show a hamster twice.
# Three hamsters riding the merry-go-round together go round a little slower.
MERRY_RIDE = move([30, -30, -30, 30], [8, 8, -8, -8], [0.6, 0.6, 0.6, 0.6], [0, 0, 1, 1])

SHARED_ACTIONS = [
    ("bowl", [5, 14], "lunch", "なかよくごはん", "ふたりならんで\\nごはんタイム。\\nおいしいね。",
     12, False, 30, 30, BOTH, None),
    ("bowl", [1, 12], "lunch", "なかよくごはん", "ふたりならんで\\nごはんタイム。\\nおいしいね。",
     12, False, 30, 30, BOTH, None),
    ("bowl", [2, 7], "lunch", "なかよくごはん", "ふたりならんで\\nごはんタイム。\\nおいしいね。",
     12, False, 30, 30, BOTH, None),
    (8, [5, 10], "seesaw2", "ふたりでシーソー", "ぎったん、ばっこん。\\nふたりだと\\nちゃんとうごくね！",
     20, False, 40, 30, NIGHT, None),
    (8, [3, 6], "seesaw2", "ふたりでシーソー", "ぎったん、ばっこん。\\nふたりだと\\nちゃんとうごくね！",
     18, False, 35, 0, NIGHT, None),
    (8, [8, 11], "seesaw2", "ふたりでシーソー", "ぎったん、ばっこん。\\nふたりだと\\nちゃんとうごくね！",
     20, False, 35, 30, NIGHT, None),
    (20, [5, 10, 14], "merry3", "みんなでメリーゴーランド", "3びきいっしょに\\nくるくる。\\nとくべつな思い出！",
     2, True, 40, 60, BOTH, MERRY_RIDE),
    (20, [3, 6, 11], "merry3", "みんなでメリーゴーランド", "3びきいっしょに\\nくるくる。\\nとくべつな思い出！",
     25, False, 35, 30, BOTH, MERRY_RIDE),
    (20, [8, 9, 15], "merry3", "みんなでメリーゴーランド", "3びきいっしょに\\nくるくる。\\nとくべつな思い出！",
     3, True, 35, 60, BOTH, MERRY_RIDE),
    (14, [1, 12, 13], "nap3", "みんなでおひるね", "ログハウスで\\nくっついておひるね。\\nあったかいね。",
     20, False, 35, 30, DAY, None),
    (18, [4, 8], "hammock2", "ハンモックでよりそって", "ふたりでハンモック。\\nゆらゆら、\\nすやすや。",
     25, False, 30, 60, DAY, None),
    (13, [3, 11], "run2", "ならんで回し車", "ふたりで回し車。\\nどっちがはやいか\\nきょうそうだ！",
     25, False, 35, 30, BOTH, None),
    (17, [6, 14], "chase2", "アスレチックでおいかけっこ", "まてまて〜！\\nアスレチックで\\nおいかけっこ。",
     25, False, 30, 30, NIGHT, move([40, -40], [40, -40], [1.2, 1.2], [0, 1])),
    (15, [7, 15], "talk2", "2かいだてハウスでおしゃべり", "2かいのまどべで\\nおしゃべり。\\nなんのおはなし？",
     1, True, 30, 60, BOTH, None),
    (19, [9, 13], "secret2", "かぼちゃハウスでないしょばなし", "かぼちゃハウスで\\nこっそり\\nないしょばなし。",
     3, True, 30, 90, BOTH, None),
]
SHARED_ACTION_FIRST_ID = 1601

# Priority groups (tried in this order at a place; the first group that yields an action
# wins): the liked food, actions of several hamsters, the friendliness-90 dance, then the
# everyday actions (cheek stuffing among them) spread over three groups so that a place
# rarely draws more than a few hamsters at once.
GROUP_FAV, GROUP_SHARED, GROUP_DANCE = 1, 2, 3
GROUP_EVERYDAY = [4, 5, 6]

# ---------------------------------------------------------------------------------------------
# Texts
# ---------------------------------------------------------------------------------------------

CHEEK_POUCH_LINES = [
    "ひまわりのタネが3こ入ってる！",
    "ほっぺがぱんぱん。なにが入ってるのかな？",
    "きのうのキャベツがまだのこってる…",
    "ないしょのおやつをかくしてるよ。",
    "にんじんのかけらが1こ。",
    "かぼちゃのタネでいっぱい！",
    "からっぽ。おなかすいた〜",
    "ペレットが5こ、きちんとならんでる。",
    "ちいさなどんぐりをみつけたみたい。",
    "いちごのいいにおいがする…",
    "ベッドの紙をすこしもちかえったみたい。",
    "タネを入れすぎて顔がまんまる！",
    "だれかのごはんをこっそり…？",
    "りんごのかけらがあまいにおい。",
    "ブロッコリーのつぼみがちょこっと。",
    "たくさんつめて、おひっこしのじゅんび？",
    "あしたのぶんまでためてるよ。",
    "ミルワームは…入ってないみたい。",
    "ほっぺの中は、ひみつ！",
    "ごちそうプレートのおすそわけ。",
]

# Petting levels: threshold, label, greeting, three random lines, after-petting line,
# balloon images (greeting, three random, after), touch animations, happy frames?
# The catchphrase of the hamster replaces "{phrase}".
FREAI_LEVELS = [
    (0, "はじめまして", "…だあれ？", ["くんくん…", "ちょっとドキドキ", "そーっとね"], "またきてね",
     (0, [1, 2, 3], 0), [0, 1, 0, 1], False),
    (30, "なかよし", "あ、きてくれた！", ["そこそこ！", "きもちいい〜", "もっとなでて"], "ありがとう！",
     (1, [2, 3, 1], 1), [0, 1, 2, 3], False),
    (60, "とってもなかよし", "まってたよ！", ["えへへ", "しあわせ〜", "{phrase}"], "たのしかった！",
     (2, [3, 1, 2], 2), [0, 1, 2, 3, 4, 5], True),
    (90, "だいしんゆう", "{phrase}", ["ずーっといっしょ！", "だいすき！", "もっともっと！"], "だいだいすき！",
     (3, [1, 2, 3], 3), [0, 1, 2, 3, 4, 5, 6, 7], True),
]

# ---------------------------------------------------------------------------------------------
# Building the rows
# ---------------------------------------------------------------------------------------------


def ham_tag(hamster_id):
    return "ham%02d" % hamster_id


def frame_names(prefix, key, count):
    return ["%s_%s_%d.png" % (prefix, key, i) for i in range(1, count + 1)]


def fmt(value):
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, float):
        text = ("%.3f" % value).rstrip("0")
        return text + "0" if text.endswith(".") else text
    if isinstance(value, (list, tuple)):
        return ",".join(fmt(v) for v in value)
    return str(value)


def row(*cells):
    return "\t".join(fmt(c) for c in cells)


def toy_image(no):
    return "toy_%02d.png" % no


def food_image(no):
    return "food_%02d.png" % no


def master_item_rows():
    rows = []
    for no, name, desc, _place, currency, price, max_owned, *_ in TOYS:
        rows.append((no, row(no, no, KIND_TOY, name, desc, currency, price, toy_image(no),
                             max_owned, "おもちゃ")))
    for no, name, desc, currency, price, _minutes in FOODS:
        rows.append((no, row(no, no, KIND_FOOD, name, desc, currency, price, food_image(no),
                             FOOD_MAX_OWNED, "ごはん")))
    for no, name, desc, currency, price, _free, _gold in EXCHANGE_PACKS:
        rows.append((no, row(no, no, KIND_EXCHANGE, name, desc, currency, price,
                             "exchange_%02d.png" % (no - EXCHANGE_PACKS[0][0] + 1), 0, "こうかん")))
    for index, (no, kind, name, desc, currency, price) in enumerate(EXTENSIONS, start=1):
        rows.append((no, row(no, no, kind, name, desc, currency, price,
                             "cage_extend_%d.png" % index, 1, "かくちょう")))
    return rows


def food_rows():
    return [(no, row(no, no, minutes)) for no, _n, _d, _c, _p, minutes in FOODS]


def object_rows():
    rows = []
    for no, _n, _d, place, _c, _p, _m, anim, frames, has_back, delay in TOYS:
        if frames == 1:
            images = ["obj_toy_%02d.png" % no]
        else:
            images = ["obj_toy_%02d_%d.png" % (no, i) for i in range(1, frames + 1)]
        back = ["obj_toy_%02d_back.png" % no] if has_back else []
        rows.append((no, row(no, no, place, anim, images, back, [], delay)))
    for no, *_ in FOODS:
        images = ["obj_food_%02d_%d.png" % (no, i) for i in range(1, len(BOWL_THRESHOLDS) + 2)]
        rows.append((no, row(no, no, PLACE_FOOD, ANIM_NEVER, images, [], BOWL_THRESHOLDS, 0.0)))
    return rows


def positions():
    """(id, placement, page 1-based, x, y, related ids) for every cage position."""
    result = []
    first_id = 1
    for page_index, page in enumerate(PAGES, start=1):
        for offset, (place, x, y, related) in enumerate(page, start=1):
            result.append((first_id + offset - 1, place, page_index, x, y,
                           [first_id + r - 1 for r in related]))
        first_id += len(page)
    return result


def object_pos_rows():
    return [(pid, row(0, pid, place, page, float(x), float(y), related or [0], 0))
            for pid, place, page, x, y, related in positions()]


def shop_item_rows():
    # The shop lists food and toys through this table as well, in item order; only the
    # exchange packs carry seed amounts.
    rows = [(no, row(no, no, 0, 0)) for no, *_ in TOYS]
    rows += [(no, row(no, no, 0, 0)) for no, *_ in FOODS]
    rows += [(no, row(no, no, free, gold))
             for no, _n, _d, _c, _p, free, gold in EXCHANGE_PACKS]
    return rows


def hamster_rows():
    rows = []
    food_names = {no: name for no, name, *_ in FOODS}
    for hid, name, breed, personality, liked, build, rank, _phrase in HAMSTERS:
        tag = ham_tag(hid)
        rows.append((hid, row(hid, hid, tag + "_icon.png", [tag + "_1.png", tag + "_2.png"], 0.5,
                              breed, name, personality, food_names[liked], build, 0, rank,
                              tag + "_silhouette.png")))
    return rows


class Action:
    """One action row and where it belongs in the action tables: place is ("bowl", liked
    food or None), (toy item no, None) or ("tutorial", None) for the tutorial's own visit."""

    def __init__(self, action_id, hamsters, entries, place, group, activity, frames, coins, gold,
                 shift, z_add, flip, movement, title):
        self.action_id = action_id
        self.hamsters = hamsters
        self.entries = entries
        self.place = place
        self.group = group
        self.activity = activity
        self.frames = frames
        self.coins = coins
        self.gold = gold
        self.shift = shift
        self.z_add = z_add
        self.flip = flip
        self.movement = movement
        self.title = title

    def to_row(self):
        s = self.activity
        xs, ys, times, flips = self.movement or ([0], [0], [0.0], [0])
        return row(0, self.action_id, self.frames, s["frames"][2], float(self.shift[0]),
                   float(self.shift[1]), self.z_add, s["depth"], s.get("rotation", 0), self.flip,
                   s["visible"], 0, GOLD if self.gold else FREE, self.coins, s["prob"],
                   s["friend"], self.title, self.group, self.entries, self.hamsters, xs, ys,
                   [float(t) for t in times], flips, bool(self.movement and s.get("repeat", True)))


def rank_bonus(hamster_id):
    rank = {h[0]: h[6] for h in HAMSTERS}[hamster_id]
    return (rank - 1) * 2


def build_actions():
    """Actions and collection entries: (actions, entries) with entries as row tuples."""
    actions = []
    entries = []  # (entry id, hamster id, number, seen image, unseen image, description)
    shared_entries = {}  # shared action index -> entry ids
    for hid, _name, _breed, _pers, liked, _build, _rank, _phrase in HAMSTERS:
        tag = ham_tag(hid)
        number = 0
        activities = list(BOWL_ACTIVITIES)
        toy_activity = {activity["place"]: key for key, activity in ACTIVITIES.items()
                        if activity["place"] != "bowl"}
        activities += [toy_activity[toy] for toy in HAMSTER_TOYS[hid]]
        for key in activities:
            activity = ACTIVITIES[key]
            number += 1
            entry_id = hid * 100 + number
            entries.append((entry_id, hid, number, "%s_act_%02d.png" % (tag, number),
                            "act_unknown.png", activity["desc"]))
            if key == "fav":
                group = GROUP_FAV
                place = ("bowl", liked)
            elif key == "dance":
                group, place = GROUP_DANCE, ("bowl", None)
            elif key == "cheek":
                # One group after the hamster's everyday meal, never in the same group as it.
                place = ("bowl", None)
                group = GROUP_EVERYDAY[(hid + 1) % len(GROUP_EVERYDAY)]
            else:
                # Everyday actions spread over three groups, shifting with the hamster and the
                # place, so that every hamster is first in line somewhere.
                place = (activity["place"], None)
                spot = 0 if activity["place"] == "bowl" else activity["place"]
                group = GROUP_EVERYDAY[(hid + spot) % len(GROUP_EVERYDAY)]
            gold = activity.get("gold", False)
            coins = activity["coins"] + (0 if gold else rank_bonus(hid))
            frames = frame_names(tag, activity["frames"][0], activity["frames"][1])
            # Small per-hamster offsets keep two hamsters at one toy from covering each other.
            shift = (activity["shift"][0] + ((hid % 5) - 2) * 12, activity["shift"][1])
            flip = bool(hid % 2) and activity.get("movement") is None
            actions.append(Action(entry_id, [hid], [entry_id], place, group, activity, frames, coins,
                                  gold, shift, hid, flip, activity.get("movement"), activity["title"]))
        for index, shared in enumerate(SHARED_ACTIONS):
            if hid in shared[1]:
                number += 1
                entry_id = hid * 100 + number
                entries.append((entry_id, hid, number, "%s_act_%02d.png" % (tag, number),
                                "act_unknown.png", shared[4]))
                shared_entries.setdefault(index, []).append(entry_id)

    for index, (place, hamsters, key, title, desc, coins, gold, prob, friend, time,
                movement) in enumerate(SHARED_ACTIONS):
        base = ACTIVITIES["eat"] if place == "bowl" else next(
            s for s in ACTIVITIES.values() if s["place"] == place)
        activity = dict(base, prob=prob, friend=friend, time=time, movement=movement, repeat=True)
        prefix = "ham" + "_".join("%02d" % h for h in hamsters)
        shift = (0, base["shift"][1])
        actions.append(Action(SHARED_ACTION_FIRST_ID + index, hamsters, shared_entries[index],
                              (place, None), GROUP_SHARED, activity, frame_names(prefix, key, 2),
                              coins, gold, shift, 15, False, movement, title))

    # The tutorial's forced visit: the tutorial hamster eating, seen as its everyday meal.
    eat = next(a for a in actions
               if a.hamsters == [TUTORIAL_HAMSTER] and a.activity is ACTIVITIES["eat"])
    tutorial_spec = dict(eat.activity, prob=100)
    actions.append(Action(TUTORIAL_ACTION_ID, [TUTORIAL_HAMSTER], eat.entries, ("tutorial", None),
                          GROUP_FAV, tutorial_spec, eat.frames, eat.coins, False, eat.shift,
                          eat.z_add, eat.flip, None, eat.activity["title"]))
    return actions, entries


def candidates(actions, food_no, object_no, night):
    """The action ids of one action-table row, one list (column) per priority group."""
    is_bowl = object_no == food_no
    groups = {}
    for action in actions:
        place, liked = action.place
        if place == "tutorial":
            continue
        if place != ("bowl" if is_bowl else object_no):
            continue
        if liked is not None and liked != food_no:
            continue
        if action.activity["time"] == (DAY if night else NIGHT):
            continue
        groups.setdefault(action.group, []).append(action.action_id)
    return [groups[g] for g in sorted(groups)]


def action_table_rows(actions, night):
    rows = []
    objects = [no for no, *_ in TOYS]
    for food_no, *_ in FOODS:
        for object_no in [food_no] + objects:
            lists = candidates(actions, food_no, object_no, night)
            if lists:
                rows.append((food_no * 1000 + object_no, row(food_no, object_no, *lists)))
    return rows


def freai_rows():
    rows = []
    for hid, *_rest, phrase in HAMSTERS:
        tag = ham_tag(hid)
        for level, (threshold, label, greeting, randoms, after, images, anims, happy) in \
                enumerate(FREAI_LEVELS, start=1):
            key = "fureai_happy" if happy else "fureai"
            frames = frame_names(tag, key, 2)
            texts = [t.replace("{phrase}", phrase) for t in randoms]
            greet_image, random_images, after_image = images
            rows.append((hid * 10 + level, row(
                hid * 10 + level, hid, threshold, label, frames, 0.5,
                greet_image, greeting.replace("{phrase}", phrase),
                random_images[0], texts[0], random_images[1], texts[1],
                random_images[2], texts[2], label, after_image, after, anims)))
    return rows


# ---------------------------------------------------------------------------------------------
# Checks: the data set must hang together before it is written
# ---------------------------------------------------------------------------------------------


def check(tables, actions, entries):
    def fail(message):
        sys.exit("make_master_data: " + message)

    items = {no: cells for no, cells in tables["master_item_data.txt"]}
    for key, rows in tables.items():
        keys = [k for k, _ in rows]
        if len(keys) != len(set(keys)):
            fail("%s has a key twice" % key)
        for _, text in rows:
            if "\n" in text or text == "":
                fail("%s has a line break or an empty row" % key)
    item_nos = sorted(items)
    if item_nos != list(range(1, len(item_nos) + 1)):
        fail("item numbers must run from 1 without gaps")
    if EXTENSION_FOOD not in [f[0] for f in FOODS]:
        fail("the extension food must be a food")
    pos = positions()
    if [p[0] for p in pos] != list(range(1, len(pos) + 1)):
        fail("position ids must run from 1 without gaps")
    by_id = {p[0]: p for p in pos}
    for pid, place, page, x, y, related in pos:
        if not (40 <= x <= 600 and 150 <= y <= 800):
            fail("position %d lies outside the page" % pid)
        for other in related:
            if pid not in by_id[other][5] or by_id[other][2] != page:
                fail("positions %d and %d must name each other on one page" % (pid, other))
            if (place == PLACE_LARGE) == (by_id[other][1] == PLACE_LARGE):
                fail("position %d must overlap positions of the other size" % pid)
    for page in range(1, len(PAGES) + 1):
        on_page = [p for p in pos if p[2] == page]
        if len(on_page) < 6 or not any(p[1] == PLACE_FOOD for p in on_page):
            fail("page %d needs six positions and a food bowl" % page)

    hamster_ids = {h[0] for h in HAMSTERS}
    entry_ids = {e[0] for e in entries}
    for action in actions:
        if not set(action.hamsters) <= hamster_ids or not set(action.entries) <= entry_ids:
            fail("action %d names a missing hamster or entry" % action.action_id)
        xs, ys, times, flips = action.movement or ([0], [0], [0], [0])
        if not len(xs) == len(ys) == len(times) == len(flips):
            fail("action %d has movement lists of unequal length" % action.action_id)
    by_action = {a.action_id: a for a in actions}
    if by_action[TUTORIAL_ACTION_ID].hamsters[0] not in STARTING_HAMSTERS:
        fail("the tutorial hamster must be a starting hamster")

    for toy in [t[0] for t in TOYS]:
        players = [h for h, toys in HAMSTER_TOYS.items() if toy in toys]
        if len(players) < 4 or not set(players) & set(STARTING_HAMSTERS):
            fail("toy %d needs four hamsters, one of them a starting one" % toy)

    for table in ("action_table_noon.txt", "action_table_night.txt"):
        seen = set()
        for key, text in tables[table]:
            cells = text.split("\t")
            for column in cells[2:]:
                ids = [int(v) for v in column.split(",")]
                taken = set()
                for action_id in ids:
                    hamsters = set(by_action[action_id].hamsters)
                    if hamsters & taken:
                        fail("%s row %d shows a hamster twice in one group" % (table, key))
                    taken |= hamsters
                    seen |= hamsters
        if seen != hamster_ids:
            fail("%s leaves out hamsters %s" % (table, sorted(hamster_ids - seen)))

    for no, *_ in FOODS:
        if not any(k == no * 1000 + no for k, _ in tables["action_table_noon.txt"]):
            fail("food %d has no eating row" % no)
    if sorted(GACHA_PRICES) != list(range(0, 15)) or sorted(GACHA_RATIOS) != [1, 2, 3, 4, 5]:
        fail("lottery tables must cover owned counts 0-14 and ranks 1-5")
    for no, count in STARTING_ITEMS:
        if no not in items:
            fail("starting item %d does not exist" % no)


# ---------------------------------------------------------------------------------------------


def write(name, rows):
    lines = [text for _key, text in sorted(rows, key=lambda r: r[0])]
    with open(os.path.join(OUT_DIR, name), "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


def main():
    actions, entries = build_actions()
    tables = {
        "master_item_data.txt": master_item_rows(),
        "food_data.txt": food_rows(),
        "object_data.txt": object_rows(),
        "object_pos_data.txt": object_pos_rows(),
        "action_data_list.txt": [(a.action_id, a.to_row()) for a in actions],
        "shop_item_data.txt": shop_item_rows(),
        "action_table_noon.txt": action_table_rows(actions, night=False),
        "action_table_night.txt": action_table_rows(actions, night=True),
        "hamster_data_list.txt": hamster_rows(),
        "ham_gacha_ratio_data.txt": [(r, row(r, r, w)) for r, w in GACHA_RATIOS.items()],
        "ham_gacha_price_data.txt": [(n, row(n + 1, n, c, p))
                                     for n, (c, p) in GACHA_PRICES.items()],
        "hamster_cheek_pouch_data_list.txt": [(i, row(i, text))
                                              for i, text in enumerate(CHEEK_POUCH_LINES, 1)],
        "hamster_action_list_data_list.txt": [(e[0], row(0, *e)) for e in entries],
        "freai_data_list.txt": freai_rows(),
    }
    check(tables, actions, entries)
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, rows in tables.items():
        write(name, rows)
    # The starting inventory keeps the saved-record form "itemNo,count", in the order given.
    with open(os.path.join(OUT_DIR, "possessing_item_data.txt"), "w", encoding="utf-8",
              newline="\n") as out:
        out.write("".join("%d,%d\n" % item for item in STARTING_ITEMS))
    for name, rows in sorted(tables.items()):
        print("%-36s %4d rows" % (name, len(rows)))


if __name__ == "__main__":
    main()
