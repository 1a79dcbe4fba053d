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
