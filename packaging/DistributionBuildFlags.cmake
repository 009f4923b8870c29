# SPDX-License-Identifier: GPL-3.0-or-later
# The distribution's build flags (dpkg-buildflags with every hardening feature: stack
# protector, fortify, relro and bind-now, PIE) for the optimised builds the package is made
# from. Off for sanitizer and fuzzing builds, whose instrumentation they would disturb, and
# for Debug, where fortify needs optimisation; not for Windows, whose linker they do not fit.
find_program(QUORVEL_DPKG_BUILDFLAGS dpkg-buildflags)
set(quorvel_flags_default OFF)
if(QUORVEL_DPKG_BUILDFLAGS AND NOT QUORVEL_SANITIZE AND NOT QUORVEL_FUZZ AND NOT WIN32
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(quorvel_flags_default ON)
endif()
option(QUORVEL_DISTRIBUTION_FLAGS "Build with the flags dpkg-buildflags gives (hardening)"
       ${quorvel_flags_default})

function(quorvel_buildflag variable flag)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${QUORVEL_DPKG_BUILDFLAGS} --get ${flag}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(value UNIX_COMMAND "${value}")
    set(${variable} ${value} PARENT_SCOPE)
endfunction()

if(QUORVEL_DISTRIBUTION_FLAGS)
    if(NOT QUORVEL_DPKG_BUILDFLAGS)
        message(FATAL_ERROR "QUORVEL_DISTRIBUTION_FLAGS needs dpkg-buildflags (package dpkg-dev)")
    endif()
    quorvel_buildflag(quorvel_cppflags CPPFLAGS)
    quorvel_buildflag(quorvel_cxxflags CXXFLAGS)
    quorvel_buildflag(quorvel_ldflags LDFLAGS)
    # The optimisation level stays the build type's; everything else is the distribution's.
    list(FILTER quorvel_cxxflags EXCLUDE REGEX "^-O")
    add_compile_options(${quorvel_cppflags} ${quorvel_cxxflags})
    add_link_options(${quorvel_ldflags})
    message(STATUS "Distribution build flags: ${quorvel_cppflags} ${quorvel_cxxflags} ${quorvel_ldflags}")
endif()
