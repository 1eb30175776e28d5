#!/usr/bin/python3
"""render_eval.py - renders the three evaluation sets of the recognizer.

    unseen   isolated Latin glyphs of faces the templates never saw,
             cap heights 20 to 64 pixels, random sub-pixel phase
    known    isolated Latin glyphs of the template faces, cap heights 12 to
             100 pixels, random sub-pixel phase
    pieces   lines of common Chinese, Japanese and Korean text cut into
             cells of ink columns, each trimmed to its ink rows
    speed    every character at cap height 32 pixels, from two known and
             two unseen faces, for timing
    sizes    the same at cap heights 30, 40, 50 and 60 pixels, for timing at
             the sizes of real pages

Every set is drawn with a fixed seed, so the same fonts give the same files.
Glyphs are binarised at the middle grey and cut to their ink box. The pieces
carry code 0.

Usage: render_eval.py OUTDIR   (writes OUTDIR/{unseen,known,pieces,speed,sizes}.glyphs and
                               OUTDIR/unseen.faces, the names of the unseen faces)
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "generator"))
import glyphs  # noqa: E402

# Common characters, one line each, cut into cells at several sizes.
CJK_LINES = [
    # Chinese
    "的一是不了人我在有他这中大来上国个到说们为子和你地出道也时年得就那要下以生会自着去之过家学对可",
    "她里后小么心多天而能好都然没日于起还发成事只作当想看文无开手十用主行方又如前所本见经头面公同三",
    "已老从动两长知民样现分将外但身些与高意进把法此实回二理美点月明其种声全工己话儿者向情部正名定女",
    "问力机给等几很业最间新什打便位因重被走电四第门相次东政海口使教西再平真听世气信北少关并内加化由",
    "却代军产入先山五太水万市眼体别处总才场师书比住员九笑性通目华报立马命张活难神数件安表原车白应路",
    "期叫死常提感金何更反合放做系计或司利受光王果亲界及今京务制解各任至清物台象记边共风战干接它许八",
    "特觉望直服毛林题建南度统色字请交爱让认算论百吃义科怎元社术结六功指思非流每青管夫连远资队跟带花",
    # Japanese
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん",
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン",
    "日本語の文章を読むことができます。東京都は日本の首都であり、多くの人が住んでいます。",
    "私は毎朝コーヒーを飲んでから会社へ行きます。今日は天気が良いので公園を散歩しました。",
    # Korean
    "가나다라마바사아자차카타파하거너더러머버서어저처커터퍼허고노도로모보소오조초코토포호",
    "대한민국의 수도는 서울입니다. 한국어는 아름다운 언어이며 많은 사람들이 사용합니다.",
    "오늘은 날씨가 좋아서 친구와 함께 공원에 갔습니다. 우리는 점심을 먹고 이야기를 나눴습니다.",
]

UNSEEN_CAP_HEIGHTS = range(20, 65)
KNOWN_CAP_HEIGHTS = range(12, 101)
PIECE_EM_SIZES = [20, 24, 28, 32, 40, 48, 56, 64]
SPEED_CAP_HEIGHTS = [30, 40, 50, 60]


def render_pieces(faces):
    records = []
    for number, face in enumerate(faces):
        for size in PIECE_EM_SIZES:
            for text in CJK_LINES:
                for w, h, data in glyphs.cut_line_cells(glyphs.render_line(face, size, text)):
                    records.append((0, number, size, w, h, data))
    return records


def render_speed(faces, cap_height):
    records = []
    for number, face in enumerate(faces):
        for ch in glyphs.CHARSET:
            glyph = glyphs.render_glyph(face, face.size_for_cap_height(cap_height), ch)
            if glyph is not None:
                w, h, data = glyph
                records.append((ord(ch), number, cap_height, w, h, data))
    return records


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: render_eval.py OUTDIR\n")
        return 2
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    unseen = glyphs.available(glyphs.FACES_UNSEEN)
    known = glyphs.available(glyphs.FACES_TEMPLATE)
    cjk = glyphs.available(glyphs.FACES_CJK)
    if not unseen or not known or not cjk:
        sys.stderr.write("render_eval: fonts missing (see kaviro/eval/README.md)\n")
        return 1
    with open(os.path.join(out, "unseen.faces"), "w") as names:
        names.write("".join(face.name + "\n" for face in unseen))
    glyphs.write_glyphs(os.path.join(out, "unseen.glyphs"), glyphs.render_random_glyphs(unseen, UNSEEN_CAP_HEIGHTS, 3, 20240601))
    glyphs.write_glyphs(os.path.join(out, "known.glyphs"), glyphs.render_random_glyphs(known, KNOWN_CAP_HEIGHTS, 2, 20240602))
    glyphs.write_glyphs(os.path.join(out, "pieces.glyphs"), render_pieces(cjk))
    glyphs.write_glyphs(os.path.join(out, "speed.glyphs"), render_speed(known[:2] + unseen[:2], 32))
    glyphs.write_glyphs(os.path.join(out, "sizes.glyphs"),
                        [r for cap in SPEED_CAP_HEIGHTS for r in render_speed(known[:2] + unseen[:2], cap)])
    sys.stderr.write("render_eval: %d unseen faces, %d known faces, %d CJK faces\n"
                     % (len(unseen), len(known), len(cjk)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
