# Every message of quiztool's sources has a Japanese translation in po/ja.po: the sources'
# messages are extracted afresh and compared with the catalogue.
#   cmake -DSOURCE=<project source folder> -DWORK=<scratch folder> -P CheckCatalogue.cmake
find_program(XGETTEXT xgettext REQUIRED)
find_program(MSGCMP msgcmp REQUIRED)
file(GLOB sources ${SOURCE}/tools/quiztool/*.cpp)
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${XGETTEXT} --from-code=UTF-8 --language=C++ -k -ktr -ktrn:1,2 -kN_ --no-location
          --sort-output -o ${WORK}/quiztool.pot ${sources}
  RESULT_VARIABLE extracted)
if(NOT extracted EQUAL 0)
  message(FATAL_ERROR "xgettext failed")
endif()
execute_process(COMMAND ${MSGCMP} ${SOURCE}/po/ja.po ${WORK}/quiztool.pot RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "po/ja.po lacks translations of the messages above")
endif()
