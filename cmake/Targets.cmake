# The few kinds of target that the project is made of. Sources are found by folder, so adding a file needs no edit.

# Adds every matching folder that has a CMakeLists.txt.
function(emberwick_add_folders)
  foreach(pattern IN LISTS ARGN)
    file(GLOB lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${pattern}/CMakeLists.txt")
    foreach(list IN LISTS lists)
      get_filename_component(folder "${list}" DIRECTORY)
      add_subdirectory("${folder}")
    endforeach()
  endforeach()
endfunction()

function(_emberwick_sources out)
  set(patterns ${ARGN})
  list(TRANSFORM patterns APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One precompiled header for each set of flags: plain code, code that is optimised even in debug builds, and tests.
set(_empty_source "${CMAKE_BINARY_DIR}/empty.cpp")
file(CONFIGURE OUTPUT "${_empty_source}" CONTENT "")
foreach(flavour plain hot test)
  add_library(pch_${flavour} OBJECT "${_empty_source}")
  target_link_libraries(pch_${flavour} PRIVATE fmt::fmt glm::glm)
  target_precompile_headers(pch_${flavour} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <list> <map> <memory>
    <optional> <set> <span> <sstream> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endforeach()
target_compile_options(pch_hot PRIVATE $<$<CONFIG:Debug>:-O1>)
target_link_libraries(pch_test PRIVATE GTest::gmock)
target_precompile_headers(pch_test PRIVATE <gtest/gtest.h> <gmock/gmock.h>)

function(_emberwick_set_up target flavour)
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC fmt::fmt glm::glm)
  target_precompile_headers(${target} REUSE_FROM pch_${flavour})
  if(flavour STREQUAL "hot")
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
  endif()
endfunction()

# Records which libraries the code in `folders` may include; scripts/check-layers holds it to that.
set(EMBERWICK_LAYERS "${CMAKE_BINARY_DIR}/layers.txt")
file(WRITE "${EMBERWICK_LAYERS}" "")
function(emberwick_layer name folders uses)
  list(TRANSFORM folders PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" REGEX "^[^/]")
  file(APPEND "${EMBERWICK_LAYERS}" "${name}|${folders}|${uses}\n")
endfunction()

# emberwick_library(name [HOT] [FOLDERS ...] [SOURCES ...] [USES ...] [PRIVATE ...] [PACKAGES ...])
#   HOT       optimised in debug builds too: for inner loops that would make sanitized journeys crawl
#   FOLDERS   where the sources are; the current folder by default. Files named main.cpp are left out.
#   SOURCES   further sources, such as generated ones
#   USES      the project's libraries whose headers this one may include
#   PRIVATE   third-party targets, and PACKAGES pkg-config modules, that stay out of this library's headers
function(emberwick_library name)
  cmake_parse_arguments(arg "HOT" "" "FOLDERS;SOURCES;USES;PRIVATE;PACKAGES" ${ARGN})
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  emberwick_layer(${name} "${arg_FOLDERS}" "${arg_USES}")
  _emberwick_sources(sources ${arg_FOLDERS})
  if(NOT sources AND NOT arg_SOURCES)
    set(sources "${_empty_source}")
  endif()
  add_library(${name} STATIC ${sources} ${arg_SOURCES})
  if(arg_HOT)
    _emberwick_set_up(${name} hot)
  else()
    _emberwick_set_up(${name} plain)
  endif()
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
  if(arg_PACKAGES)
    pkg_check_modules(${name}_packages REQUIRED QUIET IMPORTED_TARGET ${arg_PACKAGES})
    # A package's -pthread would set this library apart from the precompiled header, and the C library needs none.
    list(REMOVE_ITEM ${name}_packages_CFLAGS_OTHER -pthread)
    set_property(TARGET PkgConfig::${name}_packages PROPERTY INTERFACE_COMPILE_OPTIONS ${${name}_packages_CFLAGS_OTHER})
    target_link_libraries(${name} PRIVATE PkgConfig::${name}_packages)
  endif()
endfunction()

# emberwick_program(name main-source library...)
function(emberwick_program name main)
  add_executable(${name} "${main}")
  _emberwick_set_up(${name} plain)
  target_link_libraries(${name} PRIVATE CLI11::CLI11 ${ARGN})
endfunction()

# emberwick_tests(name FOLDERS ... USES ... [NEEDS target...]) makes the program <name>_tests.
function(emberwick_tests name)
  cmake_parse_arguments(arg "" "" "FOLDERS;USES;NEEDS" ${ARGN})
  _emberwick_sources(sources ${arg_FOLDERS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  _emberwick_set_up(${name}_tests test)
  target_include_directories(${name}_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name}_tests PRIVATE GTest::gmock GTest::gtest_main nlohmann_json::nlohmann_json ${arg_USES})
  if(arg_NEEDS)
    add_dependencies(${name}_tests ${arg_NEEDS})
  endif()
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}."
                       PROPERTIES TIMEOUT 300)
endfunction()
