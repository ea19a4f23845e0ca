"""Reads the table schema, src/config/schema/*.schema. docs/tables.md describes the language."""

import re
from dataclasses import dataclass, field
from pathlib import Path

SCALARS = ("bool", "byte", "short", "int", "long", "float", "double", "string")
VECTORS = ("vector2", "vector3")
MAPS = {"map<int,int>": "int", "map<int,long>": "long"}

# Annotations that say what a value names, other than a row.
NAME_KINDS = ("text", "sprite", "template", "sound", "asset")
FIELD_NOTES = {"default", "ref", "min", "max", "positive", "count", "width", "unread", *NAME_KINDS}
BLOCK_NOTES = {"table": {"area", "order", "gapless"}, "record": {"area"}, "enum": set(), "group": set()}


class SchemaError(Exception):
    def __init__(self, line, reason):
        super().__init__(f"{line.where}: {reason}")


@dataclass
class Line:
    """A line of a schema file, with the comments above and beside it and the lines indented below it."""

    where: str
    code: str
    comments: list
    children: list = field(default_factory=list)


@dataclass
class Field:
    name: str
    type: str
    notes: dict
    line: Line


@dataclass
class Block:
    """An enum, a group of fields, a nested record, or a table with its record."""

    kind: str
    name: str
    table: str
    notes: dict
    file: str
    line: Line
    fields: list = field(default_factory=list)
    values: list = field(default_factory=list)

    def qualified(self, name):
        return f"{self.notes['area']}.{name}" if "area" in self.notes else name

    @property
    def address(self):
        return f"{self.notes['area']}_{self.table}".lower()

    @property
    def index(self):
        return int(self.notes["order"]) - 1

    @property
    def type_id(self):
        value = 0
        for character in self.qualified(self.name):
            value = (value * 31 + ord(character)) % 2**32
        return value - 2**32 if value >= 2**31 else value


def element_type(type_name):
    """The type under all list brackets."""
    return type_name.replace("[]", "")


def read_lines(path):
    """Returns the file's opening comment and its unindented lines."""
    summary, _, body = path.read_text(encoding="utf-8").partition("\n")
    lines, comments = [], []
    for number, text in enumerate(body.splitlines(), start=2):
        code, _, comment = text.partition("#")
        if comment:
            comments.append(comment.strip())
        if not code.strip():
            continue
        line = Line(f"{path}:{number}", code.strip(), comments)
        comments = []
        (lines[-1].children if code[0] == " " and lines else lines).append(line)
    return summary.lstrip("# "), lines


def parse_notes(line, words, allowed):
    notes = dict(word.partition("=")[::2] for word in words)
    for name in notes.keys() - allowed:
        raise SchemaError(line, f"unknown annotation '{name}'")
    return notes


def parse_block(line, file):
    kind, *words = line.code.split()
    name_count = 2 if kind == "table" else 1
    if kind not in BLOCK_NOTES or len(words) < name_count:
        raise SchemaError(line, "expected 'table TbName CfgName', 'record Name', 'group Name' or 'enum Name'")
    notes = parse_notes(line, words[name_count:], BLOCK_NOTES[kind])
    if kind == "table" and not ("area" in notes and notes.get("order", "").isdigit()):
        raise SchemaError(line, "a table needs area= and order=")
    return Block(kind, words[name_count - 1], words[0] if kind == "table" else "", notes, file, line)


def parse_enum_value(line):
    match = re.fullmatch(r"(\w+) = (-?\d+)", line.code)
    if not match:
        raise SchemaError(line, "expected 'Name = number'")
    return match[1], int(match[2]), line


class Schema:
    def __init__(self, folder):
        self.summaries = {}
        self.blocks = {}
        for path in sorted(Path(folder).glob("*.schema")):
            self.summaries[path.stem], lines = read_lines(path)
            for line in lines:
                block = parse_block(line, path.stem)
                if self.blocks.setdefault(block.name, block) is not block:
                    raise SchemaError(line, f"{block.name} is declared twice")

        self.tables = sorted(self.of_kind("table"), key=lambda table: table.index)
        for index, table in enumerate(self.tables):
            if table.index != index:
                raise SchemaError(table.line, f"expected order={index + 1}: tables are numbered from 1 without gaps")
        for enum in self.of_kind("enum"):
            enum.values = [parse_enum_value(line) for line in enum.line.children]
        for record in self.of_kind("record", "table"):
            record.fields = list(self._parse_fields(record, argument=""))
            self._check(record)

    def of_kind(self, *kinds):
        return [block for block in self.blocks.values() if block.kind in kinds]

    def kind_of(self, name):
        return self.blocks[name].kind if name in self.blocks else None

    def _parse_fields(self, block, argument):
        for line in block.line.children:
            if use := re.fullmatch(r"use (\w+) ?(\w*)", line.code):
                if self.kind_of(use[1]) != "group":
                    raise SchemaError(line, f"there is no group {use[1]}")
                yield from self._parse_fields(self.blocks[use[1]], argument=use[2])
            elif match := re.fullmatch(r"(\w+(?:, \w+)*): (\S+)(.*)", line.code):
                notes = parse_notes(line, match[3].replace("$", argument).split(), FIELD_NOTES)
                yield from (Field(name, match[2], notes, line) for name in match[1].split(", "))
            else:
                raise SchemaError(line, "expected 'Name: type annotations' or 'use Group'")

    def _check(self, record):
        if record.kind == "table" and (not record.fields or record.fields[0].type not in ("int", "short")):
            raise SchemaError(record.line, "a table's first field is its key, an int or a short")
        names = {each.name for each in record.fields}
        for each in record.fields:
            element = element_type(each.type)
            if element not in (*SCALARS, *VECTORS, *MAPS) and self.kind_of(element) not in ("enum", "record"):
                raise SchemaError(each.line, f"unknown type '{element}'")
            if "ref" in each.notes and all(table.table != each.notes["ref"] for table in self.tables):
                raise SchemaError(each.line, f"there is no table '{each.notes['ref']}'")
            atlas = each.notes.get("sprite", "")
            if atlas.startswith("@") and atlas[1:] not in names:
                raise SchemaError(each.line, f"there is no field '{atlas[1:]}'")
