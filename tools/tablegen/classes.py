"""Writes the record and table classes of each schema file, and the Tables root."""

import json

from schema import MAPS, element_type

CPP_TYPES = {
    "byte": "std::uint8_t",
    "short": "std::int16_t",
    "long": "std::int64_t",
    "string": "std::string",
    "vector2": "Vec2",
    "vector3": "Vec3",
}


def source_file(summary, includes, body, header=False):
    lines = [f"// {summary}", "// Generated from src/config/schema; edit that, not this."]
    lines += ["#pragma once"] if header else []
    lines += ["", *(f'#include "config/{name}.h"' for name in includes), ""]
    return "\n".join([*lines, "namespace emberwick::config {", "", *body, "}  // namespace emberwick::config", ""])


def cpp_type(name):
    if name.endswith("[]"):
        return f"std::vector<{cpp_type(name[:-2])}>"
    if name in MAPS:
        return f"OrderedMap<int, {cpp_type(MAPS[name])}>"
    return CPP_TYPES.get(name, name)


def comments(line, indent=""):
    return [f"{indent}// {comment}" for comment in line.comments]


def initial_value(field):
    default = field.notes.get("default", "")
    if default and field.type == "string":
        return json.dumps(default)
    return default if field.type in ("bool", "byte", "short", "int", "long", "float", "double") else ""


def declare_enum(enum):
    lines = [*comments(enum.line), f"enum class {enum.name} : int {{"]
    for name, value, line in enum.values:
        lines += [*comments(line, "  "), f"  {name} = {value},"]
    return [*lines, "};", ""]


def value_constructor(record):
    """Lets code make a small nested record by hand: CfgNeedItem(id, 3)."""
    parameters, initialisers = [], []
    for each in record.fields:
        name = each.name[0].lower() + each.name[1:]
        default = " = " + (initial_value(each) or "{}") if len(parameters) > 1 else ""
        parameters.append(f"{cpp_type(each.type)} {name}{default}")
        initialisers.append(f"{each.name}({name})")
    return f"  {record.name}({', '.join(parameters)}) : {', '.join(initialisers)} {{}}"


def declare_record(record):
    name, key = record.name, record.fields[0]
    lines = [
        *comments(record.line),
        f"struct {name} final : ConfigRecord {{",
        f"  {name}() = default;",
        f"  explicit {name}(TableDataReader& reader);",
        *([] if record.table else [value_constructor(record)]),
        f"  static {name} Deserialize{name}(TableDataReader& reader) {{ return {name}(reader); }}",
        "  std::string ToString() const override;",
        f"  int GetTypeId() const override {{ return {record.type_id}; }}",
    ]
    if record.table:
        lines += [
            f"  static constexpr std::size_t kTableIndex = {record.index};",
            f"  {cpp_type(key.type)} RowKey() const {{ return {key.name}; }}",
        ]
    lines.append("")
    for each in record.fields:
        lines += [*comments(each.line, "  "), f"  {cpp_type(each.type)} {each.name}{{{initial_value(each)}}};"]
    lines += ["};", ""]
    if record.table:
        base = f"Table<{name}, {cpp_type(key.type)}>"
        lines += [f"class {record.table} final : public {base} {{", " public:", "  using Table::Table;", "};", ""]
    return lines


def define_record(record):
    name = record.name
    lines = [f"{name}::{name}(TableDataReader& reader) {{"]
    lines += [f"  ReadField(reader, {each.name});" for each in record.fields]
    lines += ["}", "", f"std::string {name}::ToString() const {{", '  std::string text = "{ ";']
    lines += [f'  AppendField(text, "{each.name}", {each.name});' for each in record.fields]
    return [*lines, '  return text + "}";', "}", ""]


def area_header(schema, file):
    blocks = [block for block in schema.of_kind("enum", "record", "table") if block.file == file]
    used = {element_type(each.type) for block in blocks for each in block.fields}
    others = {schema.blocks[name].file for name in used if name in schema.blocks} - {file}
    body = []
    for block in blocks:
        body += declare_enum(block) if block.kind == "enum" else declare_record(block)
    includes = [*(f"generated/{other}" for other in sorted(others)), "generated/tables", "table"]
    return source_file(schema.summaries[file], includes, body, header=True)


def tables_header(schema):
    body = [f"class {table.table};" for table in schema.tables]
    body += ["", "class Tables final : public TableSet {", " public:"]
    for table in schema.tables:
        body.append(f"  const config::{table.table}& {table.table}() const;  // config/generated/{table.file}.h")
    summary = "The root of all config tables. Include a table's own header to read it."
    return source_file(summary, ["table_set"], [*body, "};", ""], header=True)


def tables_source(schema):
    body = []
    for record in schema.of_kind("record", "table"):
        body += define_record(record)
    for table in schema.tables:
        name = table.table
        body.append(f"const {name}& Tables::{name}() const {{ return Get<config::{name}>(); }}")
    body += ["", "std::span<const TableInfo> TablesInLoadOrder() {", "  static constexpr TableInfo kTables[] = {"]
    for table in schema.tables:
        body.append(f'      {{"{table.qualified(table.table)}", "{table.address}", ReadTable<{table.table}>}},')
    body += ["  };", "  return kTables;", "}", ""]
    includes = [*(f"generated/{file}" for file in schema.summaries), "record_fields"]
    return source_file("Reading and printing of every record.", includes, body)


def generate(schema):
    files = {f"{file}.h": area_header(schema, file) for file in schema.summaries}
    return {**files, "tables.h": tables_header(schema), "tables.cpp": tables_source(schema)}
