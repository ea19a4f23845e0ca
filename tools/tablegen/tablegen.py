#!/usr/bin/env python3
"""Generates the C++ config table classes from their schema. The build runs it."""

import argparse
import sys
from pathlib import Path

import classes
import descriptors
from schema import Schema, SchemaError


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("schema", type=Path, help="the folder of .schema files")
    parser.add_argument("output", type=Path, help="the folder to write to")
    arguments = parser.parse_args()
    try:
        schema = Schema(arguments.schema)
    except SchemaError as error:
        sys.exit(str(error))

    arguments.output.mkdir(parents=True, exist_ok=True)
    for name, text in {**classes.generate(schema), **descriptors.generate(schema)}.items():
        path = arguments.output / name
        # An unchanged file keeps its time, so editing one area rebuilds only what includes it.
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
