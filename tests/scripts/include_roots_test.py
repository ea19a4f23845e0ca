#!/usr/bin/env python3
"""Compiles a one-line source with the include folders that a library's own sources get, and checks that a header
of a library that it does not declare is not found, and that one it declares is.

include_roots_test.py COMPILER SOURCES CASES

CASES holds one line a case, library|header|refused or seen|include folders, written by the build.
"""
import pathlib
import subprocess
import sys
import tempfile


def main(compiler, sources, cases):
    failures, count = [], 0
    with tempfile.TemporaryDirectory() as folder:
        probe = pathlib.Path(folder) / "probe.cpp"
        for line in pathlib.Path(cases).read_text().splitlines():
            library, header, expected, folders = line.split("|")
            count += 1
            if not (pathlib.Path(sources) / header).exists():
                failures.append(f"{header} is not in the sources, so its case shows nothing")
                continue
            probe.write_text(f'#include "{header}"\n')
            flags = [f"-I{include}" for include in folders.split(";") if include and include != "/usr/include"]
            done = subprocess.run([compiler, "-std=c++20", "-fsyntax-only", *flags, str(probe)], capture_output=True,
                                  text=True)
            if expected == "refused" and f"'{header}' file not found" not in done.stderr:
                failures.append(f"{library} sees {header} ({done.returncode}: {done.stderr.strip()[:300]})")
            if expected == "seen" and done.returncode != 0:
                failures.append(f"{library} does not see {header}: {done.stderr.strip()[:300]}")
    print("\n".join(failures) or f"{count} cases as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if len(sys.argv) == 4 else __doc__)
