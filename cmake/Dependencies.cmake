# RapidJSON is header-only; Debian installs it under /usr/include. The cross
# build must not see the rest of /usr/include, so it gets a folder of its own
# holding just a link to the RapidJSON headers.
find_path(QARN_RAPIDJSON_DIR rapidjson/reader.h
          PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(QARN_THIRD_PARTY_INCLUDE ${CMAKE_BINARY_DIR}/third_party/include)
file(MAKE_DIRECTORY ${QARN_THIRD_PARTY_INCLUDE})
if(NOT EXISTS ${QARN_THIRD_PARTY_INCLUDE}/rapidjson)
  file(CREATE_LINK ${QARN_RAPIDJSON_DIR}/rapidjson
       ${QARN_THIRD_PARTY_INCLUDE}/rapidjson SYMBOLIC)
endif()
add_library(qarn_rapidjson INTERFACE)
target_include_directories(qarn_rapidjson SYSTEM INTERFACE ${QARN_THIRD_PARTY_INCLUDE})

if(QARN_BUILD_TESTS)
  # GoogleTest from Debian's sources, built with this project's compiler so
  # the same tests run natively and under Wine.
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(t gtest gtest_main gmock gmock_main)
    if(TARGET ${t})
      target_compile_options(${t} PRIVATE -w)
    endif()
  endforeach()
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
    add_library(GTest::gmock ALIAS gmock)
  endif()
endif()
