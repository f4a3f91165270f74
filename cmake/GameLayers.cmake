# The game's layers as libraries, each linking only the layers below it. platform is the only layer that sees
# the backend libraries (SDL, GL, Bullet, Recast/Detour, ImGui, SQLite, curl, PNG/JPEG, JSON); they are PRIVATE
# to it. Before a layer compiles, its sources are checked: a backend header or a game folder above it (one it
# does not link) stops the build, even where the header would be found on the system's include path. In
# platform, only the headers outside detail/ folders are checked: those are what the layers above see.
# Include paths are relative to src/ ("platform/engine/Engine.h"). TF_LAYER_OPTIONS, when set, are compile
# options of every layer (the fuzzing build's instrumentation).
set(TF_SRC ${CMAKE_CURRENT_LIST_DIR}/../src)
cmake_path(NORMAL_PATH TF_SRC)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/layers)

# A static library of the sources under src/<name> that links the given layers; returns nothing.
function(tf_add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${TF_SRC}/${name}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${TF_SRC}/${name}/*.h)
  list(FILTER sources EXCLUDE REGEX "/src/app/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_compile_options(${name} PRIVATE ${TF_LAYER_OPTIONS})
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(TF_PCH)
    target_precompile_headers(${name} PRIVATE ${TF_PCH_HEADERS})
  endif()
  # The folders this layer may include: itself and everything it links, directly or not.
  set(allowed ${ARGN})
  foreach(below IN LISTS ARGN)
    get_property(reach GLOBAL PROPERTY TF_LAYER_REACH_${below})
    list(APPEND allowed ${reach})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY TF_LAYER_REACH_${name} ${allowed})
  # platform's own sources use the backends; its headers outside detail/ folders are what the layers above
  # include, so those must not.
  set(checked ${sources} ${headers})
  if(name STREQUAL "platform")
    set(checked ${headers})
    list(FILTER checked EXCLUDE REGEX "/detail/")
  endif()
  set(stamp ${CMAKE_BINARY_DIR}/layers/${name}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DSOURCES=${checked}" -DLAYER=${name} "-DALLOWED=${allowed}"
      -DSTAMP=${stamp} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckLayerIncludes.cmake
    DEPENDS ${checked} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckLayerIncludes.cmake
    COMMENT "Checking the includes of layer ${name}" VERBATIM)
  add_custom_target(${name}_includes DEPENDS ${stamp})
  add_dependencies(${name} ${name}_includes)
endfunction()

# Precompiling the standard headers most sources include makes a full build much faster (the sanitized test
# tree). Off by default: a source that forgets one of these includes still builds with it on; a build without
# it catches that.
option(TF_PCH "Precompile the common standard headers" OFF)
set(TF_PCH_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
  <string_view> <vector>)

# TF_ASSERT checks the code's own invariants in debug builds and wherever the tests run (make test, CI).
option(TF_ASSERTS "Check the code's own invariants (always on in Debug builds)" OFF)

tf_add_layer(platform glm::glm Threads::Threads)
target_include_directories(platform PUBLIC ${TF_SRC})
target_compile_definitions(platform PUBLIC GLM_FORCE_XYZW_ONLY TF_VERSION="${PROJECT_VERSION}"
  $<$<OR:$<CONFIG:Debug>,$<BOOL:${TF_ASSERTS}>>:TF_ASSERTS>)
target_include_directories(platform SYSTEM PRIVATE /usr/include/recastnavigation /usr/include/bullet)
# curl is loaded on the first web request (platform/net/detail/CurlApi) and SDL on its first call
# (platform/sdl/SdlLibrary), so only their headers are used here.
target_include_directories(platform SYSTEM PRIVATE ${CURL_INCLUDE_DIRS} ${SDL2_INCLUDE_DIRS})
target_compile_options(platform PRIVATE ${SDL2_CFLAGS_OTHER})
target_link_libraries(platform PRIVATE
  nlohmann_json::nlohmann_json PkgConfig::SQLITE3 PkgConfig::BULLET PkgConfig::EPOXY
  PkgConfig::IMGUI PkgConfig::PNG PkgConfig::TURBOJPEG ${RECAST_LIB} ${DETOUR_LIB} ${CMAKE_DL_LIBS})

# The game folders, each after the ones it uses.
tf_add_layer(core platform)
tf_add_layer(crosspromo platform)
tf_add_layer(drone platform)
tf_add_layer(mission core)
tf_add_layer(camera mission)
tf_add_layer(frontend mission)
tf_add_layer(leftover mission)
tf_add_layer(ads frontend)
tf_add_layer(content ads camera crosspromo drone leftover)
tf_add_layer(autopilot mission)
tf_add_layer(app content autopilot)
target_link_libraries(app PRIVATE CLI11::CLI11)
