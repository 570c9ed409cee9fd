# The accessibility walk: the screen tour in a real window under Xvfb, read through AT-SPI by a
# real client (Debian's python3-pyatspi) on a private D-Bus session. Added after the test
# support library exists.
function(diva_add_atspi_walk)
  add_executable(plumleaf-access-tour ${CMAKE_SOURCE_DIR}/tests/access/AccessTourDriver.cpp)
  target_link_libraries(plumleaf-access-tour PRIVATE diva_testsupport)
  target_compile_options(plumleaf-access-tour PRIVATE -Wall -Wextra)
  find_program(DIVA_XVFB_RUN xvfb-run)
  find_program(DIVA_DBUS_RUN_SESSION dbus-run-session)
  # Host-only: the client starts the driver itself, which a cross build cannot run directly.
  if(DIVA_XVFB_RUN AND DIVA_DBUS_RUN_SESSION AND NOT CMAKE_CROSSCOMPILING)
    add_test(NAME atspi_walk
             COMMAND ${DIVA_XVFB_RUN} -a -s "-screen 0 1080x1920x24"
                     ${DIVA_DBUS_RUN_SESSION} -- /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/access/atspi_walk.py
                     $<TARGET_FILE:plumleaf-access-tour>)
    set_tests_properties(atspi_walk PROPERTIES
                         ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1" TIMEOUT 900)
  endif()
endfunction()
cmake_language(DEFER CALL diva_add_atspi_walk)
