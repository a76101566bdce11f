# What every target is compiled and linked with.
set(LISTEDITOR_CONFIG release CACHE STRING "release, or checked for traps on undefined behaviour")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_library(options INTERFACE)
target_include_directories(options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(options INTERFACE UNICODE _UNICODE NOMINMAX)

# Callers built by other compilers align the stack to 4 bytes only, hence -mstackrealign.
# Win32 records are filled in part by custom, and hold pointers of one type in fields of another.
set(flags
  -O2 -msse2 -mfpmath=sse -mstackrealign -fno-strict-aliasing
  -Wall -Wextra -Wshadow=local -Werror -Wno-missing-field-initializers)

# LISTEDITOR_CHECKED also has the guards of support/kit/result.h trace each failure they pass on.
if(LISTEDITOR_CONFIG STREQUAL checked)
  target_compile_definitions(options INTERFACE _GLIBCXX_ASSERTIONS LISTEDITOR_CHECKED)
  list(APPEND flags -O1 -fsanitize=undefined -fsanitize-undefined-trap-on-error)
endif()

target_compile_options(options INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:${flags}>")

# The runtime is linked in, and exports lose their @n.
target_link_options(options INTERFACE -static -Wl,--kill-at)
target_link_libraries(options INTERFACE
  comctl32 comdlg32 msimg32 ole32 oleaut32 shell32 shlwapi uuid version vfw32 winmm)

# add_room(NAME [USES room...]): the sources below NAME/ as one target.
function(add_room name)
  cmake_parse_arguments(PARSE_ARGV 1 room "" "" USES)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp ${name}/*.h)
  add_library(${name} OBJECT ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_link_libraries(${name} PUBLIC options ${room_USES})
endfunction()
