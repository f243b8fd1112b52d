option(QARN_BUILD_TESTS "Build the unit tests" ON)
option(QARN_SANITIZE "Host build with AddressSanitizer and UBSan" OFF)
option(QARN_FUZZ "Build the libFuzzer target (clang, host)" OFF)

set(QARN_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

if(WIN32)
  # One self-contained setup.exe: no libgcc/libstdc++/winpthread DLLs beside it.
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                          _WIN32_WINNT=0x0601 WINVER=0x0601 _WIN32_IE=0x0800)
  add_link_options(-static -static-libgcc -static-libstdc++)
  add_compile_options(-Wall -Wextra)
  # setup.exe ships on a disc: leave out the code nothing calls.
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections $<$<CONFIG:Release>:-s>)
  # Anyone can rebuild setup.exe and get the same bytes: no link time stamp,
  # no source or build folder inside (tools/reproduce-setup.sh compares).
  add_link_options(-Wl,--no-insert-timestamp)
  add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=
                      -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)
  # And build the rest for size: it is read from the disc before the first
  # window, and its time goes to the system's calls, not to its own loops
  # (-Os halves the code). The few loops over many pixels are built for
  # speed where they are listed (their source's COMPILE_OPTIONS -O2).
  add_compile_options($<$<CONFIG:Release>:-Os>)
else()
  add_compile_options(-Wall -Wextra)
  if(QARN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

# A library of one folder from its listed sources: SOURCES build everywhere,
# WINDOWS only in the cross build, POSIX only in the host build.
function(qarn_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;WINDOWS;POSIX" ${ARGN})
  set(sources ${ARG_SOURCES})
  if(WIN32)
    list(APPEND sources ${ARG_WINDOWS})
  else()
    list(APPEND sources ${ARG_POSIX})
  endif()
  # Full paths, so a target elsewhere (the fuzz build) can take the list too.
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${QARN_ROOT}/src)
endfunction()

# A GoogleTest executable from every .cpp of one folder, run by CTest
# (under Wine in the cross build, through CMAKE_CROSSCOMPILING_EMULATOR).
function(qarn_test name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  if(WIN32)
    set(platform win)
  else()
    set(platform posix)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/${platform}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${QARN_ROOT}/src ${QARN_ROOT}/tests)
  if(WIN32)
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE OFF)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  # One program at a time in the tests' Wine prefix: each starts on a fresh
  # server (tools/wine-run.sh), and windows of two would fight for the front.
  if(WIN32)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK qarn_test_prefix)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 300
    ENVIRONMENT "QARN_SOURCE_DIR=${QARN_ROOT};QARN_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()
