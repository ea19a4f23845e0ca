# Lists the services of the server: each folder under rules/ holds one or more, each registered by the function of
# its own that is named Add...Service. Writes a header that declares them all and lists them by name in kServices;
# the host adds them in an order that their own After declarations give.
#   cmake -DSOURCE_DIR=<the rules folder> -DOUTPUT=<header> -P generate_services.cmake
cmake_minimum_required(VERSION 3.25)

set(definition "\nvoid Add([A-Za-z0-9]+)Service\\(ServiceBook& services\\) {")

file(GLOB sources "${SOURCE_DIR}/*/*.cpp")
set(names "")
foreach(source IN LISTS sources)
  file(READ "${source}" text)
  string(REGEX MATCHALL "${definition}" found "${text}")
  foreach(each IN LISTS found)
    string(REGEX MATCH "${definition}" _ "${each}")
    if(CMAKE_MATCH_1 IN_LIST names)
      cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${SOURCE_DIR}")
      message(FATAL_ERROR "${source} registers the service ${CMAKE_MATCH_1} a second time")
    endif()
    list(APPEND names "${CMAKE_MATCH_1}")
  endforeach()
endforeach()
list(SORT names)

set(declarations "")
set(services "")
foreach(name IN LISTS names)
  string(APPEND declarations "void Add${name}Service(ServiceBook& services);\n")
  string(APPEND services "    {\"${name}\", Add${name}Service},\n")
endforeach()

file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT "// Generated from the folders of src/localserver/rules; do not edit.
#pragma once

#include \"localserver/rules/service_book.h\"

namespace emberwick::localserver {

@declarations@
// By name.
inline constexpr Service kServices[] = {
@services@};

}  // namespace emberwick::localserver
")
