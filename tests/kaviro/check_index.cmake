# check_index.cmake - the committed prototype tables are those the model gives.
#
#     cmake -DBUILD_INDEX=PROGRAM -DWRITTEN=FILE -DCOMMITTED=FILE -P check_index.cmake
#
# Runs kaviro_build_index into WRITTEN and fails unless it is COMMITTED byte
# for byte (after a change to model.cpp or to the summaries, run
# kaviro/generator/generate.sh, or kaviro_build_index kaviro/data/prototype_index.cpp).
execute_process(COMMAND ${BUILD_INDEX} ${WRITTEN} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "kaviro_build_index failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WRITTEN} ${COMMITTED} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is not what kaviro_build_index writes for the committed model (see ${WRITTEN})")
endif()
