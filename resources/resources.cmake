# The resource tool and what it makes. Both trees take their texts from the
# string-list sources (resources/varnel.strl for the program,
# Tovel/tovel.strl for the resource library) and their windows and panels
# from the UI-definition sources (resources/varnel.uid, Tovel/tovel.uid):
#   native - one table of every resource, program first, compiled into the OS layer (qor_os)
#            (VARNEL_RES_TABLE);
#   win    - a resource script per module with its string lists as data
#            files, compiled by windres (VARNEL_RC_PROGRAM, VARNEL_RC_TOVEL with
#            the library's icons VARNEL_RC_TOVEL_ICONS), and
#            for test programs one script of both modules' resources as the
#            search finds them, the program's first (VARNEL_RC_TESTS). The
#            program itself takes VARNEL_RC_APP: the program's script with
#            the build's version text (cmake/version.cmake), which only the
#            program shows, so that a new commit rebuilds the program alone.
# Targets that use them depend on varnel_res (outputs of another folder).
set(VARNEL_SRC_PROGRAM ${CMAKE_SOURCE_DIR}/resources/varnel.strl ${CMAKE_SOURCE_DIR}/resources/varnel.uid)
set(VARNEL_SRC_TOVEL ${CMAKE_SOURCE_DIR}/Tovel/tovel.strl ${CMAKE_SOURCE_DIR}/Tovel/tovel.uid)
# The headers whose #defines the string-list sources take their list numbers
# from (#include "..."), and the folders they are found in: a header a
# source comes to include is added to both.
set(VARNEL_STRL_HEADERS ${CMAKE_SOURCE_DIR}/Wolde30/doc/appmenus.h ${CMAKE_SOURCE_DIR}/QorLibs/app/menucmds.h
    ${CMAKE_SOURCE_DIR}/QorLibs/form/formlists.h ${CMAKE_SOURCE_DIR}/QorLibs/fields/fldlists.h
    ${CMAKE_SOURCE_DIR}/QorLibs/app/msglists.h ${CMAKE_SOURCE_DIR}/Wolde30/doc/applists.h
    ${CMAKE_SOURCE_DIR}/QorLibs/calc/calclists.h ${CMAKE_SOURCE_DIR}/QorLibs/dev/devlists.h
    ${CMAKE_SOURCE_DIR}/QorLibs/wsht/wshtlists.h
    ${CMAKE_SOURCE_DIR}/QorLibs/rpt/rptlists.h ${CMAKE_SOURCE_DIR}/QorLibs/hdrftr/hdrftrlists.h
    ${CMAKE_SOURCE_DIR}/QorLibs/pnl/pnllists.h
    ${CMAKE_SOURCE_DIR}/QorLibs/db/dblists.h ${CMAKE_SOURCE_DIR}/QorLibs/dlg/dlglists.h
    ${CMAKE_SOURCE_DIR}/QorLibs/spell/spelllists.h
    ${CMAKE_SOURCE_DIR}/QorLibs/fview/fviewlists.h
    ${CMAKE_SOURCE_DIR}/QorLibs/fedit/feditlists.h
    ${CMAKE_SOURCE_DIR}/QorLibs/files/fileslists.h
    ${CMAKE_SOURCE_DIR}/QorLibs/te/telists.h
    ${CMAKE_SOURCE_DIR}/QorLibs/pal/pallists.h
    ${CMAKE_SOURCE_DIR}/QorLibs/text/textlists.h
    ${CMAKE_SOURCE_DIR}/QorLibs/pgview/pgviewlists.h)
set(rescomp_strl_inc -I ${CMAKE_SOURCE_DIR}/Wolde30/doc -I ${CMAKE_SOURCE_DIR}/QorLibs/app -I ${CMAKE_SOURCE_DIR}/QorLibs/form
    -I ${CMAKE_SOURCE_DIR}/QorLibs/fields -I ${CMAKE_SOURCE_DIR}/QorLibs/calc
    -I ${CMAKE_SOURCE_DIR}/QorLibs/dev -I ${CMAKE_SOURCE_DIR}/QorLibs/wsht
    -I ${CMAKE_SOURCE_DIR}/QorLibs/rpt -I ${CMAKE_SOURCE_DIR}/QorLibs/hdrftr
    -I ${CMAKE_SOURCE_DIR}/QorLibs/pnl
    -I ${CMAKE_SOURCE_DIR}/QorLibs/db -I ${CMAKE_SOURCE_DIR}/QorLibs/dlg
    -I ${CMAKE_SOURCE_DIR}/QorLibs/spell
    -I ${CMAKE_SOURCE_DIR}/QorLibs/fview
    -I ${CMAKE_SOURCE_DIR}/QorLibs/fedit
    -I ${CMAKE_SOURCE_DIR}/QorLibs/files
    -I ${CMAKE_SOURCE_DIR}/QorLibs/te
    -I ${CMAKE_SOURCE_DIR}/QorLibs/pal
    -I ${CMAKE_SOURCE_DIR}/QorLibs/text
    -I ${CMAKE_SOURCE_DIR}/QorLibs/pgview)
# The definition compiler writes through the framework's stored-form
# writers (uidefput.h), which use nothing but their own and a few type
# headers, so the tool is built without the framework's libraries.
set(rescomp_src ${CMAKE_SOURCE_DIR}/resources/rescomp_tool.cpp ${CMAKE_SOURCE_DIR}/resources/uidefsrc.cpp
    ${CMAKE_SOURCE_DIR}/QorLibs/app/uidefput.cpp)
set(rescomp_inc ${CMAKE_SOURCE_DIR}/QorLibs/app ${CMAKE_SOURCE_DIR}/QorLibs/core ${CMAKE_SOURCE_DIR}/QorLibs/os)
set(rescomp_inc_flags "")
foreach(dir ${rescomp_inc})
  list(APPEND rescomp_inc_flags -I${dir})
endforeach()
set(resdir ${CMAKE_BINARY_DIR}/res)
file(MAKE_DIRECTORY ${resdir}/program ${resdir}/tovel ${resdir}/tests)

if(NOT WIN32)
  # The definition compiler is built once, for the tool and its tests.
  add_library(uidefsrc STATIC ${CMAKE_SOURCE_DIR}/resources/uidefsrc.cpp)
  target_include_directories(uidefsrc PUBLIC ${CMAKE_SOURCE_DIR}/resources PRIVATE ${rescomp_inc})
  add_executable(rescomp_tool ${CMAKE_SOURCE_DIR}/resources/rescomp_tool.cpp ${CMAKE_SOURCE_DIR}/QorLibs/app/uidefput.cpp)
  target_include_directories(rescomp_tool PRIVATE ${rescomp_inc})
  target_link_libraries(rescomp_tool PRIVATE uidefsrc)
  set(rescomp $<TARGET_FILE:rescomp_tool>)
  set(VARNEL_RES_TABLE ${resdir}/restable.cpp)
  add_custom_command(OUTPUT ${VARNEL_RES_TABLE}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            ${rescomp} ${rescomp_strl_inc} table ${VARNEL_RES_TABLE} ${VARNEL_SRC_PROGRAM} ${VARNEL_SRC_TOVEL}
    DEPENDS rescomp_tool ${VARNEL_SRC_PROGRAM} ${VARNEL_SRC_TOVEL} ${VARNEL_STRL_HEADERS}
    COMMENT "Resource table")
  add_custom_target(varnel_res DEPENDS ${VARNEL_RES_TABLE})
  # The definition compiler's own tests read what it writes back through
  # the application layer's definition readers.
  add_executable(uidefsrc_tests ${CMAKE_SOURCE_DIR}/resources/uidefsrc_test.cpp
                 ${CMAKE_SOURCE_DIR}/resources/ubld_uidefsrc_test.cpp)
  target_link_libraries(uidefsrc_tests PRIVATE uidefsrc qor_app gtest gmock gtest_main)
  varnel_test_build(uidefsrc_tests)
  varnel_unity(uidefsrc_tests ${VARNEL_UNITY_TEST_BATCH})
  add_test(NAME uidefsrc_tests COMMAND uidefsrc_tests --gtest_color=no)
  add_test(NAME rescomp_tool_cli COMMAND bash ${CMAKE_SOURCE_DIR}/resources/rescomp_tool_test.sh $<TARGET_FILE:rescomp_tool>)
  # The menu scripts' numbers against the headers that name them.
  add_test(NAME menu_numbers COMMAND bash ${CMAKE_SOURCE_DIR}/resources/menunums_test.sh ${CMAKE_SOURCE_DIR})
  add_test(NAME toolbar_bmp COMMAND bash ${CMAKE_SOURCE_DIR}/resources/toolbarbmp_test.sh)
  add_test(NAME icons_ico COMMAND bash ${CMAKE_SOURCE_DIR}/resources/icons_test.sh ${CMAKE_BINARY_DIR}/icons_test)
else()
  # The main toolchain cross-compiles; the tool runs here, so the host's c++.
  set(rescomp ${resdir}/rescomp_host)
  add_custom_command(OUTPUT ${rescomp}
    COMMAND c++ -std=c++20 -O1 ${rescomp_inc_flags} -o ${rescomp} ${rescomp_src}
    DEPENDS ${rescomp_src} ${CMAKE_SOURCE_DIR}/resources/uidefsrc.h ${CMAKE_SOURCE_DIR}/QorLibs/app/uidefput.h
            ${CMAKE_SOURCE_DIR}/QorLibs/app/uidef.h
    COMMENT "Resource tool (host)")
  # The build's version (cmake/version.cmake), made at every build; its
  # files change only with the version. VARNEL_VERSION_DIR holds
  # version.txt, varnel_version.h and version.strl.
  set(VARNEL_VERSION_DIR ${CMAKE_BINARY_DIR}/version)
  set(VARNEL_VERSION_STRL ${VARNEL_VERSION_DIR}/version.strl)
  add_custom_target(varnel_version
    COMMAND ${CMAKE_COMMAND} -DTOP=${CMAKE_SOURCE_DIR} -DOUT=${VARNEL_VERSION_DIR}
            -P ${CMAKE_SOURCE_DIR}/cmake/version.cmake
    BYPRODUCTS ${VARNEL_VERSION_DIR}/version.txt ${VARNEL_VERSION_DIR}/varnel_version.h ${VARNEL_VERSION_STRL}
    COMMENT "Version")
  set(VARNEL_RC_APP ${resdir}/app/varnel_res.rc)
  file(MAKE_DIRECTORY ${resdir}/app)
  add_custom_command(OUTPUT ${VARNEL_RC_APP}
    COMMAND ${rescomp} ${rescomp_strl_inc} rc ${VARNEL_RC_APP} ${resdir}/app ${VARNEL_SRC_PROGRAM} ${VARNEL_VERSION_STRL}
    DEPENDS ${rescomp} ${VARNEL_SRC_PROGRAM} ${VARNEL_VERSION_STRL} ${VARNEL_STRL_HEADERS}
    COMMENT "Program resources with the version")
  set(VARNEL_RC_PROGRAM ${resdir}/program/varnel_res.rc)
  set(VARNEL_RC_TOVEL ${resdir}/tovel/tovel_res.rc)
  add_custom_command(OUTPUT ${VARNEL_RC_PROGRAM}
    COMMAND ${rescomp} ${rescomp_strl_inc} rc ${VARNEL_RC_PROGRAM} ${resdir}/program ${VARNEL_SRC_PROGRAM}
    DEPENDS ${rescomp} ${VARNEL_SRC_PROGRAM} ${VARNEL_STRL_HEADERS}
    COMMENT "Program resources")
  add_custom_command(OUTPUT ${VARNEL_RC_TOVEL}
    COMMAND ${rescomp} ${rescomp_strl_inc} rc ${VARNEL_RC_TOVEL} ${resdir}/tovel ${VARNEL_SRC_TOVEL}
    DEPENDS ${rescomp} ${VARNEL_SRC_TOVEL} ${VARNEL_STRL_HEADERS}
    COMMENT "Resource library resources")
  set(VARNEL_RC_TESTS ${resdir}/tests/tests_res.rc)
  add_custom_command(OUTPUT ${VARNEL_RC_TESTS}
    COMMAND ${rescomp} ${rescomp_strl_inc} rc ${VARNEL_RC_TESTS} ${resdir}/tests ${VARNEL_SRC_PROGRAM} -- ${VARNEL_SRC_TOVEL}
    COMMAND python3 ${CMAKE_SOURCE_DIR}/resources/icons.py ${resdir}/tests/icons ${VARNEL_RC_TESTS}
    COMMAND python3 ${CMAKE_SOURCE_DIR}/Tovel/tovelicons.py ${resdir}/tests/tovelicons ${VARNEL_RC_TESTS}
    DEPENDS ${rescomp} ${VARNEL_SRC_PROGRAM} ${VARNEL_SRC_TOVEL} ${VARNEL_STRL_HEADERS} ${CMAKE_SOURCE_DIR}/resources/icons.py
            ${CMAKE_SOURCE_DIR}/Tovel/tovelicons.py
    COMMENT "Test programs' resources")
  # The program's own mouse cursors, drawn in cursors.py.
  set(VARNEL_RC_CURSORS ${resdir}/cursors/cursors.rc)
  add_custom_command(OUTPUT ${VARNEL_RC_CURSORS}
    COMMAND python3 ${CMAKE_SOURCE_DIR}/resources/cursors.py ${resdir}/cursors
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/cursors.py
    COMMENT "Cursors")
  # The program's own icons, drawn in icons.py; the test programs' script
  # has them too.
  set(VARNEL_RC_ICONS ${resdir}/icons/icons.rc)
  add_custom_command(OUTPUT ${VARNEL_RC_ICONS}
    COMMAND python3 ${CMAKE_SOURCE_DIR}/resources/icons.py ${resdir}/icons
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/icons.py
    COMMENT "Icons")
  # The resource library's icons, drawn in Tovel/tovelicons.py.
  set(VARNEL_RC_TOVEL_ICONS ${resdir}/tovel/icons/tovel_icons.rc)
  add_custom_command(OUTPUT ${VARNEL_RC_TOVEL_ICONS}
    COMMAND python3 ${CMAKE_SOURCE_DIR}/Tovel/tovelicons.py ${resdir}/tovel/icons
    DEPENDS ${CMAKE_SOURCE_DIR}/Tovel/tovelicons.py ${CMAKE_SOURCE_DIR}/resources/icons.py
    COMMENT "Resource library icons")
  add_custom_target(varnel_res DEPENDS ${VARNEL_RC_PROGRAM} ${VARNEL_RC_APP} ${VARNEL_RC_TOVEL} ${VARNEL_RC_TESTS}
                    ${VARNEL_RC_CURSORS} ${VARNEL_RC_ICONS} ${VARNEL_RC_TOVEL_ICONS})
endif()

# The spelling engine's lexicons, generated from the system word list
# (Debian's wamerican) and the short list of automatic changes, placed in
# the "Bin" folder beside the program where the checker looks for them.
set(VARNEL_WORDLIST /usr/share/dict/american-english CACHE FILEPATH "word list of the spelling lexicon")
set(VARNEL_SPELL_LEX ${CMAKE_BINARY_DIR}/bin/Bin/Ssceam.tlx ${CMAKE_BINARY_DIR}/bin/Bin/Ssceam2.clx)
add_custom_command(OUTPUT ${VARNEL_SPELL_LEX}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin/Bin
  COMMAND python3 ${CMAKE_SOURCE_DIR}/resources/spelllex.py ${VARNEL_WORDLIST}
          ${CMAKE_SOURCE_DIR}/resources/spellchanges.txt ${VARNEL_SPELL_LEX}
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/spelllex.py ${CMAKE_SOURCE_DIR}/resources/spellchanges.txt
          ${VARNEL_WORDLIST}
  COMMENT "Spelling lexicons")
add_custom_target(spell_lex ALL DEPENDS ${VARNEL_SPELL_LEX})
