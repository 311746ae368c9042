# SPDX-License-Identifier: MIT
# Runs lupdate over the tables' texts (from EXTRACT) and the code's marked texts into the
# translation sources. With CHECK, works on copies and fails when they would change.
#   cmake -DEXTRACT=<program> -DLUPDATE=<lupdate> -DPROJECT_DIR=<source> -DWORK_DIR=<dir>
#         [-DCHECK=ON] -P UpdateSources.cmake
set(table_texts ${WORK_DIR}/TableTexts.cpp)
execute_process(COMMAND ${EXTRACT} OUTPUT_FILE ${table_texts} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXTRACT} failed: ${status}")
endif()

file(GLOB committed ${PROJECT_DIR}/translations/keywright_*.ts)
set(targets ${committed})
if(CHECK)
  set(copies ${WORK_DIR}/check)
  file(REMOVE_RECURSE ${copies})
  file(COPY ${committed} DESTINATION ${copies})
  file(GLOB targets ${copies}/keywright_*.ts)
endif()

# The code's texts: Translate(context, "text") as QT_TRANSLATE_NOOP, and the command line's
# CommandLine::tr. Locations are left out so that moving code changes no source.
execute_process(
  COMMAND ${LUPDATE} -silent -no-obsolete -locations none
          -tr-function-alias QT_TRANSLATE_NOOP+=Translate
          ${table_texts} ${PROJECT_DIR}/app ${PROJECT_DIR}/cli ${PROJECT_DIR}/platform
          ${PROJECT_DIR}/controls ${PROJECT_DIR}/dialogs -ts ${targets}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${status}")
endif()

if(CHECK)
  set(stale)
  foreach(ts IN LISTS committed)
    get_filename_component(name ${ts} NAME)
    execute_process(COMMAND diff -u ${ts} ${copies}/${name} RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      list(APPEND stale ${name})
    endif()
  endforeach()
  if(stale)
    message(FATAL_ERROR "Out of date with the tables and the code: ${stale}. Run "
                        "`cmake --build build --target kw_update_translations` and translate "
                        "what it marks unfinished.")
  endif()
endif()
