# Headers and type libraries from IDL, and the resources of a COM server. All of it lands in ${GENERATED}.

find_program(WIDL NAMES widl-stable widl REQUIRED)
find_program(WINDRES x86_64-w64-mingw32-windres REQUIRED)
set(WINE_IDL /usr/include/wine/wine/windows)
set(WINE_TYPELIBS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows)
set(WIDL_COMMAND ${WIDL} -I ${WINE_IDL} -I ${PROJECT_SOURCE_DIR}/platform/host -L ${WINE_TYPELIBS} -L ${BIN})

# idl_header(<header> <idl> [<included files>...])
function(idl_header header idl)
  cmake_path(GET header PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${header} COMMAND ${WIDL_COMMAND} -h -o ${header} ${idl} DEPENDS ${idl} ${ARGN} VERBATIM)
endfunction()

# idl_library(<type library> <source that defines the GUIDs> <idl> [<included files>...])
# The IDL is UTF-8, a type library's help strings are GBK. Stored as 32-bit, it serves 64-bit clients as well.
function(idl_library library guids idl)
  cmake_path(GET idl STEM name)
  set(text ${GENERATED}/${name}.gbk.idl)
  add_custom_command(
    OUTPUT ${library} ${guids}
    COMMAND ${WIDL_COMMAND} -E ${idl} > ${name}.utf8.idl
    COMMAND iconv -f utf-8 -t gbk -o ${text} ${name}.utf8.idl
    COMMAND ${WIDL_COMMAND} -m32 -t -o ${library} ${text}
    COMMAND ${WIDL_COMMAND} -u -o ${guids} ${text}
    DEPENDS ${idl} ${ARGN}
    WORKING_DIRECTORY ${GENERATED}
    VERBATIM)
endfunction()

# server_resources(<target> <type library> [<script id> <ProgID> <CLSID>]...)
# Gives a server its TYPELIB 1 and one REGISTRY script per id. Classes that name the same id share a script.
function(server_resources target library)
  set(template ${PROJECT_SOURCE_DIR}/cmake/class.rgs.in)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
  file(READ ${template} class_keys)
  while(ARGN)
    list(POP_FRONT ARGN id PROGID CLSID)
    string(CONFIGURE "${class_keys}" keys @ONLY)
    string(APPEND script_${id} "${keys}")
    list(APPEND ids ${id})
  endwhile()
  list(REMOVE_DUPLICATES ids)

  cmake_path(RELATIVE_PATH library BASE_DIRECTORY ${GENERATED} OUTPUT_VARIABLE library_name)
  set(resources "1 TYPELIB \"${library_name}\"\n")
  foreach(id IN LISTS ids)
    file(CONFIGURE OUTPUT ${GENERATED}/${target}/${id}.rgs CONTENT "${script_${id}}" @ONLY)
    string(APPEND resources "${id} REGISTRY \"${target}/${id}.rgs\"\n")
    list(APPEND scripts ${GENERATED}/${target}/${id}.rgs)
  endforeach()
  file(CONFIGURE OUTPUT ${GENERATED}/${target}.rc CONTENT "${resources}" @ONLY)

  add_custom_command(
    OUTPUT ${GENERATED}/${target}.res.obj
    COMMAND ${WINDRES} --preprocessor=cat ${target}.rc ${target}.res.obj
    DEPENDS ${GENERATED}/${target}.rc ${library} ${scripts}
    WORKING_DIRECTORY ${GENERATED}
    VERBATIM)
  target_sources(${target} PRIVATE ${GENERATED}/${target}.res.obj)
endfunction()
