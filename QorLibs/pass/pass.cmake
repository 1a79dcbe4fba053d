# The password dialog (dialog PnlTest_Pass_ResID of the panel layer's test module,
# pnl/pnl.cmake), driven as a user would with xdotool.
if(WIN32 AND TARGET qor_pass)
  varnel_ui_test(pass_ui SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/pass/pass_ui_test.sh PROGRAM pass_prog
                 SOURCES pass/pass_prog.cpp ${pnl_rc} ${CMAKE_SOURCE_DIR}/resources/menus.rc LIBS qor_pass)
endif()
