# The German locale (decimal comma) that the tests of number reading run in,
# built with localedef from the system's locale sources (Debian's package
# "locales", which scripts/glacimo.sh installs) into the application folder:
# no locale is generated system-wide, and a test points LOCPATH at
# GLACIMO_TEST_LOCALE_DIR (the folder "locales" of the application folder).
#   glacimo_test_locale          the target that builds it
#   GLACIMO_TEST_LOCALE          its name, "de_DE.UTF-8"

set(GLACIMO_TEST_LOCALE de_DE.UTF-8)
set(GLACIMO_TEST_LOCALE_DIR ${GLACIMO_APP_DIR}/locales)
set(glacimo_locale_source /usr/share/i18n/locales/de_DE)
set(glacimo_charmap_source /usr/share/i18n/charmaps/UTF-8.gz)
if(NOT EXISTS ${glacimo_locale_source} OR NOT EXISTS ${glacimo_charmap_source})
  message(FATAL_ERROR "The tests need the locale sources ${glacimo_locale_source} and ${glacimo_charmap_source} "
    "of Debian's package \"locales\": scripts/glacimo.sh installs it (apt-get install locales).")
endif()
find_program(GLACIMO_LOCALEDEF localedef REQUIRED)

# localedef writes one file per category; LC_NUMERIC, the one the tests
# need, stands for the whole locale.
set(glacimo_test_locale_file ${GLACIMO_TEST_LOCALE_DIR}/${GLACIMO_TEST_LOCALE}/LC_NUMERIC)
add_custom_command(OUTPUT ${glacimo_test_locale_file}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GLACIMO_TEST_LOCALE_DIR}
  COMMAND ${GLACIMO_LOCALEDEF} -i de_DE -f UTF-8 ${GLACIMO_TEST_LOCALE_DIR}/${GLACIMO_TEST_LOCALE}
  DEPENDS ${glacimo_locale_source} ${glacimo_charmap_source}
  COMMENT "Building the test locale ${GLACIMO_TEST_LOCALE} into ${GLACIMO_TEST_LOCALE_DIR}"
  VERBATIM)
add_custom_target(glacimo_test_locale DEPENDS ${glacimo_test_locale_file})
