# Makes build/content: our own files, what the art packages give, and what is generated.
set(Python3_ROOT_DIR /usr)  # the system's own, which has numpy
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(packaged ${CMAKE_BINARY_DIR}/content)

# Runs a script that fills one folder of the packaged content, again whenever a file beside the script changes.
function(generate_content folder script)
  get_filename_component(script_folder ${script} DIRECTORY)
  file(GLOB inputs CONFIGURE_DEPENDS ${script_folder}/*.*)
  set(stamp ${CMAKE_BINARY_DIR}/${folder}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${packaged}/${folder}
    COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/${script} ${packaged}/${folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${inputs} package-lock.json
    COMMENT "Making the ${folder}")
  set(generated ${generated} ${stamp} PARENT_SCOPE)
endfunction()

generate_content(pictures tools/packages/unpack_pictures.py)
generate_content(fonts tools/packages/copy_fonts.py)
generate_content(audio tools/sounds/make_sounds.py)
generate_content(Videos tools/videos/make_videos.py)

add_custom_target(content ALL
  COMMAND mindloft-content ${CMAKE_SOURCE_DIR}/content ${packaged}
  DEPENDS ${generated}
  COMMENT "Packaging and checking the content")
