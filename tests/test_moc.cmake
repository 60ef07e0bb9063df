# moc for the Qt tests. A test declares its test class in its .cpp, which ends with #include "<name>.moc";
# a header of a test's own with a QObject in it gets a moc_<name>.cpp compiled beside the test's files.
# moc runs here on just those files, with the test's own include folders and definitions, rather than
# through AUTOMOC: AUTOMOC also hands moc the compiler's folders, so that moc reads the standard library's
# headers for every test (three times as long), and it compiles an extra file for every test, which in the
# tests that share the precompiled Qt headers takes two seconds each, in each build.
find_package(Qt6 REQUIRED COMPONENTS Core)

function(torvane_test_moc target)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  file(MAKE_DIRECTORY ${folder})  # moc does not make it, nor does every generator
  # Not the folder of moc's own output: a .cpp includes its .moc at its end, and once that file exists moc
  # would find it and name it in its dependency file, a cycle that stops Ninja at the next build.
  set(includes "$<FILTER:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,EXCLUDE,_moc$>")
  set(definitions "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  foreach(source IN LISTS ARGN)
    get_filename_component(name ${source} NAME_WE)
    if(source MATCHES "\\.h$")
      set(output ${folder}/moc_${name}.cpp)
    else()
      set(output ${folder}/${name}.moc)
    endif()
    add_custom_command(OUTPUT ${output}
      COMMAND Qt6::moc "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>"
              "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>"
              --output-dep-file --dep-file-path ${output}.dep -o ${output} ${CMAKE_CURRENT_SOURCE_DIR}/${source}
      DEPENDS ${source} Qt6::moc
      DEPFILE ${output}.dep
      COMMENT "moc ${source}"
      COMMAND_EXPAND_LISTS VERBATIM)
    target_sources(${target} PRIVATE ${output})
  endforeach()
  target_include_directories(${target} PRIVATE ${folder})
endfunction()
