# The Noto fonts that UI text is set in, copied next to the game's other assets so the game
# never reads system font folders at run time: Latin, Arabic and CJK (the collection's face
# 2 is Simplified Chinese). They are Debian's own files, unchanged: the Debian package links
# to them in fonts-noto-core and fonts-noto-cjk instead of carrying copies
# (cmake/InkrollPackage.cmake).
include(InkrollAssetCopy)
set(INKROLL_FONT_FILES
    /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf
    /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
inkroll_copy_assets(inkroll_fonts
  DEST "${PROJECT_BINARY_DIR}/assets/Fonts"
  HINT "(install fonts-noto-core and fonts-noto-cjk); text in its script falls back to the other fonts"
  FILES ${INKROLL_FONT_FILES})

# Text tests and benchmarks read the copied fonts.
foreach(consumer IN ITEMS test_ui test_l10n bench_ui)
  if(TARGET ${consumer})
    add_dependencies(${consumer} inkroll_fonts)
  endif()
endforeach()
