# The hardening Debian builds its packages with, on every optimised native build of ours
# (release: what play.sh starts and the Debian package holds): the flags that
# `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` gives (fortified libc calls,
# stack protector, format checks, full RELRO with immediate binding) and position-independent
# executables. Read from dpkg-buildflags where it is installed, so a newer Debian's choice
# applies; its optimisation and debug flags are left to the build type. The sanitizer,
# fuzz and web builds go without: they have their own instrumentation; so does a build of
# no optimised type (debug, or no type at all): fortification wants optimisation.
option(INKROLL_HARDENING "Build optimised executables with Debian's hardening flags" ON)
# What Debian 12's dpkg-buildflags gives, for a system without it.
set(INKROLL_HARDENING_COMPILE_FLAGS -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat -Werror=format-security)
set(INKROLL_HARDENING_LINK_FLAGS -Wl,-z,relro -Wl,-z,now)

if(INKROLL_HARDENING AND NOT (INKROLL_SANITIZE OR INKROLL_TSAN OR INKROLL_FUZZ OR EMSCRIPTEN))
  find_program(INKROLL_DPKG_BUILDFLAGS dpkg-buildflags)
  if(INKROLL_DPKG_BUILDFLAGS)
    set(flags_env DEB_BUILD_MAINT_OPTIONS=hardening=+all\ reproducible=-all)
    set(flags)
    foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env "${flags_env}" "${INKROLL_DPKG_BUILDFLAGS}" --get ${kind}
                      OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
      if(NOT status EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
      endif()
      separate_arguments(value UNIX_COMMAND "${value}")
      # Optimisation and debug information are the build type's.
      list(FILTER value EXCLUDE REGEX "^-(O[0-9s]?|g[0-9]?)$")
      set(flags_${kind} ${value})
    endforeach()
    set(INKROLL_HARDENING_COMPILE_FLAGS ${flags_CPPFLAGS} ${flags_CXXFLAGS})
    set(INKROLL_HARDENING_LINK_FLAGS ${flags_LDFLAGS})
  endif()
  set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  foreach(flag IN LISTS INKROLL_HARDENING_COMPILE_FLAGS)
    add_compile_options("$<${optimised}:${flag}>")
  endforeach()
  foreach(flag IN LISTS INKROLL_HARDENING_LINK_FLAGS)
    add_link_options("$<${optimised}:${flag}>")
  endforeach()
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
