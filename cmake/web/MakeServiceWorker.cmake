# cmake -DSITE=<web site> -DTEMPLATE=<sw.js.in> -P MakeServiceWorker.cmake
# Writes SITE/sw.js with the fingerprint (SHA-256) of the files it caches; unchanged files
# give an unchanged worker, so a browser keeps its offline copy until a new build.
set(fingerprint "")
foreach(name index.html inkroll.js game.js game.wasm.gz game.data.gz manifest.webmanifest icon-192.png icon-512.png)
  if(NOT EXISTS "${SITE}/${name}")
    message(FATAL_ERROR "The web site in ${SITE} has no ${name}")
  endif()
  file(SHA256 "${SITE}/${name}" hash)
  string(APPEND fingerprint "${hash}")
endforeach()
string(SHA256 fingerprint "${fingerprint}")
string(SUBSTRING "${fingerprint}" 0 16 INKROLL_BUILD)
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
