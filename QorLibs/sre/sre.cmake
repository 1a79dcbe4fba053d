# The report view used as a user would: the sample report in a window under
# Wine, scrolled by the wheel, arrows, page areas and a thumb drag, resized,
# its cursors and focus highlight checked, with xdotool; the program's own
# cursors are linked in; screenshots go to the test outputs.
if(WIN32 AND TARGET qor_sre)
  set_source_files_properties(${VARNEL_RC_CURSORS} PROPERTIES GENERATED TRUE)
  varnel_ui_test(sre_ui SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/sre/sre_ui_test.sh PROGRAM sre_prog
                 SOURCES sre/sre_prog.cpp ${VARNEL_RC_TESTS} ${VARNEL_RC_CURSORS}
                 ${CMAKE_SOURCE_DIR}/resources/patterns.rc LIBS qor_sre DEPENDS varnel_res)
endif()

# How fast the report view draws a 1280 x 900 screen of a report of 60,000
# records and scrolls it by pages under Wine; the rates are printed, and the
# test fails below 60 per second.
if(WIN32 AND TARGET qor_sre)
  add_executable(sre_speed_prog ${CMAKE_CURRENT_SOURCE_DIR}/sre/sre_speed_prog.cpp
                 ${CMAKE_SOURCE_DIR}/resources/patterns.rc)
  target_link_libraries(sre_speed_prog PRIVATE qor_sre)
  add_test(NAME sre_speed COMMAND sre_speed_prog)
  set_tests_properties(sre_speed PROPERTIES RESOURCE_LOCK xdisplay TIMEOUT 300
                       ENVIRONMENT "VARNEL_TEST_OUT=Z:${CMAKE_BINARY_DIR}/test-output")
endif()

# Editing and selecting in the report view as a user would: cells typed
# into, stored by Return and dropped by Escape, clicked and shift-clicked
# lines, arrow moves, a dragged cell rectangle scrolling past the lines and
# a column edge dragged wider and fitted, a line and a scale line dragged
# taller and a scale line and a line inserted, the action strip's lines
# clicked and dragged over and its column widened, the sums row's border
# and period width dragged, with xdotool; screenshots to the outputs.
if(WIN32 AND TARGET qor_sre)
  varnel_ui_test(sre_edit_ui SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/sre/sre_edit_ui_test.sh PROGRAM sre_edit_prog
                 SOURCES sre/sre_edit_prog.cpp ${VARNEL_RC_TESTS} ${VARNEL_RC_CURSORS}
                 ${CMAKE_SOURCE_DIR}/resources/patterns.rc ${CMAKE_SOURCE_DIR}/resources/menus.rc
                 LIBS qor_sre DEPENDS varnel_res)
  # How fast an edited cell is committed over a report of 60,000 lines and
  # how fast the arrow keys walk a selected cell; the figures are printed.
  add_test(NAME sre_edit_speed COMMAND sre_edit_prog NUL bench)
  set_tests_properties(sre_edit_speed PROPERTIES RESOURCE_LOCK xdisplay TIMEOUT 300)
endif()
