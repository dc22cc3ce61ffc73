# Debian's hardening flags, the ones dpkg-buildflags hands to every package on amd64:
# stack protector, stack-clash protection, control-flow protection, fortified libc calls, full
# RELRO with immediate binding and position-independent executables. hardening-check confirms
# them on the packaged binary.
include(CheckCXXCompilerFlag)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "UMLAUFUHR_HAS${flag}" have)
    check_cxx_compiler_flag(${flag} ${have})
    if(${have})
        add_compile_options(${flag})
    endif()
endforeach()
# glibc fortifies only optimised code and warns at -O0, so a debug build goes without.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
# Qt builds its users with -fPIC, which is good for a position-independent executable as well;
# only the link has to ask for one where the compiler does not by default.
add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>)
