# SPDX-License-Identifier: MIT
# What every test that shows the window runs with: the Qt platform, and on
# Linux a font configuration of the tests' own, so that what the window draws
# does not depend on the fonts and settings of the machine.

# The font files the window's texts resolve to on Debian 12 with the packages
# scripts/deps installs: the two AR PL faces the program names (their small
# copies are compiled in; the whole Song face is named behind its copy), and
# DejaVu Sans, the desktop's default face, which message boxes are set in.
set(VELMORA_DEJAVU_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH
    "Where DejaVuSans.ttf is (Debian: fonts-dejavu-core)")
set(window_test_font_files
    ${VELMORA_ARPHIC_FONT_DIR}/uming.ttc
    ${VELMORA_ARPHIC_FONT_DIR}/ukai.ttc
    ${VELMORA_DEJAVU_FONT_DIR}/DejaVuSans.ttf
    ${VELMORA_DEJAVU_FONT_DIR}/DejaVuSans-Bold.ttf)
# Debian's rendering rules for them: hinting, antialiasing, the AR PL faces'
# spacing and emboldening, synthetic italics. A machine's choices (its own
# hinting, the user's fonts.conf) stay out.
set(window_test_font_rules
    10-hinting-slight.conf
    10-yes-antialias.conf
    11-lcdfilter-default.conf
    25-arphic-ukai-render.conf
    25-arphic-uming-render.conf
    90-arphic-ukai-embolden.conf
    90-arphic-uming-embolden.conf
    90-synthetic.conf)

# Offscreen by default, so the tests need no display; scripts/test sets xcb
# for a run under xvfb-run.
set(VELMORA_TEST_QT_PLATFORM offscreen CACHE STRING "Qt platform the window tests run on")
set(window_test_environment "QT_QPA_PLATFORM=${VELMORA_TEST_QT_PLATFORM}")
if(NOT WIN32)
  set(dirs)
  set(accepted)
  foreach(file IN LISTS window_test_font_files)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "The window tests need ${file} (scripts/deps installs it)")
    endif()
    get_filename_component(dir ${file} DIRECTORY)
    list(APPEND dirs "  <dir>${dir}</dir>")
    list(APPEND accepted "      <glob>${file}</glob>")
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  set(rules)
  foreach(rule IN LISTS window_test_font_rules)
    find_file(rule_file ${rule} PATHS /usr/share/fontconfig/conf.avail /etc/fonts/conf.avail
              NO_DEFAULT_PATH NO_CACHE)
    if(NOT rule_file)
      message(FATAL_ERROR "The window tests need fontconfig's ${rule}")
    endif()
    list(APPEND rules "  <include>${rule_file}</include>")
    unset(rule_file)
  endforeach()
  list(JOIN dirs "\n" dirs)
  list(JOIN accepted "\n" accepted)
  list(JOIN rules "\n" rules)
  set(cache_dir ${CMAKE_CURRENT_BINARY_DIR}/fontconfig-cache)
  set(window_test_fonts_conf ${CMAKE_CURRENT_BINARY_DIR}/window_fonts.conf)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/window_fonts.conf.in ${window_test_fonts_conf} @ONLY)
  # fontconfig takes its default language from the locale, and with it the
  # desktop's default face: in zh_CN.UTF-8 a Chinese face would set the
  # message boxes' Latin text too. The window itself names its faces.
  list(APPEND window_test_environment "FONTCONFIG_FILE=${window_test_fonts_conf}" "FC_LANG=en")
endif()

# Runs the test `name` with the window's environment and any further
# VARIABLE=value given, labelled "window".
function(velmora_window_test_environment name)
  set(environment ${window_test_environment} ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" LABELS window)
endfunction()
