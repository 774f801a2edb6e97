# How every test is registered, so that each runs in the same surroundings:
# the tests' own fonts (TestFonts.cmake) and, where a test needs a session
# bus, one without service activation (session-bus.conf).
#
#   tintora_add_gtests(<target> [LAUNCHER <command>...] [ENVIRONMENT <var=value>...]
#                      [PROPERTIES <property> <value>...] [<gtest_discover_tests options>...])
#     each case of a GoogleTest program one ctest test, named by its suite,
#     test and row name (never by gtest's dump of the row's value); LAUNCHER
#     is the command the program runs under, for the listing as well.
#   tintora_add_test(NAME <name> COMMAND <command>... [ENVIRONMENT <var=value>...]
#                    [PROPERTIES <property> <value>...])
#     a test that is a whole program or script.
#   TINTORA_SESSION_BUS  the command that runs a program on a private
#     session bus of its own.

include(${CMAKE_CURRENT_LIST_DIR}/TestFonts.cmake)

# No test reads or writes the recent colours of the user who runs it.
set(TINTORA_TEST_ENVIRONMENT "FONTCONFIG_FILE=${TINTORA_TEST_FONTCONFIG}" "XDG_STATE_HOME=${CMAKE_BINARY_DIR}/test-state")
find_program(DBUS_RUN_SESSION dbus-run-session REQUIRED)
set(TINTORA_SESSION_BUS ${DBUS_RUN_SESSION} --config-file=${CMAKE_CURRENT_LIST_DIR}/session-bus.conf --)

find_program(ENV_PROGRAM env REQUIRED)
function(tintora_add_gtests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LAUNCHER;ENVIRONMENT;PROPERTIES")
  # The environment given by env(1) in front of the program, not by the
  # ENVIRONMENT property: gtest_discover_tests takes each variable after the
  # first in that list for the name of another property.
  # A cross-built program runs under the toolchain's emulator after them.
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR
    "${ENV_PROGRAM};${TINTORA_TEST_ENVIRONMENT};${arg_ENVIRONMENT};${arg_LAUNCHER};${CMAKE_CROSSCOMPILING_EMULATOR}")
  gtest_discover_tests(${target} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 ${arg_UNPARSED_ARGUMENTS}
    PROPERTIES ${arg_PROPERTIES})
endfunction()

function(tintora_add_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME" "COMMAND;ENVIRONMENT;PROPERTIES")
  add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
  set(environment ${TINTORA_TEST_ENVIRONMENT} ${arg_ENVIRONMENT})
  set_tests_properties(${arg_NAME} PROPERTIES ENVIRONMENT "${environment}"
    ${arg_PROPERTIES})
endfunction()
