# Turns the "// @opcode kind -> Reply" lines of one message set into C++: a header per .proto file with the Traits of
# its classes, and the catalogue of the whole set.
#   cmake -DSET=live -DSOURCE_DIR=<folder of the .proto files> -DOUTPUT_DIR=<folder> -P generate_traits.cmake
cmake_minimum_required(VERSION 3.25)

# "routed-request" becomes "RoutedRequest".
function(pascal_case result text)
  string(REPLACE "-" ";" words "${text}")
  set(joined "")
  foreach(word IN LISTS words)
    string(SUBSTRING "${word}" 0 1 head)
    string(SUBSTRING "${word}" 1 -1 tail)
    string(TOUPPER "${head}" head)
    string(APPEND joined "${head}${tail}")
  endforeach()
  set(${result} "${joined}" PARENT_SCOPE)
endfunction()

# The initialisers of the Field records for the body of one message.
function(field_list result body)
  set(list "")
  string(REGEX MATCHALL "[A-Za-z0-9_]+ [A-Za-z0-9_]+ = [0-9]+[^\n]*" lines "${body}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "([^ ]+) ([^ ]+) = ([0-9]+)" _ "${line}")
    set(type "${CMAKE_MATCH_1}")
    set(start "{${CMAKE_MATCH_3}, \"${CMAKE_MATCH_2}\", Field::Type::")
    if(line MATCHES "@secret")
      string(APPEND list "${start}Secret, 0}, ")
    elseif(type STREQUAL "string")
      string(APPEND list "${start}Text, 0}, ")
    elseif(type MATCHES "^u?int(32|64)$")
      string(APPEND list "${start}Integer, 0}, ")
    else()
      string(APPEND list "${start}Record, kOpcodeOf<${SET}::${type}>}, ")
    endif()
  endforeach()
  set(${result} "${list}" PARENT_SCOPE)
endfunction()

pascal_case(set_name "${SET}")
set(banner "// Generated from src/protocol/${SET}; do not edit.")
set(declaration "// @([0-9]+) ([a-z-]+)( -> ([A-Za-z0-9_]+))?\nmessage ([A-Za-z0-9_]+) {([^}]*)}")

file(GLOB protos "${SOURCE_DIR}/*.proto")
foreach(proto IN LISTS protos)
  cmake_path(GET proto STEM feature)
  file(READ "${proto}" text)
  string(REGEX REPLACE "[][;]" "" text "${text}")  # these would split CMake's lists

  set(includes "#include \"protocol/${SET}/${feature}.pb.h\"\n#include \"protocol/${SET}/error_code.h\"\n")
  string(REGEX MATCHALL "import \"[^\"]+\"" imports "${text}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "import \"(.+)\\.proto\"" "#include \"\\1.h\"\n" line "${import}")
    string(APPEND includes "${line}")
  endforeach()

  set(traits "")
  string(REGEX MATCHALL "${declaration}" messages "${text}")
  foreach(message IN LISTS messages)
    string(REGEX MATCH "${declaration}" _ "${message}")
    set(name "${CMAKE_MATCH_5}")
    set(body "${CMAKE_MATCH_6}")
    set(reply "void")
    if(CMAKE_MATCH_4)
      set(reply "${SET}::${CMAKE_MATCH_4}")
    endif()
    pascal_case(kind "${CMAKE_MATCH_2}")
    string(APPEND traits "template <> struct Traits<${SET}::${name}> : "
                         "Declaration<Set::${set_name}, ${CMAKE_MATCH_1}, Kind::${kind}, ${reply}> {};\n")
    field_list(fields "${body}")
    string(APPEND field_lists "constexpr Field k${name}[] = {${fields}};\n")
    string(APPEND types "  MakeMessageType<${SET}::${name}>(\"${name}\", k${name}),\n")
  endforeach()

  string(APPEND all_includes "#include \"protocol/${SET}/${feature}.h\"\n")
  file(CONFIGURE OUTPUT "${OUTPUT_DIR}/${feature}.h" @ONLY CONTENT "@banner@
#pragma once
@includes@#include \"protocol/message.h\"
namespace emberwick::protocol {
@traits@}
")
endforeach()

file(CONFIGURE OUTPUT "${OUTPUT_DIR}/catalogue.cpp" @ONLY CONTENT "@banner@
@all_includes@#include \"protocol/message_type_builder.h\"
namespace emberwick::protocol {
namespace {
@field_lists@constexpr MessageType kTypes[] = {
@types@};
}
std::span<const MessageType> @set_name@Types() { return kTypes; }
}
")
