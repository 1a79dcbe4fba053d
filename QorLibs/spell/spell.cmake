# The spelling dialog driven as a user would: the test program beside the
# program, so that its "Bin" folder holds the lexicons, and its xdotool
# script; screenshots go to the test outputs.
if(WIN32 AND TARGET qor_spell)
  varnel_ui_test(spell_ui SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/spell/spell_ui_test.sh PROGRAM spell_prog
                 SOURCES spell/spell_prog.cpp ${VARNEL_RC_TESTS} ${CMAKE_SOURCE_DIR}/resources/patterns.rc
                 LIBS qor_spell DEPENDS varnel_res spell_lex IN_BIN)
endif()
