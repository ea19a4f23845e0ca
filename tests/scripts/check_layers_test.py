#!/usr/bin/env python3
"""Feeds scripts/check-layers small source trees, one include each, and checks what it refuses."""
import pathlib
import subprocess
import sys
import tempfile

# (includer, header, refused)
CASES = [
    ("features/mail/mail_manager.cpp", "app/registries.h", True),
    ("features/mail/mail_manager.cpp", "features/shops/shop_manager.h", True),
    ("battle/level/fight.cpp", "features/campaign/main_level_manager.h", True),
    ("battle/level/fight.cpp", "app/scenes/scene_logic.h", True),
    ("game/bag/package.cpp", "battle/level/fight.h", True),
    ("game/bag/package.cpp", "features/heroes/hero_manager.h", True),
    ("platform/sdk/sdk.cpp", "app/main_app.h", True),
    ("features/mail/mail_manager.cpp", "features/mail/ui/mail_panel.h", False),
    ("features/mail/mail_manager.cpp", "game/bag/package.h", False),
    ("features/mail/mail_manager.cpp", "battle/level/fight.h", False),
    ("app/registries.cpp", "features/mail/mail_manager.h", False),
]


def run(script, includer, header):
    with tempfile.TemporaryDirectory() as folder:
        src = pathlib.Path(folder) / "src"
        for path in (includer, header):
            (src / path).parent.mkdir(parents=True, exist_ok=True)
            (src / path).touch()
        (src / includer).write_text(f'#include "{header}"\n')
        # One library for all of it, so only the game's own layering can refuse.
        layers = pathlib.Path(folder) / "layers.txt"
        layers.write_text(f"client|{src}|\n")
        done = subprocess.run([script, str(layers), str(src)], capture_output=True, text=True)
        return done.returncode, done.stdout


def main(script):
    failures = []
    for includer, header, refused in CASES:
        code, output = run(script, includer, header)
        if refused and (code != 1 or header not in output):
            failures.append(f"{includer} -> {header}: not refused ({code}: {output.strip()})")
        if not refused and code != 0:
            failures.append(f"{includer} -> {header}: refused ({output.strip()})")
    print("\n".join(failures) or f"{len(CASES)} cases as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
