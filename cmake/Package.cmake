# SPDX-License-Identifier: MIT
# `make package`: keywright_<version>_<arch>.deb from the install rules, by CPack.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME keywright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Brindlewick)
set(CPACK_PACKAGE_CONTACT "Keywright authors <keywright@brindlewick.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "password generator that follows your rules")
set(CPACK_PACKAGE_DESCRIPTION
    "Keywright makes random passwords in one small window. Choose the kinds of\n"
    "characters to draw from (upper and lower case letters, numerals, special\n"
    "symbols, symbols of your own), whether easily confused symbols are left\n"
    "out, whether the passwords should be pronounceable, how long each one is\n"
    "and how many to make. No password repeats within a run.\n"
    "\n"
    "Passwords can be copied to the clipboard, saved to a text file readable by\n"
    "its owner only, or tested by typing them again. They are drawn from the\n"
    "system's secure random source. The options are remembered between runs.")
string(CONCAT CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://brindlewick.example)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its Wayland platform as a plugin, which shlibdeps cannot see; without it the window
# still opens through XWayland. Qt's own texts (Yes, No, the file dialog) in the user's language
# come from Qt's translations; without them those stay English. The passphrases' word lists are
# read where diceware (English, German) and wfrench (French) put them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, diceware, wfrench")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
