# The Noto fonts that UI text is set in, copied next to the game's other assets so the game
# never reads system font folders at run time: Latin, Arabic and CJK (the collection's face
# 2 is Simplified Chinese).
set(INKROLL_FONT_SOURCES
  /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf
  /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
set(INKROLL_FONT_DIR "${PROJECT_BINARY_DIR}/assets/Fonts")

set(font_outputs)
foreach(src IN LISTS INKROLL_FONT_SOURCES)
  get_filename_component(font_name "${src}" NAME)
  if(NOT EXISTS "${src}")
    message(WARNING "Font ${src} is missing (install fonts-noto-core and fonts-noto-cjk); "
                    "text in its script will fall back to the other fonts")
    continue()
  endif()
  add_custom_command(OUTPUT "${INKROLL_FONT_DIR}/${font_name}"
                     COMMAND ${CMAKE_COMMAND} -E make_directory "${INKROLL_FONT_DIR}"
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different "${src}" "${INKROLL_FONT_DIR}/${font_name}"
                     DEPENDS "${src}"
                     COMMENT "Copying font ${font_name}")
  list(APPEND font_outputs "${INKROLL_FONT_DIR}/${font_name}")
endforeach()
add_custom_target(inkroll_fonts DEPENDS ${font_outputs})
add_dependencies(inkroll_assets inkroll_fonts)

# Text tests and benchmarks read the copied fonts.
foreach(consumer IN ITEMS test_ui test_l10n bench_ui)
  if(TARGET ${consumer})
    add_dependencies(${consumer} inkroll_fonts)
  endif()
endforeach()
