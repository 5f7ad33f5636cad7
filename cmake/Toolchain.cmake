set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# No fused multiply-adds: one seed and one script must give one result on every machine.
set(LANGUAGE_FLAGS -std=c++20 -pthread -ffp-contract=off -DGLM_FORCE_CTOR_INIT -DGTEST_HAS_PTHREAD=1)
add_compile_options(${LANGUAGE_FLAGS} -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-fuse-ld=lld -pthread)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The library headers that nearly every file needs are compiled once. They are named on the command line, and not
# through target_precompile_headers, so that the result holds no path of this checkout and ccache serves them all.
set(COMMON_HEADERS algorithm array atomic chrono coroutine deque filesystem functional list map memory mutex optional
    set span stop_token string thread unordered_map unordered_set utility variant vector glm/glm.hpp glm/gtc/quaternion.hpp)
separate_arguments(PRESET_FLAGS UNIX_COMMAND "${CMAKE_CXX_FLAGS}")

function(add_precompiled_headers name)
  list(TRANSFORM ARGN PREPEND --include=)
  # The result differs from build to build, so ccache is told to go by what went into it.
  file(WRITE ${PROJECT_BINARY_DIR}/${name}.pch.sum "${PRESET_FLAGS} ${LANGUAGE_FLAGS} ${ARGN}")
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${name}.pch
    COMMAND ${CMAKE_CXX_COMPILER} ${PRESET_FLAGS} ${LANGUAGE_FLAGS} ${ARGN} -fpch-instantiate-templates
            -fdebug-compilation-dir=. -Xclang -fno-pch-timestamp -MD -MF ${name}.d
            -x c++-header /usr/include/stdc-predef.h -o ${name}.pch
    DEPFILE ${PROJECT_BINARY_DIR}/${name}.d
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    VERBATIM)
  add_custom_target(${name} DEPENDS ${PROJECT_BINARY_DIR}/${name}.pch)
endfunction()

add_precompiled_headers(common_headers ${COMMON_HEADERS})
add_precompiled_headers(test_headers ${COMMON_HEADERS} gmock/gmock.h)
