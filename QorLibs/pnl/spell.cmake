# The spell checker's and the format lists' dialogs driven as a user would: the test program
# beside the program, so that its "Bin" folder holds the lexicons, and its
# xdotool script; screenshots go to the test outputs.
if(WIN32 AND TARGET qor_pnl)
  add_executable(spell_prog pnl/spell_prog.cpp ${VARNEL_RC_TESTS}
                 ${CMAKE_SOURCE_DIR}/resources/patterns.rc)
  target_link_libraries(spell_prog PRIVATE qor_pnl)
  add_dependencies(spell_prog varnel_res spell_lex)
  set_target_properties(spell_prog PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  set(VARNEL_TEST_OUTPUT ${CMAKE_BINARY_DIR}/test-output)
  file(MAKE_DIRECTORY ${VARNEL_TEST_OUTPUT})
  add_test(NAME spell_ui COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/pnl/spell_ui_test.sh $<TARGET_FILE:spell_prog>
           ${VARNEL_TEST_OUTPUT})
  set_tests_properties(spell_ui PROPERTIES RESOURCE_LOCK xdisplay TIMEOUT 300)
endif()

# The format lists' number and font dialogs, driven the same way.
if(WIN32 AND TARGET qor_pnl)
  add_executable(fmt_prog pnl/fmt_prog.cpp ${VARNEL_RC_TESTS}
                 ${CMAKE_SOURCE_DIR}/resources/patterns.rc)
  target_link_libraries(fmt_prog PRIVATE qor_pnl)
  add_dependencies(fmt_prog varnel_res)
  add_test(NAME fmt_ui COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/pnl/fmt_ui_test.sh $<TARGET_FILE:fmt_prog>
           ${VARNEL_TEST_OUTPUT})
  set_tests_properties(fmt_ui PROPERTIES RESOURCE_LOCK xdisplay TIMEOUT 300)
endif()
