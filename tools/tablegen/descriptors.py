"""Writes the schema as C++ data (config/schema.h), from which the content compiler encodes and checks rows."""

import json

from classes import source_file
from schema import MAPS, NAME_KINDS, SCALARS, VECTORS, Field


def plain_fields(**types):
    return [Field(name, type_name, {}, None) for name, type_name in types.items()]


class Descriptors:
    def __init__(self, schema):
        self.schema = schema
        self.lines = []
        self.types = {}

    def define_array(self, element, items):
        name = f"kArray{len(self.lines)}"
        self.lines += [f"constexpr {element} {name}[] = {{", *(f"    {{{item}}}," for item in items), "};"]
        return name

    def define_type(self, name):
        if name not in self.types:
            members = self.type_members(name)
            self.types[name] = f"kType{len(self.types)}"
            self.lines.append(f'constexpr TypeSchema {self.types[name]}{{.name = "{name}", {members}}};')
        return self.types[name]

    def type_members(self, name):
        if name in SCALARS:
            return f".kind = ValueKind::{name.capitalize()}"
        if name.endswith("[]"):
            return f".kind = ValueKind::List, .element = &{self.define_type(name[:-2])}"
        if name in MAPS:
            return f".kind = ValueKind::Map, .element = &{self.define_type(f'int:{MAPS[name]}')}"
        if self.schema.kind_of(name) == "enum":
            values = [f'"{label}", {value}' for label, value, _ in self.schema.blocks[name].values]
            return f".kind = ValueKind::Enum, .values = {self.define_array('EnumValue', values)}"
        return f".kind = ValueKind::Record, .fields = {self.define_fields(self.record_fields(name))}"

    def record_fields(self, name):
        """Vectors and the entries of maps are encoded just like nested records."""
        if name in VECTORS:
            return plain_fields(**dict.fromkeys("xyz"[: int(name[-1])], "float"))
        if name.startswith("int:"):
            return plain_fields(key="int", value=name.removeprefix("int:"))
        return self.schema.blocks[name].fields

    def define_fields(self, fields):
        return self.define_array("FieldSchema", [self.field_members(each) for each in fields])

    def field_members(self, field):
        notes = field.notes
        members = [f'.name = "{field.name}"', f".type = &{self.define_type(field.type)}"]
        for note, member in (("default", "defaultText"), ("ref", "ref")):
            if note in notes:
                members.append(f".{member} = {json.dumps(notes[note])}")
        for kind in [kind for kind in NAME_KINDS if kind in notes][:1]:
            members += [f".names = NameKind::{kind.capitalize()}", f".namesArgument = {json.dumps(notes[kind])}"]
        for note in ("min", "max", "positive", "count", "width"):
            if note in notes:
                members.append(f".{note} = {notes[note] or 'true'}")
        return ", ".join(members)


def generate(schema):
    descriptors = Descriptors(schema)
    rows = []
    for table in schema.tables:
        fields = descriptors.define_fields(table.fields)
        rows.append(f'      {{"{table.table}", "{table.address}", {fields}, {{{table.notes.get("gapless", "")}}}}},')
    body = ["namespace {", "", *descriptors.lines, "", "}  // namespace", ""]
    body += ["std::span<const TableSchema> TableSchemas() {", "  static constexpr TableSchema kSchemas[] = {", *rows]
    body += ["  };", "  return kSchemas;", "}", ""]
    return {"schema.cpp": source_file("The fields of every table, as data.", ["schema"], body)}
