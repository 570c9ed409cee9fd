# Embedded fonts: open fonts from Debian's font packages, renamed at build time
# to the family names the app asks for and compiled into diva as resources
# under ":/fonts/<family>.ttf" (registered by EmbeddedFonts::registerAll()).

set(DIVA_FONT_SOURCES
  "BurbankSmall=/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"
  "BurbankSmallBlack=/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf"
  "HelveticaNeue=/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
  "HelveticaNeueBold=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
  "HelveticaNeueMedium=/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf"
)
set(DIVA_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
set(DIVA_FONT_SCRIPT ${CMAKE_SOURCE_DIR}/tools/fonts/rename_font.py)

# The renaming needs fontTools; the interpreter CMake found may be another one
# than the system's, which has Debian's python3-fonttools.
set(DIVA_FONT_PYTHON "")
foreach(candidate ${Python3_EXECUTABLE} /usr/bin/python3)
  execute_process(COMMAND ${candidate} -c "import fontTools"
                  RESULT_VARIABLE fonttools_missing OUTPUT_QUIET ERROR_QUIET)
  if(fonttools_missing EQUAL 0)
    set(DIVA_FONT_PYTHON ${candidate})
    break()
  endif()
endforeach()
if(NOT DIVA_FONT_PYTHON)
  message(FATAL_ERROR "No Python 3 with fontTools found (Debian package python3-fonttools).")
endif()

set(DIVA_FONT_FILES "")
foreach(entry ${DIVA_FONT_SOURCES})
  string(REPLACE "=" ";" entry_parts ${entry})
  list(GET entry_parts 0 family)
  list(GET entry_parts 1 source)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "Font ${source} for ${family} is missing (Debian packages fonts-roboto-unhinted, fonts-liberation2).")
  endif()
  set(output ${DIVA_FONT_DIR}/${family}.ttf)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DIVA_FONT_DIR}
    COMMAND ${DIVA_FONT_PYTHON} ${DIVA_FONT_SCRIPT} ${source} ${output} ${family}
    DEPENDS ${DIVA_FONT_SCRIPT} ${source}
    COMMENT "Renaming font ${source} to family ${family}"
    VERBATIM)
  list(APPEND DIVA_FONT_FILES ${output})
endforeach()
set_source_files_properties(${DIVA_FONT_FILES} PROPERTIES GENERATED TRUE)

# One target owns the generation, so the resource compile below only waits
# for it instead of running the same rules a second time in parallel.
add_custom_target(diva_fonts DEPENDS ${DIVA_FONT_FILES})
# Stored uncompressed: the font database reads them where they lie in the program.
qt_add_resources(diva "fonts" PREFIX "/fonts" BASE ${DIVA_FONT_DIR}
                 FILES ${DIVA_FONT_FILES} OPTIONS --no-compress OUTPUT_TARGETS DIVA_FONT_RESOURCE_TARGETS)
add_dependencies(diva diva_fonts)
foreach(resource_target ${DIVA_FONT_RESOURCE_TARGETS})
  add_dependencies(${resource_target} diva_fonts)
endforeach()
