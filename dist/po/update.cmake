# Reads the launcher's, the desktop entry's and the metainfo's English texts into zandrel.pot
# and merges them into every CODE.po (`cmake --build build --target update_po`).
#   cmake -DDIST=dist -DLANGUAGES="de fr ..." -P dist/po/update.cmake
set(pot ${DIST}/po/zandrel.pot)
set(common --package-name=zandrel --msgid-bugs-address=https://github.com/zandrel/zandrel/issues
           --no-location --from-code=UTF-8)
execute_process(COMMAND xgettext ${common} -o ${pot} -L Shell --keyword=gettext
                        --keyword=eval_gettext --keyword=eval_ngettext:1,2 ${DIST}/zandrel
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND xgettext ${common} -j -o ${pot} -L Desktop
                        ${DIST}/io.github.zandrel.Zandrel.desktop COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND xgettext ${common} -j -o ${pot} --its=/usr/share/gettext/its/metainfo.its
                        ${DIST}/io.github.zandrel.Zandrel.metainfo.xml.in COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(languages UNIX_COMMAND "${LANGUAGES}")
foreach(language ${languages})
  execute_process(COMMAND msgmerge --quiet --update --backup=none --no-location
                          ${DIST}/po/${language}.po ${pot} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
