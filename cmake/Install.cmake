# SPDX-License-Identifier: MIT
# `cmake --install`: the program, its desktop entry, AppStream file, icons, manual page, and
# the licence and changelog where a Debian package keeps them. All paths are relative to the
# prefix, so DESTDIR and CPack place them too.
include(GNUInstallDirs)

set(KW_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/res/desktop)
set(KW_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/keywright)

install(TARGETS KeyWr RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window, loaded by KeyWr from lib/<arch>/keywright beside its bin/.
install(TARGETS kw_window LIBRARY DESTINATION ${KW_PRIVATE_LIBDIR})
# The known sites' rules, with their schema, licence and attribution.
list(TRANSFORM KW_SITE_RULES_FILES PREPEND ${PROJECT_SOURCE_DIR}/res/site-rules/
     OUTPUT_VARIABLE kw_site_rules)
install(FILES ${kw_site_rules} DESTINATION ${KW_SITE_RULES_DIR})
install(FILES ${KW_DESKTOP_DIR}/${KW_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KW_DESKTOP_DIR}/${KW_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon at every size the art script renders, named after the application id.
file(GLOB kw_icons CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/res/art/icon-128-*.png)
foreach(icon ${kw_icons})
  string(REGEX REPLACE ".*icon-128-([0-9]+)\\.png$" "\\1" size ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KW_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/res/art/icon-128.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${KW_APP_ID}.svg)

# Manual pages and changelog compressed as Debian keeps them: best compression, no time stamp.
set(KW_MAN_LANGUAGES de fr)
set(kw_pairs "KeyWr.1|KeyWr.1.gz" "debian/changelog|changelog.gz")
foreach(lang ${KW_MAN_LANGUAGES})
  list(APPEND kw_pairs "${lang}/KeyWr.1|KeyWr.${lang}.1.gz")
endforeach()
foreach(pair ${kw_pairs})
  string(REPLACE "|" ";" pair ${pair})
  list(GET pair 0 source)
  list(GET pair 1 target)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${target}
                     COMMAND sh -c "gzip -9nc '${KW_DESKTOP_DIR}/${source}' > '${PROJECT_BINARY_DIR}/${target}'"
                     DEPENDS ${KW_DESKTOP_DIR}/${source} VERBATIM)
  list(APPEND kw_compressed ${PROJECT_BINARY_DIR}/${target})
endforeach()
add_custom_target(kw_compressed_docs ALL DEPENDS ${kw_compressed})
install(FILES ${PROJECT_BINARY_DIR}/KeyWr.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
foreach(lang ${KW_MAN_LANGUAGES})
  install(FILES ${PROJECT_BINARY_DIR}/KeyWr.${lang}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${lang}/man1
          RENAME KeyWr.1.gz)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz ${KW_DESKTOP_DIR}/debian/copyright
        DESTINATION ${KW_DOC_DIR})
