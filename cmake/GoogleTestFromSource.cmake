# GoogleTest built for the target from Debian's source package `googletest`,
# for a cross build, where no installed library fits the target. Gives the
# targets GTest::gtest and GTest::gtest_main that find_package(GTest) gives.

# The folder of GoogleTest's own CMake project (the one holding
# src/gtest-all.cc), as the package installed it.
if(NOT TINTORA_GTEST_SOURCE)
  execute_process(COMMAND dpkg-query -L googletest
    OUTPUT_VARIABLE package_files RESULT_VARIABLE listed ERROR_QUIET)
  if(listed EQUAL 0 AND package_files MATCHES "([^\n]*)/src/gtest-all\\.cc(\n|$)")
    set(gtest_source "${CMAKE_MATCH_1}")
  endif()
  set(TINTORA_GTEST_SOURCE "${gtest_source}" CACHE PATH
    "GoogleTest's source folder (the one holding src/gtest-all.cc)" FORCE)
endif()
if(NOT EXISTS "${TINTORA_GTEST_SOURCE}/src/gtest-all.cc")
  message(FATAL_ERROR "GoogleTest's source not found: install the package googletest "
    "(scripts/install-deps) or give -DTINTORA_GTEST_SOURCE=<folder holding src/gtest-all.cc>")
endif()

# GoogleTest sets its own warnings: the project's options (warnings taken as
# errors among them) stay with the project's own code.
get_directory_property(project_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
add_subdirectory(${TINTORA_GTEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${project_options}")
set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
