# SPDX-License-Identifier: MIT
# The known sites' password rules: a data file read at run time, with its schema, licence and
# attribution beside it. The build tree holds them where an installation does, share/ beside the
# program's folder, so build/app/KeyWr finds them as bin/KeyWr does.
set(KW_SITE_RULES_DIR share/keywright/site-rules)
set(KW_SITE_RULES_FILES password-rules.json password-rules-schema.json LICENSE.md README.md)
foreach(name ${KW_SITE_RULES_FILES})
  configure_file(${PROJECT_SOURCE_DIR}/res/site-rules/${name}
                 ${PROJECT_BINARY_DIR}/${KW_SITE_RULES_DIR}/${name} COPYONLY)
endforeach()
set(KW_SITE_RULES_FROM_PROGRAM ../${KW_SITE_RULES_DIR}/password-rules.json)
set(KW_SITE_RULES_INSTALLED ${CMAKE_INSTALL_PREFIX}/${KW_SITE_RULES_DIR}/password-rules.json)
set(KW_SITE_RULES_BUILT ${PROJECT_BINARY_DIR}/${KW_SITE_RULES_DIR}/password-rules.json)
