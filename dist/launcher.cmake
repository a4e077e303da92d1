# Writes the installed launcher: dist/zandrel with the four lines that say where the game's
# files are rewritten to the installed places, relative to the launcher's own folder so that
# the tree works under any prefix.
#   cmake -DSOURCE=dist/zandrel -DOUTPUT=FILE -DTO_PREFIX=REL -DBINARY=REL -DDATA=REL
#         -DVERSION=V -DLOCALE=REL
#         -DLANGUAGES="de fr ..." -P launcher.cmake
file(READ ${SOURCE} text)

function(replace_line name value)
  string(REGEX MATCHALL "\n${name}=[^\n]*" found "${text}")
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${SOURCE}: expected one line '${name}=…', found ${count}")
  endif()
  string(REPLACE "${found}" "\n${name}=${value}" text "${text}")
  set(text "${text}" PARENT_SCOPE)
endfunction()

set(launcher_folder [[$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")]])
replace_line(root "$(cd \"${launcher_folder}/${TO_PREFIX}\" && pwd)")
replace_line(game_binary "$root/${BINARY}")
replace_line(game_data "$root/${DATA}")
replace_line(game_locale "$root/${LOCALE}")
replace_line(game_version "${VERSION}")
replace_line(game_languages "\"${LANGUAGES}\"")
file(WRITE ${OUTPUT} "${text}")
file(CHMOD ${OUTPUT} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
