#!/usr/bin/env python3
"""Compiles small translation units with Ninja, each with one include, and checks what scripts/check-layers refuses
of the dependency records that the compiler wrote.

check_layers_test.py CHECK-LAYERS COMPILER NINJA
"""
import os
import pathlib
import subprocess
import sys
import tempfile

# Every header of the small tree, and the libraries that own its folders: name, folder, uses, private uses.
HEADERS = ["engine/base/clock.h", "engine/ui/label.h", "combat/fight.h", "game/bag/package.h", "game/bag/shell_bag.h",
           "battle/unit.h", "features/mail/mail.h", "features/shops/shop.h", "app/shell.h", "simserver/rules.h"]
LIBRARIES = [
    ("engine_base", "engine/base", "", ""),
    ("engine_ui", "engine/ui", "engine_base", ""),
    ("combat", "combat", "engine_base", ""),
    ("game", "game", "engine_ui", ""),
    ("battle", "battle", "game", "combat"),
    ("feature_mail", "features/mail", "battle", ""),
    ("feature_shops", "features/shops", "battle", ""),
    ("app", "app", "feature_mail;feature_shops", ""),
    # Declares more than the order allows, so that only the order refuses.
    ("simserver", "simserver", "engine_base;game", ""),
]

SHELL = '#include "app/shell.h"\n'
# (translation unit, its text, the header that it must be refused, or None)
CASES = [
    ("game/bag/quoted.cpp", SHELL, "app/shell.h"),
    ("game/bag/angled.cpp", "#include <app/shell.h>\n", "app/shell.h"),
    ("game/bag/relative.cpp", '#include "../../app/shell.h"\n', "app/shell.h"),
    ("game/bag/indented.cpp", "  " + SHELL, "app/shell.h"),
    ("game/bag/spaced.cpp", '# include "app/shell.h"\n', "app/shell.h"),
    ("game/bag/macro.cpp", '#define SHELL_HEADER "app/shell.h"\n#include SHELL_HEADER\n', "app/shell.h"),
    ("game/bag/through_header.cpp", '#include "game/bag/shell_bag.h"\n', "app/shell.h"),
    # Within one layer, only what a library declares.
    ("engine/base/clock.cpp", '#include "engine/ui/label.h"\n', "engine/ui/label.h"),
    # What a library uses only in its sources is not passed on.
    ("features/mail/mail.cpp", '#include "combat/fight.h"\n', "combat/fight.h"),
    ("features/mail/shop_link.cpp", '#include "features/shops/shop.h"\n', "features/shops/shop.h"),
    ("simserver/rules.cpp", '#include "game/bag/package.h"\n', "game/bag/package.h"),
    ("features/mail/down.cpp", '#include "engine/base/clock.h"\n#include "battle/unit.h"\n', None),
    ("battle/unit.cpp", '#include "combat/fight.h"\n#include "game/bag/package.h"\n', None),
    ("app/shell.cpp", '#include "features/mail/mail.h"\n#include "features/shops/shop.h"\n', None),
]

BUILD = """rule cxx
  command = {compiler} -std=c++20 -I{src} -MD -MF $out.d -c $in -o $out
  depfile = $out.d
  deps = gcc
build unit.o: cxx {source}
"""


def make_tree(folder):
    src = folder / "src"
    for header in HEADERS:
        (src / header).parent.mkdir(parents=True, exist_ok=True)
        (src / header).write_text("#pragma once\n")
    (src / "game/bag/shell_bag.h").write_text("#pragma once\n" + SHELL)
    lines = [f"{name}|{src / own}|{uses}|{private}" for name, own, uses, private in LIBRARIES]
    (folder / "layers.txt").write_text("\n".join(lines) + "\n")
    return src


def run(check, compiler, ninja, folder, index, unit, text):
    src = folder / "src"
    (src / unit).write_text(text)
    build = folder / f"build{index}"
    build.mkdir()
    (build / "build.ninja").write_text(BUILD.format(compiler=compiler, src=src, source=src / unit))
    subprocess.run([ninja, "-C", str(build)], capture_output=True, check=True)
    done = subprocess.run([check, str(folder / "layers.txt"), str(build), str(src)], capture_output=True, text=True,
                          env={**os.environ, "NINJA": ninja})
    return done.returncode, done.stdout


def main(check, compiler, ninja):
    failures = []
    with tempfile.TemporaryDirectory() as temporary:
        folder = pathlib.Path(temporary)
        make_tree(folder)
        for index, (unit, text, refused) in enumerate(CASES):
            code, output = run(check, compiler, ninja, folder, index, unit, text)
            if refused and (code != 1 or f"{unit}:" not in output or refused not in output):
                failures.append(f"{unit} -> {refused}: not refused ({code}: {output.strip()})")
            if not refused and code != 0:
                failures.append(f"{unit}: refused ({output.strip()})")
        # A build with no records of the libraries' sources proves nothing, and says so.
        (folder / "empty").mkdir()
        (folder / "empty/build.ninja").write_text("")
        done = subprocess.run([check, str(folder / "layers.txt"), str(folder / "empty"), str(folder / "src")],
                              capture_output=True, text=True, env={**os.environ, "NINJA": ninja})
        if done.returncode != 1:
            failures.append(f"an empty build passed ({done.stdout.strip()})")
    print("\n".join(failures) or f"{len(CASES) + 1} cases as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if len(sys.argv) == 4 else __doc__)
