# The spell checker's and the format lists' dialogs driven as a user would: the test program
# beside the program, so that its "Bin" folder holds the lexicons, and its
# xdotool script; screenshots go to the test outputs.
if(WIN32 AND TARGET qor_pnl)
  varnel_ui_test(spell_ui SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/pnl/spell_ui_test.sh PROGRAM spell_prog
                 SOURCES pnl/spell_prog.cpp ${VARNEL_RC_TESTS} ${CMAKE_SOURCE_DIR}/resources/patterns.rc
                 LIBS qor_pnl DEPENDS varnel_res spell_lex IN_BIN)
endif()

# The format lists' number and font dialogs, driven the same way.
if(WIN32 AND TARGET qor_pnl)
  varnel_ui_test(fmt_ui SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/pnl/fmt_ui_test.sh PROGRAM fmt_prog
                 SOURCES pnl/fmt_prog.cpp ${VARNEL_RC_TESTS} ${CMAKE_SOURCE_DIR}/resources/patterns.rc
                 LIBS qor_pnl DEPENDS varnel_res)
endif()
