# The panel layer's test dialog, driven as a user would: a test module of
# its own definitions and texts (pnl_test.uid, pnl_test.strl) searched
# before the program's and the resource library's, the test program and
# its xdotool script; screenshots go to the test outputs.
if(WIN32 AND TARGET qor_pnl)
  set(pnl_src ${CMAKE_CURRENT_SOURCE_DIR}/pnl/pnl_test.strl ${CMAKE_CURRENT_SOURCE_DIR}/pnl/pnl_test.uid)
  set(pnl_rc ${resdir}/pnltest/pnl_test_res.rc)
  file(MAKE_DIRECTORY ${resdir}/pnltest)
  add_custom_command(OUTPUT ${pnl_rc}
    COMMAND ${rescomp} ${rescomp_strl_inc} rc ${pnl_rc} ${resdir}/pnltest ${pnl_src} -- ${VARNEL_SRC_PROGRAM} -- ${VARNEL_SRC_TOVEL}
    DEPENDS ${rescomp} ${pnl_src} ${CMAKE_CURRENT_SOURCE_DIR}/pnl/pnltestlists.h ${VARNEL_SRC_PROGRAM} ${VARNEL_SRC_TOVEL} ${VARNEL_STRL_HEADERS}
    COMMENT "Panel test resources")
  set_source_files_properties(${pnl_rc} PROPERTIES GENERATED TRUE)
  varnel_ui_test(pnl_ui SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/pnl/pnl_ui_test.sh PROGRAM pnl_prog
                 SOURCES pnl/pnl_prog.cpp ${pnl_rc} ${CMAKE_SOURCE_DIR}/resources/patterns.rc LIBS qor_pnl)
endif()

# A field of the password dialog's module with a pop-up choice list, opened,
# moved in and picked from the same way.
if(WIN32 AND TARGET qor_pnl)
  varnel_ui_test(choic_ui SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/pnl/choic_ui_test.sh PROGRAM choic_prog
                 SOURCES pnl/choic_prog.cpp ${pnl_rc} LIBS qor_pnl)
endif()

# The format lists' number and font dialogs, driven as a user would: the
# test program and its xdotool script; screenshots go to the test outputs.
if(WIN32 AND TARGET qor_pnl)
  varnel_ui_test(fmt_ui SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/pnl/fmt_ui_test.sh PROGRAM fmt_prog
                 SOURCES pnl/fmt_prog.cpp ${VARNEL_RC_TESTS} ${CMAKE_SOURCE_DIR}/resources/patterns.rc
                 LIBS qor_pnl DEPENDS varnel_res)
endif()
